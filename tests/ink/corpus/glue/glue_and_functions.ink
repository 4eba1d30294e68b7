Start {f()} end.
Value: <>{g()}<>!
{f()}<>
<>tail
Before
{nl()}
After
-> END
=== function f() ===
<>inner<>
=== function g() ===
~ return 5
=== function nl() ===
middle

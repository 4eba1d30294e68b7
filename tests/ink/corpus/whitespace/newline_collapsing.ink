A
{nl()}{nl()}
B
{empty()}
{empty()}C
D{empty()}
-> END
=== function nl() ===
~ return
=== function empty() ===
~ temp x = 0

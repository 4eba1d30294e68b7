// An EXTERNAL with neither a binding nor an ink fallback.
EXTERNAL unbound(x)
Line one.
{unbound(1)}
-> END

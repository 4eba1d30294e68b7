LIST letters = a, b, c, d, e
VAR l = (a, c)
{l} {l + b} {l - a} {l + (d, e)} {l ^ (c, d)} {l ^ (d)}
~ l += e
~ l -= c
{l}
{l has a} {l has c} {l hasnt c} {l ? (a, e)} {l ? (a, b)} {l !? b}
{l == (a, e)} {l != (a)} {(a, b) > (a)} {(c) > (a, b)} {(a, b) < (c, d)} {(a) >= (a)} {(b) <= (a, c)}
{l: non-empty|empty} {(): non-empty|empty}
{letters.c} {c + 1} {(a, b) + 2}

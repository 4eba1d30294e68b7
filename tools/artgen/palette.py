"""The Moonhollow palette: night blues and violets, lamplight golds, warm stone and wood."""

NIGHT = "#1b2145"
INDIGO = "#2a2f5e"
DUSK = "#4b4685"
PLUM = "#6e4f8c"
LILAC = "#a48fc9"
MIST = "#c9c3e6"

GOLD = "#ffd27a"
AMBER = "#f0a94b"
EMBER = "#e07b4f"
CREAM = "#fff6e6"
PARCHMENT = "#f4e8d0"
PARCHMENT_DARK = "#e2cfa8"

STONE = "#8f87a6"
STONE_DARK = "#5d5779"
STONE_WARM = "#b9a99a"
WOOD = "#7a4b36"
WOOD_DARK = "#4f2f25"
WOOD_LIGHT = "#a86f4c"

MOSS = "#5f8f6b"
SAGE = "#9cc59a"
LEAF = "#4e7d57"
TEAL = "#3f8a8c"
SKY_DAY = "#9fd0e8"
SKY_DAY_LOW = "#fde9c8"
WATER = "#4c7fb0"

ROSE = "#e48c9b"
BERRY = "#b04a6a"
RED = "#d9534f"
INK = "#2b2238"
WHITE = "#ffffff"


def mix(a, b, t):
    """Blend two #rrggbb colours: t=0 gives a, t=1 gives b."""
    a = a.lstrip("#")
    b = b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    c = [round(x + (y - x) * t) for x, y in zip(ca, cb)]
    return "#" + "".join(f"{v:02x}" for v in c)


def shade(c, t):
    """Darken (t>0) towards ink or lighten (t<0) towards cream."""
    return mix(c, INK, t) if t >= 0 else mix(c, CREAM, -t)

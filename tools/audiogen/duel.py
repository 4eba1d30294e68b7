"""The card duel's round stingers: short enough to sit between the card flips
and the next deal (the end of the duel uses the longer win and lose)."""

import synth as S
from sfx import _mix, _tone


def card_win():
    # a bright pluck up a fifth with a twinkle on top
    h = S.pizzicato()
    b = S.music_box()
    return _mix((_tone(h, "G4", 0.25, 0.9), 0, 0.7), (_tone(h, "D5", 0.4, 0.9), 0.09, 0.7),
                (_tone(b, "D6", 0.3, 0.6), 0.12, 0.4), (_tone(b, "G6", 0.35, 0.5), 0.18, 0.35))


def card_lose():
    # two soft low notes falling a minor third, muted
    r = S.reed()
    p = S.pizzicato()
    return _mix((_tone(r, "E4", 0.22, 0.6), 0, 0.6), (_tone(r, "C#4", 0.45, 0.6), 0.16, 0.6),
                (_tone(p, "C#3", 0.4, 0.7), 0.16, 0.5))


EFFECTS = {
    "CardWin": (card_win, "a round of the card duel won: a bright pluck up and a twinkle"),
    "CardLose": (card_lose, "a round of the card duel lost: two soft notes falling"),
}

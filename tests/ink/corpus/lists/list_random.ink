// LIST_RANDOM depends on the story seed: the sidecar runs this with several.
LIST deck = one, two, three, four, five, six
~ temp hand = LIST_ALL(deck)
{LIST_RANDOM(hand)} {LIST_RANDOM(hand)} {LIST_RANDOM(hand)} [{LIST_RANDOM(())}]
~ temp drawn = LIST_RANDOM(hand)
~ hand -= drawn
{drawn} {LIST_COUNT(hand)} {hand}

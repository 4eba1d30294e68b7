// Scripted scenes both protagonists live through, each in their own voice.

// How the raven left things at breakfast on the second day: "fed", "grabbed"
// or "asked". Footnote remembers the ones who fed him.
VAR ravenWay = ""

// Breakfast on the second day: the headmaster's raven goes on the rob.
=== breakfast_raven ===
-> go("DiningHall", 0) ->
{ curfewBreaks >= 1:
    Breakfast. Porridge, toast, and two hundred people not yet awake. You least of all.
- else:
    Breakfast. Porridge, toast, and the murmur of two hundred people not yet awake.
}
>>> show: pie
{ morningHabit:
- "feast":
    You have built yourself a breakfast like yesterday's. Eggs, kipper, a tower of toast.
    It is, you realise too late, visible from the rafters.
- "pocket":
    You are wrapping a roll in a napkin, corners in, when a shadow falls across the table.
    Something up in the rafters has been watching you pack lunch. It has decided to help.
- "lake":
    You have a slice of toast in your hand and one eye on the door to the steps and the lake.
    The other eye should have been on the rafters.
- "grand":
    You sit very straight, as you did on the grand stair, and butter your toast in one stroke.
    The stroke is admired. Not only by people.
- "servants":
    You came down the old stair again and you are early. The hall is half empty. Too empty.
    There is nobody between you and the rafters.
- "banister":
    Nobody saw the banister this morning either. Almost nobody. Something in the rafters did.
}
Something black swoops down from the rafters and lands on your plate.
{ morningHabit:
- "feast": It is a raven. It looks at the kipper, then the eggs, then you. It takes the toast.
- "pocket": It is a raven. It looks at your napkin. It looks at you. It takes the toast out of it.
- "lake": It is a raven. It looks at your toast, then at the door to the lake. It takes the toast.
- "grand": It is a raven. It admires your buttering, as the hall did. Then it takes the toast.
- "servants": It is a raven. There is nobody near enough to stop it. It takes the toast.
- "banister": It is a raven. It looks at you as if it saw the banister. It takes the toast.
- else: It is a raven. It looks at your toast. It looks at you. It takes the toast.
}
{ PLAYER == "Pimsy":
    Pimsy: Oi! That's my toast, you feathered pirate! #angry
- else:
    Ozenne: Excuse me. That was buttered. By me. #surprised
}
-> enter("Osric", "surprised") ->
{ morningHabit:
- "feast":
    Osric: Footnote! Manners! He only steals from people he likes. And from the biggest plate. #surprised #mood: surprised
    Osric: He has bitten four headmasters. Never a student. He just eats their kippers. #neutral
- "pocket":
    Osric: Footnote! Manners! He only steals from people he likes. He likes a packed lunch. #surprised #mood: surprised
    Osric: He has bitten four headmasters. Never a student. Napkins, however, he unfolds. #neutral
- "lake":
    Osric: Footnote! Manners! He only steals from people he likes, and from people looking away. #surprised #mood: surprised
    Osric: He has bitten four headmasters. Never a student. He was watching you watch the lake. #neutral
- else:
    Osric: Footnote! Manners! He only steals from people he likes. #surprised #mood: surprised
    Osric: He has bitten four headmasters. He has never once bitten a student. #neutral
}
+ Offer the raven the rest of the toast
    ~ ravenWay = "fed"
    Footnote accepts it with enormous dignity and bows. Probably.
    He eats it in three neat bites, then wipes his beak on your sleeve. Apparently an honour.
    Osric: Well. You have a friend for life. He will visit. Often. #happy
    ~ OsricReputation += 1
    ~ Luck += 1
    Footnote flaps back to the rafters, full, and watches you fondly from there.
+ Try to grab the toast back (Fitness 3)
    ~ ravenWay = "grabbed"
    { Fitness >= 3:
        You snatch it back. Footnote looks at you with new respect.
        The whole table applauds. Footnote bows to you, stiffly, as one pirate to another.
        ~ Fitness += 1
    - else:
        Footnote hops out of reach and eats it, slowly, staring at you.
        Then he steals your spoon as well, for the insult. Osric pretends not to see.
        ~ Moxie += 1
    }
    Footnote flaps back to the rafters, shedding one feather into your porridge. Pointedly.
+ Ask the headmaster why a raven
    ~ ravenWay = "asked"
    Osric: He was here before me. He will be here after. I am merely his staff. #happy
    Osric: He was a gift from a student. Eighty years ago. I've never had the heart to ask whose. #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
    Footnote flaps back to the rafters with the toast, as if the question bored him.
- { PLAYER == "Pimsy":
    -> enter("Jory", "happy") ->
    { ravenWay:
    - "fed": Jory: You FED Footnote? Nobody feeds Footnote. He'll follow you everywhere now. #surprised
    - "grabbed": Jory: You fought Footnote? For toast? That's lucky! Or cursed. One of those. #happy
    - else: Jory: Footnote stole from you? That's lucky! Or cursed. Osric never says which. #happy
    }
    -> leave("Jory") ->
- else:
    -> enter("Elowen", "neutral") ->
    { ravenWay:
    - "fed": Elowen: Feeding the headmaster's raven at table. I'm writing that down. Somewhere. #neutral
    - "grabbed": Elowen: Wrestling a raven. Feathers in the porridge. I'm writing that down. #neutral
    - else: Elowen: He took the toast anyway. He always does. I've written it down before. #neutral
    }
    -> leave("Elowen") ->
}
~ osricevent += 1
-> leave("Osric") ->
>>> hide: pie
>>> sound: bell
{ ravenWay:
- "fed": The bell goes. Two hundred people stand. Up in the rafters, one raven watches you go.
- "grabbed": The bell goes. Two hundred people sigh into their porridge and stand. Yours has a feather.
- else: The bell goes. Two hundred people sigh into their porridge and stand.
}
->->

// Lantern-making on the last evening: whose name goes on the lantern. The
// name leads the way at Lantern Night, if that bond will bear it.
=== lantern_making ===
Paper, wire, paste and candle stubs are handed round. Everyone is making a lantern.
{
- LIST_COUNT(Acquaintances) >= 10:
    You fold yours carefully. You know every name in the school worth knowing. One lantern.
- LIST_COUNT(Acquaintances) >= 9:
    You fold yours carefully. So many names, and one lantern. You hold the brush, thinking.
- LIST_COUNT(Acquaintances) >= 8:
    You fold yours carefully. Eight people you know here now, and one lantern. You think.
- LIST_COUNT(Acquaintances) >= 6:
    You fold yours carefully. Then you hold the brush over the paper, thinking.
- else:
    You fold yours carefully. You don't know many people yet. The few you know, you know well.
}
Whose name will you write on it?
+ {Acquaintances ? Lumo} Lumo
    ~ lanternFor = "Lumo"
    You paint a small moth beside the name, with enormous care.
    You think of the window seat, Duchess, and someone who finds flowers easier than people.
    The moth comes out a bit lopsided. Lumo would say that makes it more like a real one.
    The paint dries. The moth waits for dark, like the real ones do.
+ {Acquaintances ? Nessa} Nessa
    ~ lanternFor = "Nessa"
    You paint a tiny glider under the name. It looks like a duck. Close enough.
    You think of springs and wind tables, and how she says probably when she means please.
    You add three lines behind the duck for speed. Now it's a fast duck. Nessa would approve.
    The paint dries. The fast duck waits for dark, and for lift.
+ {Acquaintances ? Quenby} Quenby
    ~ lanternFor = "Quenby"
    You paint the name in big, fast letters, the way she'd shout it.
    You think of a girl who runs laps before sunrise and would rather break than sit down.
    The last letter runs off the edge of the paper. That's right. That's exactly right.
    The paint dries in a hurry, as if it had somewhere to be. It waits for dark.
+ {Acquaintances ? Tavish} Tavish
    ~ lanternFor = "Tavish"
    You paint the name and, because you can't help it, a little pizza card.
    You think of a deck shuffled one-handed, a sketchbook snapped shut, a costly grin.
    You nearly paint a second pizza, then decide one is honest. He'd like honest.
    The paint dries. The pizza card waits for dark, face up, no tricks.
+ {PLAYER == "Pimsy"} Jory
    ~ lanternFor = "Jory"
    You paint JORY and a biscuit. He will pretend not to cry.
    You think of a boy who knocked on your door on the first morning and never really stopped.
    You add crumbs round the biscuit. Elowen will say crumbs are against the rules.
    The paint dries. A crumb of real biscuit has stuck to it. It waits for dark.
+ {PLAYER == "Ozenne" && Acquaintances ? Elowen} Elowen
    ~ lanternFor = "Elowen"
    You paint the name exactly level. She would check.
    You think of a flowered hat, a badge ironed at dawn, and a bakery you've never seen.
    You check it's level. Then you check again. Then you stop yourself checking a third time.
    The paint dries, level. The lantern waits for dark, exactly on time.
+ {PLAYER == "Pimsy"} Mum and Dad, back home
    ~ lanternFor = "home"
    You paint SALTMERE, and a boat, and two stick figures waving.
    You think of the harbour lights, and Mum's loopy writing, and Dad's terrible jokes.
    You give the boat a patched sail. Then a gull, because some things follow you from home.
    The paint dries. The little boat waits for dark, with its patched sail.
+ {PLAYER == "Ozenne"} Your mother
    ~ lanternFor = "home"
    You paint ASHCOMBE in your best hand. It looks like every letter you were sent.
    You think of cream envelopes, the star seal, and a woman who has never once wobbled.
    You let the last E curl a little, as hers never does. Nobody would notice. You do.
    The paint dries. The curled E waits for dark. It is still the only crooked letter.
+ {PLAYER == "Ozenne"} Yourself
    ~ lanternFor = "self"
    You paint OZENNE. Just that. Your hand shakes a little on the O.
    You think of every letter that began Ozenne and went on to say who to be.
    This one doesn't go on. It just says the name, and stops, and lets you decide the rest.
    The paint dries. Your name waits for dark, on its own, which is new.
- ->->

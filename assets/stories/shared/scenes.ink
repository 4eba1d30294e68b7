// Scripted scenes both protagonists live through, each in their own voice.

// Breakfast on the second day: the headmaster's raven goes on the rob.
=== breakfast_raven ===
-> go("DiningHall", 0) ->
Breakfast. Porridge, toast, and the murmur of two hundred people not yet awake.
>>> show: pie
Something black swoops down from the rafters and lands on your plate.
It is a raven. It looks at your toast. It looks at you. It takes the toast.
{ PLAYER == "Pimsy":
    Pimsy: Oi! That's my toast, you feathered pirate! #angry
- else:
    Ozenne: Excuse me. That was buttered. By me. #surprised
}
-> enter("Osric", "surprised") ->
Osric: Footnote! Manners! He only steals from people he likes. #surprised
Osric: He has bitten four headmasters. He has never once bitten a student. #neutral
+ Offer the raven the rest of the toast
    Footnote accepts it with enormous dignity and bows. Probably.
    Osric: Well. You have a friend for life. He will visit. Often. #happy
    ~ OsricReputation += 1
    ~ Luck += 1
+ Try to grab the toast back
    { Fitness >= 3:
        You snatch it back. Footnote looks at you with new respect.
        ~ Fitness += 1
    - else:
        Footnote hops out of reach and eats it, slowly, staring at you.
        ~ Moxie += 1
    }
+ Ask the headmaster why a raven
    Osric: He was here before me. He will be here after. I am merely his staff. #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
- Footnote flaps back to the rafters, shedding one feather into the porridge.
{ PLAYER == "Pimsy":
    -> enter("Jory", "happy") ->
    Jory: Footnote stole from you? That's lucky! Or cursed. One of those. #happy
    -> leave("Jory") ->
- else:
    -> enter("Elowen", "neutral") ->
    Elowen: Feathers in the porridge. I'm writing that down. Somewhere. #neutral
    -> leave("Elowen") ->
}
~ osricevent += 1
-> leave("Osric") ->
>>> hide: pie
>>> sound: bell
The bell goes. Two hundred people sigh into their porridge and stand.
->->

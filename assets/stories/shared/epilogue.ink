// Lantern Night, around the edges: what became of everyone else's threads.
// Told before each ending's last moment, so every choice gets its echo;
// the one the player flies a lantern with has had their moment already.

=== lantern_epilogue(partner) ===
{ boughtLantern:
    All around you, the sky fills with little lights. Your wish from the store is one of them.
- else:
    All around you, the sky fills with little lights.
}
{
- partner == "Nessa":
- nessaevent >= 5 || springFixed:
    Over the lake, a clockwork glider carries a lantern higher than all the rest.
    Somewhere below it, Nessa is shouting numbers at the sky, and the sky is agreeing.
- Acquaintances ? Nessa && NessaReputation >= 2:
    Nessa launches her glider alone. It flies a little crooked, but it flies.
    She looks round, once, to see whether you saw. You did. She pretends not to mind.
- Acquaintances ? Nessa:
    Nessa launches her glider alone. It flies a little crooked, but it flies.
}
{
- partner == "Quenby":
- quenbyevent >= 2:
    By the tents, Quenby is hopping on one foot, bossing the whole team about.
    They throw her lantern for her, all eleven of them at once. It goes up crooked and proud.
- fieldStep >= 2:
    Quenby runs a lap of the grounds under the lanterns, on two good legs, because she can.
- Acquaintances ? Quenby:
    Quenby's lantern goes up fast and straight, like everything she does.
}
{
- partner == "Jory":
- joryevent >= 2:
    Jory's lantern says I PASSED ALCHEMY (PROBABLY) in enormous letters.
- Acquaintances ? Jory:
    Jory's lantern is shaped like a biscuit. Of course it is.
}
{ partner != "Lumo" && lumoevent >= 5:
    Up on the tower, the moonflowers are open, and they glow back at the sky.
    A single moth-shaped lantern rises from among them, slow and careful, all on its own.
}
{
- partner == "Tavish":
- tavishevent >= 3:
    Tavish lights his lantern without a single trick. You notice. So does he.
    There's a drawing on it. From here it looks like the valley, and the lake, and a boat.
- Acquaintances ? Tavish:
    Tavish makes his lantern appear from behind somebody's ear. Applause.
}
{
- partner == "Elowen":
- ElowenReputation >= 3:
    Elowen catches your eye across the crowd and, for once, forgets to count.
- Acquaintances ? Elowen:
    Elowen is counting the lanterns. She will tell you the number tomorrow.
}
{ AmselReputation >= 2:
    Master Amsel is on the library roof, naming each lantern as it passes.
    One of the names, you are almost sure, is yours. The lamp beside Amsel bobs in agreement.
}
{ VellsReputation >= 2:
    Professor Vells launches hers with a very small, very controlled explosion.
}
{ FerrinReputation >= 2:
    Coach Ferrin cheers every lantern as if it had scored a goal.
    { HexblastScore >= 80000:
        One drifts too low. He points at you and bellows COMET! Everyone laughs, you loudest.
    - else:
        One drifts too low, and he heads it back up into the sky. Everyone cheers him back.
    }
}
{
- OsricReputation >= 4:
    Headmaster Osric watches them all go, his raven asleep on his shoulder.
    When yours passes over him he lifts his hat to it, gravely, as to an old friend.
- OsricReputation >= 2:
    Headmaster Osric watches them all go, his raven asleep on his shoulder.
}
->->

// The lantern from the store carries a wish the player writes on it.
=== write_wish ===
You unwrap the lantern you bought at the store. It wants a wish.
+ Write a wish for home
    { PLAYER == "Pimsy":
        You write SAFE HOME, DAD, and draw a very small boat.
    - else:
        You write a wish for your mother. That she might, one day, be happy.
    }
    ~ Charm += 1
+ Write a wish for a friend
    You write a name, then cover it with your thumb, grinning.
    Nobody will know who it's for. That's the point of a wish. Well. Somebody might guess.
    ~ Luck += 1
+ Write a wish for yourself
    { PLAYER == "Pimsy":
        You write BE BRAVE, in Mum's loopy letters. Two out of three, at least.
    - else:
        You write WOBBLE MORE. Then you underline it, which rather defeats the point.
    }
    ~ Moxie += 1
- The paper glows warm in your hands, impatient to go.
->->

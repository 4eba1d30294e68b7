INCLUDE shared/state.ink
INCLUDE shared/journal.ink
INCLUDE shared/map.ink
INCLUDE shared/visits.ink
INCLUDE shared/epilogue.ink
INCLUDE shared/scenes.ink

// Ozenne: second-year of the old Ashcombe family.
VAR PLAYER = "Ozenne"
VAR Smarts = 3
VAR Charm = 2
VAR Fitness = 1
VAR Skills = 2
VAR Luck = 1
VAR Moxie = 1

// What Ozenne did about the head prefect nomination: claim, withdraw or truth.
VAR nomination = ""

-> start

=== start ===
~ BedroomName = "West Tower Room"
-> day1_morning

// =================================================================== Day 1

=== day1_morning ===
>>> sound: owl
An owl is complaining on the windowsill. It has brought a letter. Of course it has.
>>> show: letter
The envelope is heavy, cream, and sealed with the Ashcombe star.
"Ozenne. Be head prefect. Be gracious. Be an Ashcombe. Your mother."
Ozenne: Three instructions. She's mellowing. #neutral
>>> hide: letter
-> enter("Elowen", "neutral") ->
~ meet(Elowen)
Across the room, your roommate is ironing her prefect badge. Again.
Her flowered straw hat hangs on its own peg, the brim perfectly level.
Elowen: Morning. Your owl ate my toast. #angry #mood: surprised
* Ozenne: My apologies. He has my mother's appetite for other people's things.
    Elowen: ...That was nearly a joke. Careful. #surprised
    ~ Charm += 1
    ~ ElowenReputation += 1
* Ozenne: You iron your badge, Elowen. It's metal.
    Elowen: It's about respect. For the badge. Which you want. #angry
    ~ Moxie += 1
    ~ ElowenReputation -= 1
* Ozenne: Good morning to you too.
    Elowen: Yes. Good morning. Sorry. I'm not a morning person. #sad
    Ozenne: Nobody who irons at dawn is. #neutral #surprised
    ~ ElowenReputation += 1
- Elowen: History first. Osric takes the register like it's a sacrament. #neutral
-> leave("Elowen") ->
You pin up your hair, straighten a collar that was already straight, and go.
-> day1_class

=== day1_class ===
-> go("Classroom", 1) ->
The lecture hall smells of chalk and centuries. You have sat here for a year.
>>> sound: bell
-> enter("Osric", "neutral") ->
~ meet(Osric)
Osric: Second years. Welcome back. Sit down, please. #neutral
There are three free seats, and one of them is next to Nessa.
* Sit next to Nessa anyway
    -> seat_nessa
* Sit with the boy doing card tricks under the desk
    -> seat_tavish
* Sit with Jory, who is waving at you with a sandwich
    -> seat_jory

= seat_nessa
-> enter("Nessa", "angry") ->
~ meet(Nessa)
Nessa moves her notes, her pencils and her entire self one seat away.
Nessa: Don't. Don't breathe near anything. #angry #mood: sad
Ozenne: It was one small fire, Nessa. Last year. #sad #angry
Nessa: It was my glider's left wing. I'll be in the library tonight. Far away. #angry
~ nessaevent += 1
~ Moxie += 1
-> leave("Nessa") ->
-> lecture

= seat_tavish
-> enter("Tavish", "happy") ->
~ meet(Tavish)
Tavish: Ashcombe! Pick a card. Any card. #happy
Ozenne: The queen in your cuff, I think. #neutral #surprised
Tavish: Nobody ever picks that one. I like you. That's a problem. #surprised
~ TavishReputation += 1
~ Smarts += 1
-> leave("Tavish") ->
-> nessa_passes

= seat_jory
-> enter("Jory", "happy") ->
~ meet(Jory)
Jory: Ozenne! Sandwich? It's cheese. And a bit of jam. Don't ask. #happy
Ozenne: I won't ask. I'll just quietly decline. #neutral #happy
Jory: More for me. Also, more jam. #happy
~ JoryReputation += 1
~ Charm += 1
-> leave("Jory") ->
-> nessa_passes

= nessa_passes
-> enter("Nessa", "angry") ->
~ meet(Nessa)
Nessa stalks past your desk, clutching her notes like a shield.
Nessa: Don't come near the workshop. I'll be in the library tonight. #angry
~ nessaevent += 1
-> leave("Nessa") ->
-> lecture

= lecture
>>> show: scroll
Osric unrolls a map of the old owl territories. An owl in the rafters hoots.
Osric: The Owl War. Forty years of feathers. Ended by a treaty. #neutral
Osric: Ozenne, I believe your family had something to do with it. #happy
Quiz: Which treaty ended the Owl War?
* The Ashcombe Accord
    Osric: Correct. Your ancestor, Lord Ashcombe. Your mother will be pleased. #happy
    Ozenne: My mother is always pleased in theory. #neutral #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
* The Treaty of Feathers
    Osric: A lovely name. Also a hat shop in town. No. #sad
* Nobody remembers
    Osric: The owls remember. They remember everything. Sit up. #angry
    ~ Moxie += 1
- >>> hide: scroll
Osric: Free afternoon. Use it wisely. Or at least use it. #happy
Osric: Ozenne. A moment, please. #neutral
The others clatter out. Osric waits until the door has stopped swinging.
Osric: Your mother has written to me. About the nomination. At length. #neutral #mood: sad
+ Ozenne: I'm sorry. She writes to everyone at length.
    Osric: She wrote to me when you were born. Nine pages. All about the nose. #happy
    ~ Charm += 1
    ~ OsricReputation += 1
+ Ozenne: Whatever she said, I'm sure I'll live up to it.
    Osric: That is what worries me. #sad
    ~ Moxie += 1
+ Ozenne: Do I have to run?
    Osric: Nobody has to do anything here, except arrive on time. #neutral
    ~ Smarts += 1
    ~ OsricReputation += 1
- Osric: A second year has the run of the place. Courtyard, gardens, overlook. #neutral
Osric: Everywhere except the workshop, in your case. Nessa was most firm. #happy
Osric: Go and find out what you like, Ozenne. It may surprise you both. #happy
-> leave("Osric") ->
>>> sound: bell
~ clock("Afternoon")
The afternoon is yours. For once, nobody has planned it for you.
-> open_map

=== dinner ===
{ day:
- 1: -> day1_dinner
- 2: -> day2_dinner
- else: -> day3_nomination
}

=== day1_dinner ===
-> go("DiningHall", 1) ->
The dining hall is all firelight and roast potatoes and two hundred voices.
>>> show: pie
-> enter("Osric", "neutral") ->
>>> sound: gong
Osric: Two announcements. On the third night, we fly the lanterns. #neutral
Osric: And at dinner that day I will name next year's head prefect. #neutral
Osric: The candidates are Elowen, and Ozenne Ashcombe. #happy #mood: surprised
Two hundred heads turn towards you. Somebody drops a potato.
-> leave("Osric") ->
Where will you sit, now that everyone is watching?
* With Elowen, who looks like she's swallowed a spoon
    -> enter("Elowen", "sad") ->
    Elowen: You could have told me you were running. #sad
    Ozenne: I only learned this morning. From an owl. #neutral #surprised
    Elowen: ...Your family does everything by owl, doesn't it. #neutral
    ~ ElowenReputation += 1
    ~ Charm += 1
    -> leave("Elowen") ->
* With Jory, who has built a tower of potatoes
    -> enter("Jory", "happy") ->
    { not (Acquaintances ? Jory):
        ~ meet(Jory)
    }
    Jory: Future head prefect! Can I have a badge? I'll iron it. #happy
    Ozenne: You can have a potato. That's my first official act. #neutral #happy
    ~ JoryReputation += 1
    ~ Charm += 1
    -> leave("Jory") ->
* With the quiet student sharing bread with a moth
    -> enter("Lumo", "surprised") ->
    ~ meet(Lumo)
    Lumo: Oh. You're... famous. Since about a minute ago. #surprised
    Lumo: This is Duchess. She doesn't care who's head prefect. #happy
    Ozenne: I'd like her to run my campaign. #happy #happy
    ~ lumoevent += 1
    ~ LumoReputation += 1
    -> leave("Lumo") ->
* With the skyball team, who don't care about badges
    -> enter("Quenby", "happy") ->
    ~ meet(Quenby)
    Quenby: Ashcombe! Sit. Nobody here votes. We just eat. #happy
    Ozenne: That's the most restful thing anyone's said to me all year. #happy #happy
    ~ QuenbyReputation += 1
    ~ Fitness += 1
    -> leave("Quenby") ->
- >>> hide: pie
Pudding is treacle. You take one spoonful, like a lady, and then four more.
~ clock("Evening")
The evening is free. Curfew is at ten, and your roommate counts.
-> open_map

=== night ===
{ day:
- 1: -> day1_night
- 2: -> day2_night
- else: -> lantern_night
}

=== day1_night ===
-> go("Bedroom", 1) ->
The tower room is dark except for the moon on the floorboards.
>>> show: lantern
You open your journal, as you have every night since you were seven.
>>> showjournal
You write down the day. It is more interesting than usual.
-> open_index ->
So many names. Mother only ever asks about one, and it is yours.
Elowen: Are you writing about me? You are. I can hear the pencil judging me. #angry
You cover the page with your hand, which only makes it worse.
-> close_index ->
>>> hide: lantern
~ speaker = "Elowen"
~ speakerMood = "neutral"
~ showSpeaker = 1
Elowen: Ozenne? Are you awake? #neutral
Elowen: Do you actually want it? Head prefect? #sad #mood: sad
* Ozenne: Honestly? I don't know what I want. Nobody's ever asked.
    Elowen: Oh. That's... I'm sorry. That sounds lonely. #sad
    ~ ElowenReputation += 2
    ~ showSpeaker = 0
    You lie awake a long time, listening to her breathe.
* Ozenne: I'm an Ashcombe. Wanting doesn't come into it.
    Elowen: Right. Well. Goodnight, Ashcombe. #angry
    ~ Moxie += 1
    ~ showSpeaker = 0
    She turns to the wall. You stare at the ceiling.
* Slip out to the tower garden instead of answering
    Ozenne: I need some air. Don't count me. #neutral #surprised
    Elowen: I'm always counting. #angry
    ~ showSpeaker = 0
    ~ curfewBreaks += 1
    ~ lumoevent += 1
    You climb to the garden. Lumo is there, humming to the moonflowers.
    Neither of you says a word. You go back down before midnight.
- -> next_day ->
-> day2_morning

=== next_day ===
~ day += 1
~ clock("Morning")
->->

// =================================================================== Day 2

=== day2_morning ===
>>> sound: owl
The owl is back. It has not brought a letter. It has brought a mouse.
-> enter("Elowen", "sad") ->
Elowen is at the mirror, whispering to herself with her badge in her hand.
Elowen: Fellow students. I believe in rules. No. I believe rules... no. #sad
She sees you in the mirror and freezes.
+ Ozenne: Start with the school. Not the rules. People love the school.
    Elowen: ...That's good. That's really good. Why are you helping me? #surprised
    Ozenne: I have no idea. Don't tell my mother. #neutral #surprised
    ~ ElowenReputation += 2
    ~ Smarts += 1
+ Ozenne: You believe in rules? Nobody would have guessed.
    Elowen: Oh, shut up. ...Was that a joke? Was I just part of a joke? #angry
    ~ Moxie += 1
+ Pretend to be asleep
    You close your eyes. She goes on practising, softer, almost fondly.
    ~ ElowenReputation += 1
- -> leave("Elowen") ->
-> breakfast_raven ->
-> go("Classroom", 1) ->
The lecture hall has become a laboratory. Somewhere, something hisses.
>>> show: cauldron
>>> sound: bubble
-> enter("Vells", "neutral") ->
~ meet(Vells)
Vells: Ashcombe. Top marks last year. Don't get comfortable. #neutral
Vells: Pairs. The Moonwater Tincture. Fail and I'll know. #neutral
Choose a partner before Vells chooses one for you.
* Partner with Jory, who is already sweating
    -> partner_jory
* Partner with Lumo, who is holding the moonwater very carefully
    -> partner_lumo
* Partner with Nessa, who is alone at the back
    -> partner_nessa

= partner_jory
-> enter("Jory", "sad") ->
{ not (Acquaintances ? Jory):
    ~ meet(Jory)
}
Jory: I'm going to fail. I'm going to fail so hard it becomes famous. #sad #mood: sad
Ozenne: Not on my bench. Hold the flask. I'll talk you through it. #neutral #surprised
~ JoryReputation += 2
~ joryevent += 1
-> leave("Jory") ->
-> quiz

= partner_lumo
-> enter("Lumo", "happy") ->
{ not (Acquaintances ? Lumo):
    ~ meet(Lumo)
}
Lumo: I'll pour. You measure. You look like someone who measures. #happy
Ozenne: I measure everything. It's a curse. #neutral #happy
~ lumoevent += 1
~ LumoReputation += 1
-> leave("Lumo") ->
-> quiz

= partner_nessa
-> enter("Nessa", "angry") ->
{ not (Acquaintances ? Nessa):
    ~ meet(Nessa)
}
{ NessaReputation >= 1:
    Nessa: Fine. But you don't touch the burner. Deal? #neutral
    Ozenne: Deal. I'll touch nothing. I'll barely exist. #neutral #happy
    ~ NessaReputation += 1
- else:
    Nessa: Absolutely not. Vells, can I swap? #angry
    Vells: No. #neutral
    Nessa: ...Don't touch the burner. #angry
}
~ Skills += 1
-> leave("Nessa") ->
-> quiz

= quiz
Vells: Before anyone lights anything. A question. #neutral
Quiz: Which metal must never touch moonwater?
* Iron
    Vells: Correct. It sulks. Then it explodes. #happy
    ~ Smarts += 1
    ~ VellsReputation += 2
* Silver
    Vells: Silver loves moonwater. They're practically married. #angry
    >>> sound: crash
    Someone at the next bench proves the point with an iron spoon.
* Gold
    Vells: Gold doesn't care about anything. Unlike me. Wrong. #angry
    ~ Moxie += 1
- >>> sound: chime
Your tincture turns the exact silver of a winter morning. Vells stops. Stares.
Vells: Adequate. #happy
~ VellsComments3 = "Called your Moonwater Tincture adequate. From Vells, a medal."
>>> hide: cauldron
-> leave("Vells") ->
~ clock("Afternoon")
-> day2_defence

=== day2_defence ===
-> go("ExerciseRoom", 0) ->
The exercise room has been cleared. Something near the ceiling crackles.
>>> sound: whistle
-> enter("Ferrin", "happy") ->
~ meet(Ferrin)
Ferrin: ASHCOMBE! Top of the class in everything except THIS! #happy #mood: angry
Ferrin: Comets! Three spells! Match them! Mind your mana! #happy
* Ozenne: Last year I hit the ceiling. Twice.
    Ferrin: And the ceiling deserved it! Again! #happy
    ~ Moxie += 1
* Ozenne: Is there a theory I can read first?
    Ferrin: The theory is DUCK! Then aim! #happy
    ~ Smarts += 1
- >>> sound: spell
Ferrin: Wand up, sprout! Here they come! #surprised
>>> playminigame: hexblast
The last comet fizzles out against the ceiling.
The air smells of struck matches. Your hair has come entirely undone.
-> enter("Ferrin", "happy") ->
Ferrin: Now THAT'S spell defence! You stopped thinking and started doing! #happy
Ozenne: Is that a compliment? #surprised #happy
Ferrin: It's the BEST compliment! #happy
~ Fitness += 1
~ Skills += 1
~ FerrinReputation += 1
~ ferrinevent += 1
~ FerrinComments3 = "Said you should stop thinking and start doing. Meant it kindly."
-> leave("Ferrin") ->
The rest of the afternoon is free. Your arms are not.
-> open_map

=== day2_dinner ===
-> go("DiningHall", 1) ->
Dinner is stew. Half the hall is discussing the nomination, badly, behind napkins.
{
- quenbyevent >= 2:
    -> enter("Quenby", "sad") ->
    Quenby limps past and drops into the seat beside you with a grunt.
    Quenby: Sprained. Don't say anything nice, I'll cry into the stew. #sad
    Ozenne: I wasn't going to. I was going to steal your bread. #neutral #happy
    Quenby: ...Thanks. That's weirdly helpful. #happy
    -> leave("Quenby") ->
- lumoevent >= 2:
    -> enter("Lumo", "happy") ->
    Lumo sits across from you with a moth on each shoulder, like epaulettes.
    Lumo: Duchess brought a friend. He's called The Admiral. #happy
    Ozenne: He has a very commanding wingspan. #neutral #happy
    -> leave("Lumo") ->
}
{ nessaevent == 2:
    -> enter("Nessa", "neutral") ->
    Nessa: Right. I need a flux formula for a spring. Yours were always best. #neutral
    Nessa: Library tonight. Don't make me ask twice. Or set anything on fire. #neutral
    ~ nessaevent += 1
    ~ NessaReputation += 1
    -> leave("Nessa") ->
}
-> enter("Tavish", "happy") ->
{ not (Acquaintances ? Tavish):
    ~ meet(Tavish)
}
Tavish: Ashcombe. I bet you a biscuit I can make you laugh before pudding. #happy #mood: neutral
* Ozenne: You may try. Others have failed. Generations of them.
    Tavish tells a story about a goose, a bishop and a borrowed rowing boat.
    >>> sound: laugh
    You laugh. Out loud. In public. Your mother, somewhere, feels a chill.
    Tavish: That's one biscuit. I'll frame it. #happy
    ~ TavishReputation += 2
    ~ Charm += 1
* Ozenne: I'll take that bet. I have a very serious face.
    Tavish pulls faces for ten minutes. You hold firm. Just.
    Tavish: Unbeatable. Terrifying. Marry me. Joking. Mostly. #surprised
    ~ TavishReputation += 1
    ~ Moxie += 1
- -> leave("Tavish") ->
~ clock("Evening")
The evening is yours. The stew is, regrettably, also still with you.
-> open_map

=== day2_night ===
-> go("Bedroom", 1) ->
The tower room is cold. The owl is waiting, with another letter.
>>> sound: owl
>>> show: letter
"Ozenne. The nomination. Remember who you are. Your mother."
* Burn it in the candle
    The cream paper curls and blackens. It smells like money.
    ~ Moxie += 2
* Write back, politely, and say nothing at all
    Ozenne: Dear Mother. The weather is fine. I remember who I am. Mostly. #neutral
    ~ Charm += 1
* Fold it into your journal
    -> open_page("Elowen") ->
    You tuck it behind the page where you wrote about Elowen. You don't know why.
    -> close_page ->
    ~ Smarts += 1
- >>> hide: letter
{ ElowenReputation >= 2:
    ~ speaker = "Elowen"
    ~ speakerMood = "happy"
    ~ showSpeaker = 1
    Elowen: Whatever happens at dinner tomorrow... you're all right, Ashcombe. #happy #mood: happy
    ~ showSpeaker = 0
    ~ ElowenReputation += 1
- else:
    Elowen is already asleep, badge on the pillow beside her like a pet.
}
{ TavishReputation >= 2:
    Something taps the window. A paper dart, folded from a page of a sketchbook.
    Unfolded, it is a drawing of the owl, looking exactly as smug as it does.
    Underneath, in a careful hand, it says NO TRICKS. JUST AN OWL.
    ~ TavishReputation += 1
    ~ TavishComments3 = "Sent a drawing of your owl up to the tower window."
}
You fall asleep counting lanterns you haven't lit yet.
-> next_day ->
-> day3_morning

// =================================================================== Day 3

=== day3_morning ===
>>> sound: owl
Lantern Night. The whole tower smells of candle wax and nerves.
-> enter("Elowen", "neutral") ->
Elowen is dressed, badged and sitting on her made bed, staring at nothing.
Elowen: Whatever Osric decides tonight. No hard feelings. I'm saying it now. #neutral
Elowen: Because later I might not mean it. #sad
+ Ozenne: No hard feelings. I mean it now, and I'll mean it later.
    Elowen: ...Right. Good. Thank you. #happy
    ~ ElowenReputation += 1
+ Ozenne: Noted. I'll save my hard feelings for my mother.
    Elowen: That's fair. She does sound like a lot. #surprised
    ~ Moxie += 1
- -> leave("Elowen") ->
-> go("Classroom", 1) ->
The lecture hall is dark, the curtains drawn, stars painted on the ceiling.
>>> show: starchart
-> enter("Amsel", "neutral") ->
{ not (Acquaintances ? Amsel):
    ~ meet(Amsel)
}
Amsel: Astronomy. Softly, please. Tonight your lanterns rise towards these. #neutral
Quiz: Which star do sailors steer home by?
* The Lantern Star
    Amsel: Yes. The star on your family's crest, Ozenne. Did you know? #happy
    Ozenne: I knew it was a star. Nobody told me it meant coming home. #surprised #happy
    ~ Smarts += 1
    ~ AmselReputation += 1
* The Heron
    Amsel: The Heron wanders. Charming, and utterly lost. #sad
* The Ashcombe Star
    Amsel: Your family renamed it once. The stars did not agree. #happy
    ~ Moxie += 1
- >>> hide: starchart
Amsel: Think about who your lantern is for. Think about who it's from. #neutral
-> leave("Amsel") ->
{ joryevent >= 1:
    -> jory_thanks ->
}
>>> sound: owl
Outside the lecture hall, the owl is waiting. A third letter. The shortest yet.
"I shall watch the lanterns from the carriage on the hill. Mother."
+ Ozenne: She came. Of course she came.
    You fold the letter very small, until it is almost nothing.
    ~ Moxie += 1
+ Ozenne: Then she'll see something worth watching.
    You put the letter in your pocket, next to your heart, which is unhelpfully loud.
    ~ Charm += 1
- ~ clock("Afternoon")
The last free afternoon. The store has opened, and Osric's door is ajar.
-> open_map

=== jory_thanks ===
-> enter("Jory", "happy") ->
Jory: Ozenne! Vells marked our test! I got a B! A B! B for BRILLIANT! #happy
Ozenne: B for barely, I think. But well done, Jory. Truly. #happy #happy
Jory: I'm voting for you. I know it's not a vote. I'm voting anyway. #happy
~ JoryReputation += 1
~ JoryComments3 = "Got a B in Alchemy with your help. Told everyone."
-> leave("Jory") ->
->->

=== day3_nomination ===
-> go("DiningHall", 1) ->
The dining hall is hung with paper lanterns. Nobody is eating much.
-> enter("Osric", "neutral") ->
>>> sound: gong
Osric: Before the lanterns, the nomination. Each candidate may speak. #neutral
-> enter("Elowen", "sad") ->
Elowen: I'm not from an old family. I just care. Too much. About rules. #sad #mood: sad
Elowen: And about this school. That's all. Thank you. #sad
-> leave("Elowen") ->
Osric: Ozenne. #neutral
Every face turns to you, the way they did three nights ago. It feels different now.
* Ozenne: I'm an Ashcombe. I was raised for this. I'll do it well.
    ~ nomination = "claim"
    { Smarts + Charm >= 8:
        It is a very good speech. Even Elowen claps. Slowly, then properly.
        ~ OsricReputation += 1
    - else:
        It is a correct speech. People clap correctly.
    }
* Ozenne: I withdraw. Elowen wants it more, and she'd be better.
    ~ nomination = "withdraw"
    >>> sound: gasp
    The hall gasps. Elowen stares at you like you've grown a second head.
    ~ ElowenReputation += 3
    ~ Charm += 1
* Ozenne: Honestly? My mother wants this. I haven't decided what I want.
    ~ nomination = "truth"
    Silence. Then, from the back, Jory starts clapping. Then everyone does.
    >>> sound: applause
    ~ Moxie += 2
    ~ JoryReputation += 1
- Osric: Thank you both. I will decide by the first lantern. #happy
-> leave("Osric") ->
-> lantern_making ->
~ clock("Evening")
There is one hour left before the lanterns, and the school is yours.
-> open_map

// =================================================================== Lantern Night

=== lantern_night ===
-> go("FestivalGrounds", 1) ->
The festival grounds glow. Lanterns sway on strings between the tents.
~ BackgroundMusicTrack = "Lanterns"
>>> show: skylanterns
-> enter("Osric", "happy") ->
Osric: Students. Before we light. Next year's head prefect is... #neutral
{ nomination:
- "claim":
    { Smarts + Charm >= 9 && OsricReputation >= 2:
        Osric: Ozenne Ashcombe. #happy #mood: surprised
        ~ nomination = "won"
    - else:
        Osric: Elowen. By a feather. #happy
    }
- else:
    Osric: Elowen. #happy
}
Osric: Now. Light your lanterns. Think of someone. Then let go. #neutral
-> leave("Osric") ->
{ boughtLantern:
    -> write_wish ->
}
-> choose_partner

=== choose_partner ===
{ lanternFor:
- "Lumo":   { LumoReputation >= 2 && lumoevent >= 4:
                -> lumo_ending
            }
- "Nessa":  { NessaReputation >= 2 && nessaevent >= 3:
                -> nessa_ending
            }
- "Quenby": { QuenbyReputation >= 2 && quenbyevent >= 2:
                -> quenby_ending
            }
- "Tavish": { TavishReputation >= 2 && tavishevent >= 2:
                -> tavish_ending
            }
- "Elowen": { ElowenReputation >= 2:
                -> elowen_ending
            }
- "home":   { nomination != "won":
                -> ashcombe_ending
            }
- "self":   -> free_ending
}
~ temp best = ""
~ temp bestRep = 3
{ LumoReputation > bestRep && lumoevent >= 5:
    ~ best = "Lumo"
    ~ bestRep = LumoReputation
}
{ NessaReputation > bestRep && nessaevent >= 4:
    ~ best = "Nessa"
    ~ bestRep = NessaReputation
}
{ QuenbyReputation > bestRep && quenbyevent >= 3:
    ~ best = "Quenby"
    ~ bestRep = QuenbyReputation
}
{ TavishReputation > bestRep && tavishevent >= 3:
    ~ best = "Tavish"
    ~ bestRep = TavishReputation
}
{ best:
- "Lumo":   -> lumo_ending
- "Nessa":  -> nessa_ending
- "Quenby": -> quenby_ending
- "Tavish": -> tavish_ending
}
{ nomination == "won":
    -> prefect_ending
}
{ nomination == "withdraw" || ElowenReputation >= 5:
    -> elowen_ending
}
{ Moxie >= 6:
    -> free_ending
}
-> ashcombe_ending

=== lumo_ending ===
-> enter("Lumo", "happy") ->
Lumo: Ozenne. The tower's better for launching. It's... quieter. Come? #happy
>>> sound: footsteps
You climb the tower stairs. For once, you don't count them.
>>> sound: sparkle
The moonflowers open as you reach the top, as if they'd waited for you.
Lumo: I wrote your name on mine. Just Ozenne. No family. Is that all right? #neutral #mood: happy
* Ozenne: It's the best thing anyone has ever called me.
    Lumo: ...Oh. Good. #happy
    ~ LumoReputation += 1
* Ozenne: Then I'll write yours. Just Lumo.
    Lumo: That's all I am. Just. It's nice to have someone say it. #happy
    ~ LumoReputation += 1
- The two lanterns rise together towards the Lantern Star.
-> lantern_epilogue("Lumo") ->
~ ending = "lumo"
For the first time in your life, you are exactly where you want to be.
-> END

=== nessa_ending ===
-> enter("Nessa", "happy") ->
Nessa: There you are. The Skylark's ready. I need a second pair of hands. #happy
Nessa: Yours. Because you fixed the spring. Don't make it weird. #neutral
>>> sound: chime
The glider waits on its rail, a lantern tied beneath its wings.
Nessa: No fire near the wings. Obviously. ...I trust you. Which is terrifying. #happy
>>> sound: cheer
You let go together. The Skylark climbs, banks, and sails above every lantern.
* Ozenne: It flies, Nessa. It really flies.
    Nessa: WE fly. I mean, it flies. You know what I mean. #happy
    ~ NessaReputation += 1
* Ozenne: I'm sorry about last year. I truly am.
    Nessa: I know. That's why you're standing here. #happy
    ~ NessaReputation += 1
- -> lantern_epilogue("Nessa") ->
~ ending = "nessa"
High above, a clockwork bird carries both your lights further than the stars.
-> END

=== quenby_ending ===
-> enter("Quenby", "happy") ->
Quenby: Ashcombe! Hold me up, I'm hopping. You promised. #happy
{ quenbyevent >= 4:
    Quenby: I'm coaching from the bench next term. Your idea. It's working. #happy
}
Quenby: So. Your lantern. Who's it for? #neutral
* Ozenne: You, obviously. Don't make me say it twice.
    Quenby: Ha! You sound like me. #happy
    ~ QuenbyReputation += 1
* Ozenne: Someone who never sits still. I'd like her to, just once.
    Quenby: ...Fine. For you. One minute. #happy
    ~ QuenbyReputation += 1
- >>> sound: cheer
She throws the lantern like a winning shot, and it sails clean over the tents.
-> lantern_epilogue("Quenby") ->
~ ending = "quenby"
Next term you will learn to run. Badly. Happily. Next to her.
-> END

=== tavish_ending ===
-> enter("Tavish", "happy") ->
Tavish: Ashcombe. No tricks tonight. Look. Empty sleeves. #happy
Tavish: I drew this on the lantern. The valley. You, in the corner. #neutral #mood: surprised
* Ozenne: I look very serious.
    Tavish: You always do. Best thing about you. Second best. #happy
    ~ TavishReputation += 1
* Ozenne: You should show people your drawings, Tavish.
    Tavish: I'm showing you. That's a start. #happy
    ~ TavishReputation += 1
- The lantern rises, and his drawing glows from the inside, like a secret let out.
-> lantern_epilogue("Tavish") ->
Tavish: My first honest bet. I bet you'll still like me tomorrow. #happy
~ ending = "tavish"
You do. You will. You don't even need to shuffle.
-> END

=== prefect_ending ===
-> enter("Elowen", "neutral") ->
Elowen: Congratulations. Head prefect. You'll be good at it. I mean that. #neutral
* Ozenne: Be my deputy. I'll need someone who counts.
    Elowen: ...I'd like that. Very much. #happy
    ~ ElowenReputation += 2
* Ozenne: Thank you, Elowen. You made me earn it.
    Elowen: I did. Don't forget it. #happy
    ~ ElowenReputation += 1
- -> leave("Elowen") ->
You write ASHCOMBE on your lantern, and then, underneath, smaller, OZENNE.
>>> sound: cheer
-> lantern_epilogue("Elowen") ->
~ ending = "prefect"
Mother will be pleased. So, to your surprise, are you.
-> END

=== elowen_ending ===
-> enter("Elowen", "happy") ->
{ nomination:
- "won":
    Elowen: You wrote my name? On your lantern? You won, and you wrote MY name? #surprised
    Elowen: Then I'll break a rule for you. Fly it with me? #happy
- "withdraw":
    Elowen: Head prefect. Me. Because of you. I don't know what to say. #happy
    Elowen: My first act is... to break a rule. Fly your lantern with me? #happy
- else:
    Elowen: Head prefect. Me. I keep checking the word. It's still there. #happy
    Elowen: My first act is... to break a rule. Fly your lantern with me? #happy
}
* Ozenne: That's not a rule, Elowen.
    Elowen: It is in my head. Come on. #happy
* Ozenne: I'd be honoured.
    Elowen: Don't be honoured. Be on time. It's going up now! #happy
- >>> sound: cheer
The lantern climbs, and Elowen counts it all the way up. Out loud.
~ ElowenReputation += 1
-> lantern_epilogue("Elowen") ->
~ ending = "elowen"
You came here to beat her. You're leaving with a friend. Better trade.
-> END

=== free_ending ===
You walk to the edge of the grounds where nobody is watching.
On your lantern you write one word. Not ASHCOMBE. Just OZENNE.
>>> sound: chime
It rises, slowly, then quickly, as if something heavy has finally been cut loose.
On the hill, a carriage lamp flickers. It might be a wave. It might not. You wave anyway.
-> lantern_epilogue("") ->
~ ending = "free"
Tomorrow you'll write to Mother. Tonight, you're nobody's but your own.
-> END

=== ashcombe_ending ===
You light the lantern exactly as you were taught, and let it go exactly on time.
It rises in a perfect line. It is a very correct lantern.
>>> sound: owl
Somewhere, an owl is already flying home with your report.
-> lantern_epilogue("") ->
~ ending = "ashcombe"
Next year, perhaps, you'll let something wobble.
-> END

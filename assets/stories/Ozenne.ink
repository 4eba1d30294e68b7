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

// What Ozenne did about the head prefect nomination: claim, withdraw or truth;
// "won" once Osric names her.
VAR nomination = ""
// What Ozenne wrote back to her mother on the second night: "truth", "polite" or "".
VAR letterBack = ""
// How Ozenne answered her mother's first letter: "dutiful", "none" or "reread".
VAR firstReply = ""
// Which way she went down the tower on the first morning.
VAR stairsWay = ""
// Where she sat at the first dinner: "elowen", "jory", "lumo" or "team".
VAR dinnerSeat = ""
// The candidates' duty she took on the second afternoon.
VAR dutyDone = ""
// Where she sat in the first lesson: "nessa", "tavish" or "jory".
VAR firstSeat = ""
// What she wore to Lantern Night: "gown", "hat" or "uniform".
VAR festivalDress = ""

// How Ozenne answered Elowen on the first morning.
VAR elowenMorning = ""
// Her answer in the first lesson.
VAR lectureAnswer = ""
// What she said when Osric spoke of her mother's letter.
VAR osricTalk = ""
// Her partner in alchemy.
VAR alchemyPartner = ""
// Her answer about moonwater.
VAR metalAnswer = ""
// What she did after the spell defence.
VAR afterDefence = ""
// What she did about the fifth-years' bets.
VAR whispers = ""

// How she passed her mother's portrait on the first day.
VAR portraitWay = ""
// Where she stood on the hill at Lantern Night.
VAR hillSpot = ""

// Where she made her speech ready: "library", "courtyard", "owl" or "none".
VAR speechPrep = ""

// How she answered Elowen on the first night.
VAR nightOne = ""

// What she did with the owl's mouse, the leftover tincture, and the moment after the speeches.
VAR mouseWay = ""
VAR tinctureWay = ""
VAR afterSpeech = ""

// What she did with her mother's second letter: "burn", "polite", "truth", "fold", or
// "weather" when she tried to tell the truth and wrote about the weather instead.
VAR letterWay = ""
// How she met Elowen at the mirror on the second morning: "help", "joke" or "asleep".
VAR mirrorWay = ""
// Her answer to Elowen's "no hard feelings" on the last morning: "mean" or "mother".
VAR noHardWay = ""
// What she did at the noticeboard after the interview: "turn", "tilt" or "ahead".
VAR noticeWay = ""
// How she spent the first evening's first minutes: "trunk", "window" or "cloister".
VAR eveningWay = ""
// Her answer to the first-years on the stairs: "decided", "want" or "elowen".
VAR firstYearsWay = ""
// How she took Tavish's biscuit bet: "laugh" or "serious".
VAR tavishBet = ""
// The rec room promise in her speech: 0 not made, 1 made and not believed, 2 made and cheered.
VAR recPromise = 0
// What became of the vial of tincture on Lantern Night: "mother", "lantern" or "kept".
VAR vialPromise = ""
// What she said to Ferrin before the comets: "ceiling", "theory" or "mother".
VAR defenceWay = ""
// Her answer to Osric's second question: "curfew", "listen" or "workshop".
VAR changeWay = ""
// Whether she told Nessa herself what she said to Osric about the workshop.
VAR toldNessa = 0
// How the first letter of term was taken in: "once", "wait" or "elowen".
VAR letterOpen = ""

-> start

=== start ===
~ BedroomName = "West Tower Room"
-> day1_morning

// =================================================================== Day 1

=== day1_morning ===
>>> sound: owl
An owl is complaining on the windowsill. It has brought a letter. Of course it has.
* Open it at once, standing up, as you always have
    ~ letterOpen = "once"
    The window is open before the owl has finished complaining. You never keep her waiting.
    The envelope is heavy, cream, and sealed with the Ashcombe star. It always is.
* Make the owl wait while you brush your hair. All hundred strokes
    ~ letterOpen = "wait"
    You brush your hair. One hundred strokes. The owl taps the glass at every tenth.
    At ninety it gives up and simply stares. You open the window at a hundred exactly.
    The envelope is heavy, cream, and sealed with the Ashcombe star. It is slightly pecked.
    ~ Moxie += 1
* Let your roommate take it in. She's up anyway, and nearer
    ~ letterOpen = "elowen"
    Your roommate, already dressed, takes the letter from the owl as if signing for a parcel.
    She hands it over at arm's length, the way one hands over something that might go off.
    The envelope is heavy, cream, and sealed with the Ashcombe star. She has not looked. Much.
- >>> show: letter
"Ozenne. Be head prefect. Be gracious. Be an Ashcombe. Your mother."
{ letterOpen:
- "wait": Ozenne: Three instructions. She's mellowing. The owl isn't. #neutral
- "elowen": Ozenne: Three instructions. She's mellowing. You can stop pretending not to read it. #neutral
- else: Ozenne: Three instructions. She's mellowing. #neutral
}
>>> hide: letter
-> enter("Elowen", "neutral") ->
~ meet(Elowen)
{ letterOpen:
- "elowen":
    ~ ElowenReputation += 1
    Your roommate goes straight back to ironing her prefect badge, very busily. Again.
- else:
    Across the room, your roommate is ironing her prefect badge. Again.
}
Her flowered straw hat hangs on its own peg, the brim perfectly level.
{ letterOpen:
- "wait": Elowen: Morning. Your owl ate my toast. The moment you opened the window. #angry #mood: surprised
- "elowen": Elowen: Morning. I didn't read it. Your owl ate my toast while I signed for it. #angry #mood: surprised
- else: Elowen: Morning. Your owl ate my toast. #angry #mood: surprised
}
* Ozenne: My apologies. He has my mother's appetite for other people's things.
    ~ elowenMorning = "owl"
    Elowen: ...That was nearly a joke. Careful. #surprised
    Elowen: If you start making jokes, people will like you. Then where will I be? #neutral
    ~ Charm += 1
    ~ ElowenReputation += 1
* Ozenne: You iron your badge, Elowen. It's metal.
    ~ elowenMorning = "iron"
    Elowen: It's about respect. For the badge. Which you want. #angry
    Elowen: Or which your mother wants. I've never been clear which. #neutral
    ~ Moxie += 1
    ~ ElowenReputation -= 1
* Ozenne: Good morning to you too.
    ~ elowenMorning = "morning"
    Elowen: Yes. Good morning. Sorry. I'm not a morning person. #sad
    Ozenne: Nobody who irons at dawn is. #neutral #surprised
    Elowen: I iron at dawn because at dawn nobody watches. It's very peaceful. #sad
    ~ ElowenReputation += 1
- Elowen: History first. Osric takes the register like it's a sacrament. #neutral
-> leave("Elowen") ->
-> first_letter ->
{ firstReply:
- "dutiful":
    You pin up your hair, straighten a collar that was already straight, and go.
    Four lines sent. The day may begin. It always begins like this, and it always has.
- "none":
    You pin up your hair with hands that are not quite steady, and go, before the owl is back.
    The collar stays a little crooked. You notice on the landing, and leave it.
- else:
    You pin up your hair, tuck the journal under your arm, and go.
    The dark drop of ink on Mother goes down the stairs with you, between two pages.
}
-> tower_stairs ->
-> day1_class

=== day1_class ===
-> go("Classroom", 1) ->
{ stairsWay:
- "grand": The lecture hall smells of chalk and centuries. The whisper of Ashcombe follows you in.
- "servants": The lecture hall smells of chalk and centuries, and you, faintly, of the servants' soap.
- else: The lecture hall smells of chalk and centuries. Your skirts still remember the banister.
}
You have sat here for a year.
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
~ firstSeat = "nessa"
-> enter("Nessa", "angry") ->
~ meet(Nessa)
Nessa moves her notes, her pencils and her entire self one seat away.
Nessa: Don't. Don't breathe near anything. #angry #mood: sad
Ozenne: It was one small fire, Nessa. Last year. #sad #angry
Nessa: There's no such thing as a small fire. Only fires that haven't grown yet. #angry
Nessa: It was my glider's left wing. I'll be in the library tonight. Far away. #angry
Nessa: I had to rebuild it from the spar out. Over the summer. While you were abroad. #angry
The whole row goes quiet. Somebody's quill squeaks, and stops.
~ nessaevent += 1
~ Moxie += 1
* Ozenne: I'm sorry, Nessa. Properly sorry. Not Ashcombe sorry.
    Nessa: What's the difference? #angry
    Ozenne: Ashcombe sorry comes with a letter from my mother's lawyer. #sad #surprised
    Nessa: ...Did it? Last year? Was that what that was? I used it to level a table leg. #surprised
    For a moment her mouth nearly does something. Then she remembers to be furious.
    ~ NessaReputation += 1
* Ozenne: Let me help you rebuild it. I'm good with formulas.
    Nessa: You're good with fire. That's the problem. #angry
    Nessa: The left wing had a flux spring. It took me a month. It took you a second. #angry
    Ozenne: Then I owe you twenty-nine days and twenty-three hours. #neutral #angry
    Nessa: ...That's not how owing works. Write it down anyway. #neutral
* Move your ink bottle to the far side of the desk and say nothing
    You slide the ink bottle away, then the candle, then, after some thought, your own elbows.
    Nessa watches every object go. When there is nothing left to burn near her, she sniffs.
    Nessa: Better. #neutral
    It is the first word she has said to you this year that isn't an accusation.
- -> leave("Nessa") ->
-> lecture

= seat_tavish
~ firstSeat = "tavish"
-> enter("Tavish", "happy") ->
~ meet(Tavish)
Tavish: Ashcombe! Pick a card. Any card. #happy
Ozenne: The queen in your cuff, I think. #neutral #surprised
Tavish: Nobody ever picks that one. I like you. That's a problem. #surprised
Tavish: Last year you wouldn't even look at my cards. What changed, Ashcombe? #neutral
Ozenne: My mother wrote to say I shouldn't. #neutral #happy
Tavish: And you're listening to her? That's the most Ashcombe thing I've ever heard. #happy
Ozenne: I'm sitting next to you, aren't I? That's the least Ashcombe thing I've ever done. #neutral #happy
He spends the lecture teaching you to hide a card in a sleeve. You're appalling at it.
~ TavishReputation += 1
~ Smarts += 1
* Ozenne: Teach me properly. Slowly. I take notes.
    Tavish: Notes. On cheating. You'd be the first person to revise for it. #surprised
    You write CARD, SLEEVE, DON'T LOOK AT SLEEVE in your best hand. He reads it upside down.
    Tavish: That's the whole art, Ashcombe. You've got it in three words. I needed three years. #happy
* Ozenne: Ashcombes have a card trick too. Watch.
    There is no Ashcombe card trick. You square his deck and hand it back, perfectly.
    Tavish: ...What was the trick? #surprised
    Ozenne: That you expected one. #neutral #surprised
    He laughs so loudly that Osric stops mid-treaty and looks over his spectacles at you both.
* Confiscate the deck, the way a prefect would
    You hold out your hand. He puts the deck in it, meekly. It is not a deck. It is a biscuit.
    Tavish: The cards are in your pocket. Have been since you sat down. #happy
    They are. You have no idea how. You give them back under the desk, a little impressed.
- -> leave("Tavish") ->
-> nessa_passes

= seat_jory
~ firstSeat = "jory"
-> enter("Jory", "happy") ->
~ meet(Jory)
Jory: Ozenne! Sandwich? It's cheese. And a bit of jam. Don't ask. #happy
Ozenne: I won't ask. I'll just quietly decline. #neutral #happy
Jory: More for me. Also, more jam. #happy
Jory: Did you have a good summer? I had a terrible one. I grew an inch. Everywhere. #happy
Ozenne: Mine was spent at the Ashcombe estate, learning which fork to use for eels. #neutral #happy
Jory: There's an eel fork? There's an EEL fork? I have so many questions. #surprised
He asks all of them, in a whisper, through the entire lecture. You answer most of them.
~ JoryReputation += 1
~ Charm += 1
* Ozenne: Yes, Jory. There is also a fork for snails.
    Jory: Snails. SNAILS. Is there a spoon for soup made of snails? Don't tell me. Tell me. #surprised
    There is. You draw it for him in the margin. He copies it out and puts a face on it.
* Ozenne: Ask me at lunch. Osric is looking.
    Jory: Osric is always looking. He's got eyes in his beard. #happy
    Osric is, in fact, looking. He looks for a long time, and then, very slightly, winks.
    Jory goes scarlet and does not ask another question for nearly four minutes. A record.
* Ozenne: Tell me about the inch instead.
    Jory: It went mostly to my feet. My shoes are a tragedy. My ankles are on show. Look. #sad
    You look. His ankles are indeed on show, in odd socks, one with a fish on it.
    Ozenne: I think they're very handsome ankles. #neutral #happy
    Jory: Nobody's ever said that. I'll put it on my gravestone. #happy
- -> leave("Jory") ->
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
{ firstSeat:
- "nessa":
    Osric unrolls a map of the old owl territories. An owl in the rafters hoots.
    Nessa edges her notes away from the map's candle, and then, pointedly, from you.
- "tavish":
    Osric unrolls a map of the old owl territories. Tavish unrolls a tiny one of his own.
    His has a tavern marked on it, and a cross where the treasure is. The treasure is lunch.
- else:
    Osric unrolls a map of the old owl territories. Jory gasps as if it were a cake.
    An owl in the rafters hoots at the gasp. Jory hoots back, quietly, before he can stop.
}
Osric: The Owl War. Forty years of feathers. Ended by a treaty. #neutral
{ stairsWay:
- "grand": Osric: Ozenne, your family had something to do with it. You came down the stair like a treaty. #happy
- "banister": Osric: Ozenne, your family had something to do with it. Not, I hope, with banisters. #happy
- else: Osric: Ozenne, I believe your family had something to do with it. #happy
}
Quiz: Which treaty ended the Owl War?
* The Ashcombe Accord
    ~ lectureAnswer = "accord"
    Osric: Correct. Your ancestor, Lord Ashcombe. Your mother will be pleased. #happy
    Osric: He signed it with a quill made from a feather the owls gave him. As a joke. #happy
    Ozenne: My mother is always pleased in theory. #neutral #happy
    Osric: In practice, I find, pleasure is a thing one has to be present for. #neutral
    You write that down in the margin, and then, because it feels like treason, rub it out.
    ~ Smarts += 1
    ~ OsricReputation += 1
* The Treaty of Feathers
    ~ lectureAnswer = "feathers"
    Osric: A lovely name. Also a hat shop in town. No. #sad
    Somebody at the back snorts. It is Jory. It is always Jory.
    Osric: Though the hat shop does sell a very fine owl-proof bonnet. I own two. #happy
    You have never got a date wrong before. It feels oddly like taking off a tight shoe.
* Nobody remembers
    ~ lectureAnswer = "nobody"
    Osric: The owls remember. They remember everything. Sit up. #angry
    In the rafters, the oldest owl opens one eye and fixes it on you, unblinking.
    Osric: He was there, you know. He signed it too. With a foot. Apologise to him later. #neutral
    You apologise to the owl after the lecture. It accepts, with an air of great forgiveness.
    ~ Moxie += 1
- >>> hide: scroll
{ firstSeat:
- "nessa":
    Nessa has spent the whole lecture drawing springs in the margin, each one tighter.
    The last one she draws is broken, its two ends curling away. She rubs it out, hard.
- "tavish":
    Tavish has a card in his sleeve at last. It is yours. He took it while you were answering.
    He gives it back with a bow. It is the queen. It has a tiny owl drawn on it now.
- "jory":
    Jory's notes are one word long. The word is EEL. It is underlined three times.
    He shows you. He is very proud. You find, to your surprise, that so are you.
}
Osric: Free afternoon. Use it wisely. Or at least use it. #happy
Osric: Ozenne. A moment, please. #neutral
{ firstSeat:
- "nessa":
    Nessa is first out of the door, notes clutched high, giving your ink bottle a wide berth.
    The others clatter after her. Osric waits until the door has stopped swinging.
- "tavish":
    Tavish bows himself out backwards, and the door swings shut on a card stuck in its hinge.
    It is a knave, with a tiny Osric drawn on it. Osric looks at it a while, and leaves it.
- else:
    Jory is the last out, still mouthing EEL at you through the glass panel of the door.
    Osric waits until he has gone, and then a little longer, in case he comes back. He does.
}
Osric: Your mother has written to me. About the nomination. At length. #neutral #mood: sad
+ Ozenne: I'm sorry. She writes to everyone at length.
    ~ osricTalk = "sorry"
    Osric: She wrote to me when you were born. Nine pages. All about the nose. #happy
    Osric: It was, I am bound to say, a very good nose. It still is. #happy
    Ozenne: Nine pages. She only ever sends me one. #neutral #happy
    Osric: Then you have been promoted beyond explanation. That is a kind of trust. #happy
    ~ Charm += 1
    ~ OsricReputation += 1
+ Ozenne: Whatever she said, I'm sure I'll live up to it.
    ~ osricTalk = "liveup"
    Osric: That is what worries me. #sad
    Osric: Living up to a letter is a lonely business. Letters never come to dinner. #neutral
    Ozenne: Mine do. She sends them to arrive at dinner. The owl knows the time. #neutral #sad
    Osric: Then we must find you better company than owls. This school has plenty. #sad
    ~ Moxie += 1
+ Ozenne: Do I have to run?
    ~ osricTalk = "run"
    Osric: Nobody has to do anything here, except arrive on time. #neutral
    Osric: And even that, Elowen would tell you, is more of an aspiration for some. #happy
    Ozenne: Then I'll think about it. I have never been allowed to think about it. #surprised #neutral
    Osric: Think slowly. Lantern Night is in three days. Most good thinking takes four. #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
- { osricTalk:
- "sorry": Osric: And do tell your mother the nose is still excellent. It will please her. #happy
- "liveup": Osric: And come to dinner, Ozenne. Letters can't, but you can. #neutral
- "run": Osric: And if you decide not to run, tell me first. Before the owl does. #happy
}
Osric: A second year has the run of the place. Courtyard, gardens, overlook. #neutral
{ firstSeat:
- "nessa": Osric: Except the workshop. Nessa was most firm. You've had her views at close range. #happy
- "tavish": Osric: Except the workshop, which Nessa forbids. And Tavish's card table, which I do. #happy
- else: Osric: Except the workshop. Nessa was most firm. Jory, alas, is welcome everywhere. #happy
}
Osric: Go and find out what you like, Ozenne. It may surprise you both. #happy
-> leave("Osric") ->
-> portrait_gallery ->
>>> sound: bell
~ clock("Afternoon")
{ portraitWay:
- "nod":
    The afternoon is yours. For once, nobody has planned it for you. Not even the portraits.
- "look":
    The afternoon is yours. Somewhere out there is the view she liked. You could go and look.
- else:
    The afternoon is yours. Your neck still aches from not looking. It was worth the ache.
}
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
{ portraitWay:
- "nod": Your mother's portrait hangs over the staff table too, a smaller copy. You nod to it.
- "look": Over the staff table hangs a smaller copy of your mother's portrait. She's looking out.
- "past": There is a copy of your mother's portrait over the staff table. You look at the pie.
}
>>> show: pie
-> enter("Osric", "neutral") ->
>>> sound: gong
Osric: Two announcements. On the third night, we fly the lanterns. #neutral
Osric: And at dinner that day I will name next year's head prefect. #neutral
Osric: The candidates are Elowen, and Ozenne Ashcombe. #happy #mood: surprised
{ firstSeat:
- "jory":
    Two hundred heads turn towards you. Somebody drops a potato. It is Jory.
    He picks it up and waves it at you, like a flag. Several people clap by accident.
- "tavish":
    Two hundred heads turn towards you. Somebody drops a potato.
    Tavish catches it before it lands, without looking, and pockets it. Nobody else sees.
- else:
    Two hundred heads turn towards you. Somebody drops a potato.
    At the far end, Nessa does not turn round at all. Her back says a great deal.
}
-> leave("Osric") ->
Where will you sit, now that everyone is watching?
* With Elowen, who looks like she's swallowed a spoon
    -> enter("Elowen", "sad") ->
    Elowen: You could have told me you were running. #sad
    Elowen: I've been practising the speech since spring. In the mirror. In the bath. #sad
    Ozenne: I only learned this morning. From an owl. #neutral #surprised
    Elowen: ...Your family does everything by owl, doesn't it. #neutral
    Elowen: My family does everything by shouting up the stairs. It's quicker. #neutral
    Ozenne: It sounds lovely. #sad #surprised
    Elowen: It's a bakery. Above the shop. Everything smells of bread and nobody whispers. #happy
    Elowen: My dad thinks a prefect is a kind of pastry. I've stopped correcting him. #happy
    You both look at the roast potatoes, and for a moment neither of you is a candidate.
    ~ ElowenReputation += 1
    ~ Charm += 1
    ~ dinnerSeat = "elowen"
    -> leave("Elowen") ->
* With Jory, who has built a tower of potatoes
    -> enter("Jory", "happy") ->
    { not (Acquaintances ? Jory):
        ~ meet(Jory)
    }
    Jory: Future head prefect! Can I have a badge? I'll iron it. #happy
    Ozenne: You can have a potato. That's my first official act. #neutral #happy
    Jory: I'll treasure it. I'll treasure it for about a minute and then I'll eat it. #happy
    He eats it in forty seconds. Then he lays his napkin over the plate, like a little grave.
    Jory: Here lies the first official act. It was delicious. It will be missed. #sad
    Ozenne: I'll see that it's remembered in the minutes. #neutral #happy
    ~ JoryReputation += 1
    ~ Charm += 1
    ~ dinnerSeat = "jory"
    -> leave("Jory") ->
* With the quiet student sharing bread with a moth
    -> enter("Lumo", "surprised") ->
    ~ meet(Lumo)
    Lumo: Oh. You're... famous. Since about a minute ago. #surprised
    Lumo: This is Duchess. She doesn't care who's head prefect. #happy
    Ozenne: I'd like her to run my campaign. #happy #happy
    Lumo: She'd be good at it. She only ever says one thing, and everyone listens. #happy
    Ozenne: What does she say? #surprised #happy
    Lumo: Nothing. She just sits very still on the thing that matters. It works every time. #happy
    Duchess walks along the rim of your plate and stops on the only potato without gravy.
    ~ dinnerSeat = "lumo"
    ~ lumoevent += 1
    ~ LumoReputation += 1
    -> leave("Lumo") ->
* With the skyball team, who don't care about badges
    -> enter("Quenby", "happy") ->
    ~ meet(Quenby)
    Quenby: Ashcombe! Sit. Nobody here votes. We just eat. #happy
    Ozenne: That's the most restful thing anyone's said to me all year. #happy #happy
    Quenby: Have a potato. Potatoes don't care about your surname either. #happy
    The skyball team argue whether a potato is a vegetable or a weapon. Both, they decide.
    Quenby: Do you run, Ashcombe? You've got the legs. You've just never used them for fun. #neutral
    Ozenne: Ashcombes don't run. We arrive. Slightly early, and out of breath. #neutral #happy
    Quenby: Come to the field sometime and arrive fast. I'll time you. #happy
    ~ dinnerSeat = "team"
    ~ QuenbyReputation += 1
    ~ Fitness += 1
    -> leave("Quenby") ->
- >>> hide: pie
{ dinnerSeat:
- "elowen":
    Pudding is treacle. Elowen eats hers in exact squares. You eat a spoonful, then four more.
    She watches the fourth go. She says nothing. She is, you think, nearly impressed.
- "jory":
    Pudding is treacle. Jory has three helpings and a look of deep peace, like a saint.
    You take one spoonful, like a lady, and then four more. He cheers each of them.
- "lumo":
    Pudding is treacle. Lumo saves a drop of it on the spoon for Duchess, who declines.
    You take one spoonful, like a lady, and then four more. Duchess watches all four.
- else:
    Pudding is treacle. The skyball team eat it at speed, as if somebody might tackle them.
    You take one spoonful, like a lady, and then, under the team's influence, four more.
}
-> first_years_ask ->
-> evening_stairs ->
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
{ eveningWay:
- "trunk":
    The tower room is dark except for the moon on the floorboards and the open trunk.
    Your grandmother's poems are on the pillow, the pressed flower still at the lake.
- "window":
    The tower room is dark except for the moon on the floorboards.
    A first-year waved at you on the landing tonight. You find you are still pleased about it.
- else:
    The tower room is dark except for the moon, which has followed you in from the cloister.
    Your feet remember twenty-two arches, and then twenty-two more. They ache, pleasantly.
}
>>> show: lantern
You open your journal, as you have every night since you were seven.
>>> showjournal
You write down the day. It is more interesting than usual.
-> open_index ->
So many names. Mother only ever asks about one, and it is yours.
-> day_one_pages ->
{ dinnerSeat:
- "elowen": Elowen: Are you writing about the bakery? You are. Don't put my dad's pastry thing. #angry
- "jory": Elowen: Are you writing about Jory's potatoes? Or me? I can hear the pencil judging. #angry
- "lumo": Elowen: Are you writing about the moth? Or about me? I can hear the pencil judging. #angry
- else: Elowen: Are you writing about the skyball team? Or me? I can hear the pencil judging. #angry
}
You cover the page with your hand, which only makes it worse.
{ elowenMorning:
- "owl": Elowen: If it's about the toast, put that the owl started it. For the record. #neutral
- "iron": Elowen: If it's about the badge, put that it's about respect. Underline respect. #angry
- "morning": Elowen: If it's about this morning, put that I apologised. I did. Twice, nearly. #sad
}
-> close_index ->
>>> hide: lantern
~ speaker = "Elowen"
~ speakerMood = "neutral"
~ showSpeaker = 1
Elowen: Ozenne? Are you awake? #neutral
{ letterOpen == "elowen":
    Elowen: That letter this morning. I didn't read it. It was in very big writing. #sad
}
Elowen: Do you actually want it? Head prefect? #sad #mood: sad
* Ozenne: Honestly? I don't know what I want. Nobody's ever asked.
    ~ nightOne = "honest"
    Elowen: Oh. That's... I'm sorry. That sounds lonely. #sad
    Elowen: For the record, I'm asking. What do you want? You don't have to know yet. #sad
    ~ ElowenReputation += 2
    ~ showSpeaker = 0
    You lie awake a long time, listening to her breathe.
    You try to answer her question in your head. Cake comes to mind first. That's a start.
    Then the lake from the overlook, and a glider that flies, and nobody watching you eat.
    At some point she whispers, I don't know either. Not really. Then she's asleep.
* Ozenne: I'm an Ashcombe. Wanting doesn't come into it.
    ~ nightOne = "ashcombe"
    Elowen: Right. Well. Goodnight, Ashcombe. #angry
    Elowen: For the record, I asked. Nobody can say I didn't ask. #angry
    ~ Moxie += 1
    ~ showSpeaker = 0
    She turns to the wall. You stare at the ceiling.
    The ceiling has a crack in it shaped like a question mark. It has always been there.
    You used to think it was a hook. Tonight it is very clearly a question mark.
    You turn on your side so you don't have to look at it. It is still there in the dark.
* Slip out to the tower garden instead of answering
    ~ nightOne = "slipped"
    Ozenne: I need some air. Don't count me. #neutral #surprised
    Elowen: I'm always counting. #angry
    ~ showSpeaker = 0
    ~ curfewBreaks += 1
    ~ lumoevent += 1
    You climb to the garden. Lumo is there, humming to the moonflowers.
    Neither of you says a word. You go back down before midnight.
    A moth lands on your hand and stays there the whole time. Lumo smiles at it, and at you.
    The whole valley is asleep below, the lake a dark coin, the town a scatter of sparks.
    Nobody up here wants anything from you. You hadn't known there was such a place.
    On the stairs down you count the steps. One hundred and four. You'll remember that.
- -> next_day ->
-> day2_morning

=== next_day ===
~ day += 1
~ clock("Morning")
->->

// =================================================================== Day 2

=== day2_morning ===
>>> sound: owl
{ firstReply:
- "none":
    The owl is back. It has not forgiven you for sending it home with nothing.
    It has not brought a letter. It has brought a mouse, and set it down like an argument.
- "reread":
    The owl is back. Your mother's first letter is still in your journal, unanswered.
    The owl has not brought another. It has brought a mouse. Perhaps that is its reply.
- else:
    The owl is back from your mother's, carrying your four lines' worth of silence.
    It has not brought a letter. It has brought a mouse. It looks very pleased about it.
}
-> owl_mouse ->
-> enter("Elowen", "sad") ->
{ mouseWay:
- "ledge": Elowen is at the mirror, whispering, badge in hand. On the ledge, the owl sulks.
- "garden": When you come back up, Elowen is at the mirror, whispering, her badge in her hand.
- else: Elowen is at the mirror, whispering, badge in hand. Behind you, the hatbox rustles.
}
Elowen: Fellow students. I believe in rules. No. I believe rules... no. #sad
She sees you in the mirror and freezes.
+ Ozenne: Start with the school. Not the rules. People love the school.
    ~ mirrorWay = "help"
    Elowen: ...That's good. That's really good. Why are you helping me? #surprised
    Elowen: We're rivals. I looked it up. Rivals don't help. #surprised
    Ozenne: I have no idea. Don't tell my mother. #neutral #surprised
    Elowen: Fellow students. I believe in this school. ...Oh. Oh, that's much better. #happy
    She says it three more times, each a little louder, until the mirror fogs.
    ~ ElowenReputation += 2
    ~ Smarts += 1
+ Ozenne: You believe in rules? Nobody would have guessed.
    ~ mirrorWay = "joke"
    Elowen: Oh, shut up. ...Was that a joke? Was I just part of a joke? #angry
    Elowen: I was. I was part of a joke. That's never happened before. I hate it. #surprised
    She throws a sock at you. It is folded, even in flight. It hits you squarely on the nose.
    Elowen: Rule twelve. No socks thrown in the dormitory. I'll report myself later. #angry
    ~ Moxie += 1
+ Pretend to be asleep
    ~ mirrorWay = "asleep"
    You close your eyes. She goes on practising, softer, almost fondly.
    Fellow students, she tells the mirror. I believe in this school. It taught me to be early.
    Then, very quietly, she says your name to the mirror, and a word you don't quite catch.
    It might be rival. It might be friend. She says it the way one tries on a hat.
    ~ ElowenReputation += 1
- { curfewBreaks >= 1:
    Elowen: And you were out past ten. I counted. I haven't told anyone. I won't. #neutral
    Ozenne: Why not? It would help you. #surprised #neutral
    Elowen: That's exactly why not. #neutral
    ~ ElowenReputation += 1
}
-> leave("Elowen") ->
-> breakfast_raven ->
-> day2_defence ->
-> day2_alchemy

// Second years have alchemy after the spell defence, in the late morning.
=== day2_alchemy ===
-> go("Classroom", 1) ->
{ afterDefence:
- "ask": You arrive with singed cuffs, still picturing your mother failing to duck.
- "practise": You arrive with singed cuffs and frost on one sleeve, from the chalk mark.
- else: You arrive with singed cuffs, by the cloister way, where nobody asks you anything.
}
The lecture hall has become a laboratory. Something hisses.
>>> show: cauldron
>>> sound: bubble
-> enter("Vells", "neutral") ->
~ meet(Vells)
Vells: Ashcombe. Top marks last year. Don't get comfortable. #neutral
Vells: Pairs. The Moonwater Tincture. Fail and I'll know. #neutral
Choose a partner before Vells chooses one for you.
* Partner with Jory, who is already sweating
    ~ alchemyPartner = "jory"
    -> partner_jory
* Partner with Lumo, who is holding the moonwater very carefully
    ~ alchemyPartner = "lumo"
    -> partner_lumo
* Partner with Nessa, who is alone at the back
    ~ alchemyPartner = "nessa"
    -> partner_nessa

= partner_jory
-> enter("Jory", "sad") ->
{ not (Acquaintances ? Jory):
    ~ meet(Jory)
}
Jory: I'm going to fail. I'm going to fail so hard it becomes famous. #sad #mood: sad
Ozenne: Not on my bench. Hold the flask. I'll talk you through it. #neutral #surprised
Jory holds the flask. You talk. Somewhere in the middle his hands stop shaking.
Jory: Oh. Oh! It's just cooking. It's just angry cooking. I can do angry cooking. #happy
Jory: My gran makes jam like this. Stir, shout, stir. She's never failed an exam in her life. #happy
Ozenne: Has she ever taken one? #neutral #happy
Jory: No. That's the secret. I'm telling Vells. #happy
~ JoryReputation += 2
~ joryevent += 1
~ joryTutored = 1
-> leave("Jory") ->
-> quiz

= partner_lumo
-> enter("Lumo", "happy") ->
{ not (Acquaintances ? Lumo):
    ~ meet(Lumo)
}
Lumo: I'll pour. You measure. You look like someone who measures. #happy
Lumo pours the moonwater so slowly that it seems to think about each drop.
Ozenne: I measure everything. It's a curse. #neutral #happy
Lumo: It's not a curse. It's a kind of listening. You listen with a ruler. #happy
Lumo: I listen with my hands. The moonwater likes being listened to. Watch. #neutral
The liquid goes still as a pond under their fingers, and then, very slowly, silver.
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
    Nessa: Good. Exist less. Measure more. #neutral
    You measure. She pours. It is the first thing you've done together in a year.
    ~ NessaReputation += 1
- else:
    Nessa: Absolutely not. Vells, can I swap? #angry
    Vells: No. #neutral
    Nessa: ...Don't touch the burner. #angry
    She chalks a line down the middle of the bench. Your side. Her side. The burner is hers.
    Halfway through, her side runs short of salt. Yours has plenty. You push it over the line.
    Nessa looks at the salt, then at you, then takes it without a word. It is a word, though.
}
~ Skills += 1
-> leave("Nessa") ->
-> quiz

= quiz
Vells: Before anyone lights anything. A question. #neutral
Quiz: Which metal must never touch moonwater?
* Iron
    ~ metalAnswer = "iron"
    Vells: Correct. It sulks. Then it explodes. #happy
    Vells: Top marks last year, top marks this. I shall have to find harder questions. Tiresome. #neutral
    Vells: For the record, Ashcombe, your mother said gold. Thirty years ago. In this room. #neutral
    You have never heard of your mother being wrong. You keep the fact like a pressed flower.
    ~ Smarts += 1
    ~ VellsReputation += 2
* Silver
    ~ metalAnswer = "silver"
    Vells: Silver loves moonwater. They're practically married. #angry
    >>> sound: crash
    Someone at the next bench proves the point with an iron spoon.
    Vells: And that, Ashcombe, is what silver does NOT do. Sit down and watch it burn. #angry
    You sit down. It is the first wrong answer you have given in this room in a year.
    The whole bench waits for you to mind. You find, mostly, that you don't.
* Gold
    ~ metalAnswer = "gold"
    Vells: Gold doesn't care about anything. Unlike me. Wrong. #angry
    Vells: Your mother said gold, too. Thirty years ago. Some things are inherited. #neutral
    Ozenne: My mother was wrong? In alchemy? #surprised #neutral
    Vells: Your mother was wrong about many things. Gold was the least of them. Stir. #neutral
    ~ Moxie += 1
- >>> sound: chime
{ alchemyPartner:
- "jory": With Jory stirring and shouting, your tincture turns the silver of a winter morning.
- "lumo": Under Lumo's careful pouring, your tincture turns the silver of a winter morning.
- else: On your side of Nessa's chalk line, the tincture turns the silver of a winter morning.
}
Vells stops. Stares.
Vells: Adequate. #happy
~ VellsComments3 = "Called your Moonwater Tincture adequate. From Vells, a medal."
>>> hide: cauldron
-> leave("Vells") ->
-> tincture_left ->
~ clock("Afternoon")
-> candidates_duty ->
{ dutyDone:
- "skyball": The rest of the afternoon is free. Your shoes, full of the field, are not.
- "lanterns": The rest of the afternoon is free. You keep counting things. Nine hundred and one.
- else: The rest of the afternoon is free. Footnote has kept one of the letters. You let him.
}
-> open_map

// Ferrin takes the second years at dawn, before the first years are awake to watch.
=== day2_defence ===
-> go("ExerciseRoom", 0) ->
{ mirrorWay:
- "help":
    The exercise room has been cleared. Something near the ceiling crackles.
    You are still saying I believe in this school under your breath. It's catching.
- "joke":
    The exercise room has been cleared. Something near the ceiling crackles.
    Your nose still remembers a folded sock. You rub it. The ceiling looks smug.
- else:
    The exercise room has been cleared, and something near the ceiling crackles, softly.
    Elowen's word at the mirror is still in your head. Rival, or friend. You never caught it.
}
>>> sound: whistle
-> enter("Ferrin", "happy") ->
~ meet(Ferrin)
Ferrin: ASHCOMBE! Straight from breakfast! Best time for comets! Nobody's awake! #happy
Ferrin: Top of the class in everything except THIS! #happy #mood: angry
Ferrin: Comets! Three spells! Match them! Mind your mana! #happy
* Ozenne: Last year I hit the ceiling. Twice.
    ~ defenceWay = "ceiling"
    Ferrin: And the ceiling deserved it! Again! #happy
    Ferrin: That ceiling's been asking for it since eighteen-forty! Give it what for! #happy
    Ozenne: I was aiming at the comet. #sad #happy
    Ferrin: Aim at the ceiling this time! You'll hit the comet by accident! Works for me! #happy
    ~ Moxie += 1
* Ozenne: Is there a theory I can read first?
    ~ defenceWay = "theory"
    Ferrin: The theory is DUCK! Then aim! #happy
    Ferrin: I wrote a book once! One page! It said DUCK! The library wouldn't take it! #happy
    Ozenne: Amsel would have taken it. He'd have shelved it under poetry. #neutral #happy
    Ferrin: POETRY! Ha! I'll tell him you said so! He'll have it bound! #happy
    ~ Smarts += 1
* Ozenne: Coach, will my mother hear about this?
    ~ defenceWay = "mother"
    Ferrin: Only if you write and tell her! I never write! I can't spell comet! #happy
    Ferrin: Besides, what happens in my gym stays in my gym! Except the bruises! #happy
    Ozenne: Then I'll keep the bruises quiet too. #neutral #happy
    Ferrin: THAT'S the spirit! A secret bruise is the best kind! #happy
    ~ Moxie += 1
    ~ FerrinReputation += 1
- >>> sound: spell
Ferrin: Wand up, sprout! Here they come! #surprised
>>> playminigame: hexblast
The last comet fizzles out against the ceiling.
{ defenceWay:
- "ceiling": The air smells of struck matches. The ceiling, for once, has escaped. Your hair has not.
- "theory": The air smells of struck matches. The theory was DUCK. You ducked. Your hair is undone.
- else: The air smells of struck matches. Your hair has come undone. Your mother need never know.
}
-> enter("Ferrin", "happy") ->
-> hexblast_verdict ->
~ Fitness += 1
~ Skills += 1
~ FerrinReputation += 1
~ ferrinevent += 1
-> after_defence ->
-> leave("Ferrin") ->
->->

=== day2_dinner ===
-> go("DiningHall", 1) ->
{ dutyDone:
- "skyball": Dinner is stew. The first-years you refereed wave their spoons at you, muddily.
- "lanterns": Dinner is stew. Elowen, two tables off, is still counting something under her breath.
- else: Dinner is stew. At the staff table, Osric is reading the letter sealed with jam.
}
Half the hall is discussing the nomination, badly, behind napkins.
{ tinctureWay:
- "vial": The vial of tincture is still in your pocket, glowing faintly through the cloth.
- "given": The boy from the next bench salutes you with his spoon. B, he mouths. B.
- "sink": The sink in the lecture hall, they say, is still humming. Nobody knows why. You do.
}
-> last_nights_seat ->
{
- quenbyevent >= 2:
    -> enter("Quenby", "sad") ->
    Quenby limps past and drops into the seat beside you with a grunt.
    Quenby: Sprained. Don't say anything nice, I'll cry into the stew. #sad
    Ozenne: I wasn't going to. I was going to steal your bread. #neutral #happy
    Quenby: ...Thanks. That's weirdly helpful. #happy
    Quenby: Everyone else keeps bringing me soup. I'm not ill. I'm furious. Different food. #angry
    -> leave("Quenby") ->
- lumoevent >= 2:
    -> enter("Lumo", "happy") ->
    Lumo sits across from you with a moth on each shoulder, like epaulettes.
    Lumo: Duchess brought a friend. He's called The Admiral. #happy
    Ozenne: He has a very commanding wingspan. #neutral #happy
    Lumo: He was in the navy. Moth navy. He doesn't talk about it. #neutral
    -> leave("Lumo") ->
}
{ nessaevent == 2:
    -> enter("Nessa", "neutral") ->
    Nessa: Right. I need a flux formula for a spring. Yours were always best. #neutral
    Nessa: Library tonight. Don't make me ask twice. Or set anything on fire. #neutral
    She walks off before you can answer. She comes back for her spoon. She walks off again.
    ~ nessaevent += 1
    ~ NessaReputation += 1
    -> leave("Nessa") ->
}
-> enter("Tavish", "happy") ->
~ temp newToTavish = not (Acquaintances ? Tavish)
{ newToTavish:
    ~ meet(Tavish)
}
{
- firstSeat == "tavish":
    Tavish: Ashcombe. My best pupil. Worst at sleeves. I bet you a biscuit I can make you laugh. #happy #mood: neutral
- newToTavish:
    Tavish: Tavish. Cards, mostly. You're the Ashcombe. I bet you a biscuit I can make you laugh. #happy #mood: neutral
- else:
    Tavish: Ashcombe. I bet you a biscuit I can make you laugh before pudding. #happy #mood: neutral
}
* Ozenne: You may try. Others have failed. Generations of them.
    ~ tavishBet = "laugh"
    Tavish tells a story about a goose, a bishop and a borrowed rowing boat.
    The goose is the hero. The bishop is the villain. The boat, it turns out, was the goose's.
    >>> sound: laugh
    You laugh. Out loud. In public. Your mother, somewhere, feels a chill.
    Tavish: That's one biscuit. I'll frame it. #happy
    Half the hall has turned to stare. An Ashcombe, laughing. You don't stop.
    Ozenne: What happened to the bishop? #happy #happy
    Tavish: He took holy orders. From the goose. It's a long story. Second biscuit. #happy
    ~ TavishReputation += 2
    ~ Charm += 1
* Ozenne: I'll take that bet. I have a very serious face.
    ~ tavishBet = "serious"
    Tavish pulls faces for ten minutes. You hold firm. Just.
    He tries a goose. He tries Vells. He tries an impression of your mother.
    That one nearly gets you. You bite the inside of your cheek until the pudding comes.
    Tavish: Unbeatable. Terrifying. Marry me. Joking. Mostly. #surprised
    Tavish: One day I'll crack you, Ashcombe. I'm a patient man. I'm not, actually. #happy
    Ozenne: You owe me a biscuit. #neutral #happy
    He slides it across the table with a bow. It has been drawn on. It is a very small goose.
    ~ TavishReputation += 1
    ~ Moxie += 1
- -> leave("Tavish") ->
-> hall_whispers ->
~ clock("Evening")
{ whispers:
- "bet": The evening is yours. So, by the look of the fifth-years, is the school's gossip.
- "odds": The evening is yours. Your hair, you check once more, is not on fire.
- else: The evening is yours. The stew is, regrettably, also still with you.
}
-> open_map

=== day2_night ===
-> go("Bedroom", 1) ->
{ firstReply:
- "none": The tower room is cold. The owl is waiting with another letter, and will not be waved off.
- "reread": The tower room is cold. The owl is waiting with another letter. You still have the first.
- else: The tower room is cold. The owl is waiting, with another letter. It expects four lines.
}
>>> sound: owl
>>> show: letter
"Ozenne. The nomination. Remember who you are. Your mother."
* Burn it in the candle
    ~ letterWay = "burn"
    The cream paper curls and blackens. It smells like money.
    You open the window and let the ash go. The owl watches, deeply offended.
    The ash drifts down the tower, over the courtyard, and out towards the lake.
    You wait to feel terrible. You feel, mostly, warm. The candle was quite close.
    ~ Moxie += 2
* Write back, politely, and say nothing at all
    Ozenne: Dear Mother. The weather is fine. I remember who I am. Mostly. #neutral
    You look at the word mostly for a long time. Then you leave it in. Let her find it.
    The owl takes the letter in its beak with a look that says it will not be reading it.
    ~ letterBack = "polite"
    ~ letterWay = "polite"
    ~ Charm += 1
* Write back and tell her the truth (Moxie 3)
    -> letter_truth
* Fold it into your journal
    ~ letterWay = "fold"
    -> open_page("Elowen") ->
    You tuck it behind the page where you wrote about Elowen. You don't know why.
    Perhaps because Elowen is the only person in the school who wants the same thing.
    Or wants it for herself, which is different, and which you envy more than you can say.
    -> close_page ->
    ~ Smarts += 1
- -> after_letter

= letter_truth
{ Moxie >= 3:
    Ozenne: Dear Mother. I don't know if I want it. I'm finding out. Love, Ozenne. #neutral
    You read it twice. It is the shortest letter an Ashcombe has ever sent. You seal it.
    ~ letterBack = "truth"
    ~ letterWay = "truth"
    ~ Moxie += 1
- else:
    You write Dear Mother, and I don't know, and then you cross out I don't know.
    In the end it says the weather is fine. It always says the weather is fine.
    ~ letterBack = "polite"
    ~ letterWay = "weather"
}
-> after_letter

= after_letter
>>> hide: letter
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
-> duty_remembered ->
{ whispers:
- "bet":
    A note comes under the door in fifth-year handwriting. Your bet stands. Four to one.
    Somebody has added, in a different hand, WE'VE ALL PUT A COIN ON ELOWEN NOW. THANKS.
- "odds":
    Under the door comes a folded note. It's from Tavish. It says YOUR HAIR WAS FINE.
    Underneath, smaller, it says THE OTHER THING TOO. You don't know which other thing.
- "ignore":
    Nobody slips anything under the door. The pudding, you think, was the right call.
}
-> day_two_pages ->
{ nightOne:
- "honest":
    Last night Elowen asked what you want. Tonight you have a list. Cake. Gliders.
    You say it to the dark, very quietly. From the other bed comes a sleepy, Good list.
- "ashcombe":
    Last night you told Elowen that wanting doesn't come into it. It came into it all day.
    You lie awake composing an apology to her. In the morning you'll say it. Probably.
- "slipped":
    You think of the tower garden, the moth on your hand, the hundred and four steps.
    Elowen's bed creaks. She doesn't ask again where you went. You're grateful, and sorry.
}
You fall asleep counting lanterns you haven't lit yet.
-> next_day ->
-> day3_morning

// =================================================================== Day 3

=== day3_morning ===
>>> sound: owl
Lantern Night. The whole tower smells of candle wax and nerves.
{ letterWay:
- "burn": There is still a smudge of ash on the windowsill. The owl sits well away from it.
- "polite": The owl's perch is empty. Your polite letter is halfway home by now, saying nothing.
- "truth": The owl's perch is empty. Over the hills, a very short and very honest letter flies south.
- "weather": The owl's perch is empty. The weather is fine, says the letter it carries. It isn't.
- "fold": Your journal lies on the pillow, fat with a letter that went nowhere. You leave it there.
}
-> enter("Elowen", "neutral") ->
{ mirrorWay:
- "help":
    Elowen is dressed and badged, sitting on her made bed, mouthing at the wall.
    You catch the words I believe in this school. She has kept your line. She sees you see.
- "joke":
    Elowen is dressed and badged, on her made bed, with every sock in the room beside her.
    Elowen: Confiscated. All of them. Nobody is throwing anything today. Including me. #angry
- else:
    Elowen is dressed, badged and sitting on her made bed, staring at nothing.
    She glances at you once, as if wondering how much you heard at the mirror yesterday.
}
{ mouseWay == "hatbox":
    The hatbox on your shelf rustles. Elowen looks at it, and at you. She decides not to ask.
}
Elowen: Whatever Osric decides tonight. No hard feelings. I'm saying it now. #neutral
Elowen: Because later I might not mean it. #sad
+ Ozenne: No hard feelings. I mean it now, and I'll mean it later.
    ~ noHardWay = "mean"
    Elowen: ...Right. Good. Thank you. #happy
    Elowen: I practised saying it in the mirror. You weren't meant to say it back. #surprised
    Elowen: Now I don't know what to do with my face. It's doing something. Is it smiling? #surprised
    Ozenne: A little. It suits you. Don't tell the rules. #happy #happy
    ~ ElowenReputation += 1
+ Ozenne: Noted. I'll save my hard feelings for my mother.
    ~ noHardWay = "mother"
    Elowen: That's fair. She does sound like a lot. #surprised
    Elowen: My mum sent me a cake. It says GOOD LUCK in icing. And ELEANOR. Not my name. #happy
    Elowen: Eleanor is my cousin. She's running for nothing. She just gets cakes. #neutral
    Ozenne: Can I have a slice of Eleanor? #neutral #happy
    Elowen: ...Yes. Take the bit with the first E. It's the thickest. #happy
    ~ Moxie += 1
- -> leave("Elowen") ->
-> candidates_interview ->
-> go("DiningHall", 0) ->
{ noticeWay:
- "turn": Breakfast is nearly over when you come in, side by side with Elowen and rule nine.
- "tilt": Breakfast is nearly over. Elowen comes in beside you, still hiccuping now and then.
- else: Breakfast is nearly over. You come in alone, and Elowen a minute after, out of breath.
}
Somebody has saved you a slice of toast, cold and perfect.
{ dinnerSeat:
- "jory": It has a face drawn on it in jam. The face is yours. Jory waves from the far end.
- "lumo": There is a moth asleep on the crust, and a note under the plate in tiny green writing.
- "team": It has been cut into the shape of a skyball hoop. The team look innocent.
- else: It is exactly square to the edge of the plate. You know only one person who does that.
}
-> enter("Elowen", "neutral") ->
{ noticeWay:
- "turn": Elowen sits down opposite with her own cold toast. Her ears are still a little pink.
- "tilt": Elowen sits down opposite with her own cold toast, and tilts it, and catches herself.
- else: Elowen sits down opposite with her own cold toast. She doesn't look at you.
}
Elowen: What did he ask you? The second question. I said I'd change the bell. #neutral
-> interview_compare ->
-> leave("Elowen") ->
{ joryTutored:
    -> jory_thanks ->
- else:
    { alchemyPartner:
    - "lumo": On the next table a moth sits on a cold teapot, as if keeping it warm for someone.
    - "nessa": Nessa, passing with a plate, leaves a twist of salt beside yours. She doesn't stop.
    }
}
{ changeWay == "workshop":
    -> tell_nessa ->
}
>>> sound: owl
{ letterWay:
- "burn":
    The owl swoops down among the toast racks, singed of temper. A third letter, unasked.
    "I have had no reply. I shall watch the lanterns from the carriage on the hill. Mother."
- "polite":
    The owl swoops down among the toast racks. A third letter. The shortest yet.
    "Mostly? I shall watch the lanterns from the carriage on the hill. Mother."
- "weather":
    The owl swoops down among the toast racks. A third letter. The shortest yet.
    "Glad of the weather. I shall watch the lanterns from the carriage on the hill. Mother."
- "truth":
    The owl swoops down among the toast racks. It must have flown all night. A third letter.
    "Then find out. I shall come down to the grounds tonight to hear what you decide. Mother."
- else:
    The owl swoops down among the toast racks. A third letter, the second still unanswered.
    "No reply, so I assume you remember. I shall watch from the carriage on the hill. Mother."
}
+ Ozenne: She came. Of course she came.
    You fold the letter very small, until it is almost nothing.
    You think of her carriage on the hill, the lamps lit, the driver told to wait.
    She has never once come to see a lantern. She has come to see a result.
    { firstReply == "none":
        She will mention the owl you sent back empty. She will mention it in front of people.
    - else:
        You wonder whether she will stay in the carriage, or walk down, or simply send word.
    }
    ~ Moxie += 1
+ Ozenne: Then she'll see something worth watching.
    You put the letter in your pocket, next to your heart, which is unhelpfully loud.
    Whatever you do tonight, you decide, you will do it so that she has to look.
    Not the Ashcombe way. Your way. You don't know yet what that is. You have until dinner.
    { firstReply == "reread":
        You take out her first letter too, the one with the dark ink on Mother. Two, now.
    }
    ~ Charm += 1
- -> festival_dress ->
~ clock("Afternoon")
{ festivalDress:
- "gown":
    The last free afternoon. The blue gown waits on its hanger, one button undone.
- "hat":
    The last free afternoon. You water the daisies on Elowen's hat, as promised. Twice.
- else:
    The last free afternoon. Your coat's loose button swings as you go down the stair.
}
The store has opened, and Osric's door is ajar.
-> open_map

// Instead of lessons, the two candidates see the headmaster on the last morning.
=== candidates_interview ===
-> go("TeacherOffice", 1) ->
The staff office smells of pipe smoke and very old paper. Elowen has gone in first.
{ noHardWay:
- "mean":
    She comes out pale and upright. On her way past she squeezes your arm, once, like a rule.
- else:
    She comes out pale and upright, and says, without stopping, There's cake after. Eleanor's.
}
Your turn.
{ dutyDone:
- "post": The letters you sorted are still on the desk, by owl. Your mother's is at the bottom.
- "lanterns": Elowen smells faintly of paper lanterns. So, you realise, do you.
- "skyball": There is still mud on your shoes from the field. You tuck them under the chair.
}
>>> show: report
-> enter("Osric", "neutral") ->
Osric: Sit, Ozenne. Two questions. I ask every candidate the same two. #neutral
{ dutyDone == "post":
    Osric: Footnote is asleep on the bookcase, sleeping off the Board's letter. He has opinions. #happy
- else:
    Osric: Footnote is asleep on the bookcase. Try not to wake him. He has opinions. #happy
}
Quiz: What is a head prefect for?
* To keep the rules
    Osric: Elowen said the same. Word for word, very nearly. The rules are glad of you both. #neutral
    Osric: Though she then spent four minutes on which rules. You spent none. Interesting. #neutral
    Ozenne: Is that good? #surprised #neutral
    Osric: It is interesting. I am too old to know the difference before tea. #happy
    ~ Smarts += 1
* To look after the people the rules forget
    Osric: Hm. Yes. That is the answer I hoped somebody would give. #happy
    Osric: Which people, Ozenne? Quickly, without thinking. #neutral
    Ozenne: The ones who sit at the back. And the ones who sit alone at the front. #neutral #happy
    Footnote opens an eye on the bookcase and makes a low, approving click.
    ~ OsricReputation += 1
    ~ Charm += 1
* To make one's family proud
    Osric: That is what a family is for, I think, not a prefect. But thank you for honesty. #sad
    Osric: Your mother gave that answer too. In this chair. I gave her the badge. #neutral
    Osric: I have wondered since whether I did her a kindness. I still do not know. #sad
    You look at the chair. It is very hard and very old. It has held a great many Ashcombes.
    ~ Moxie += 1
- Osric: The second question. If the badge were yours, what would you change first? #neutral
-> interview_change ->
{ changeWay:
- "curfew": Osric: Thank you. I will decide tonight, by the first lantern. Well after ten. #happy
- "listen": Osric: Thank you. I will decide tonight, by the first lantern. I shall listen first. #neutral
- else: Osric: Thank you. I will decide tonight, by the first lantern. Nessa need not know yet. #neutral
}
>>> hide: report
-> leave("Osric") ->
Outside, Elowen is pretending to read the noticeboard. She is reading it upside down.
* Turn the notice the right way up for her, without a word
    ~ noticeWay = "turn"
    You reach past her and turn it round. It is the lantern rules. All forty. She wrote them.
    She goes scarlet. Then she says, very quietly, that rule nine was Jory's fault.
    You walk down to breakfast side by side, not talking, which is nearly the same as talking.
* Stand beside her and read it upside down too
    ~ noticeWay = "tilt"
    You tilt your head. She tilts hers further. Neither of you reads a single word.
    A first-year comes past, looks at you both, tilts her head too, and walks into a pillar.
    Elowen laughs, once, like a hiccup. You walk down to breakfast with it still in your ears.
* Leave her be, and go on down ahead of her
    ~ noticeWay = "ahead"
    You go down alone. It seems kinder. Behind you, you hear her turn the notice round.
    Halfway down the stairs she catches you up, out of breath, pretending she wasn't hurrying.
- ->->

= interview_change
+ Ozenne: The curfew. Ten is early for anyone who likes the stars.
    ~ changeWay = "curfew"
    Osric: Amsel will be delighted. Elowen will need a lie down. #happy
    Osric: I should tell you the curfew was set in the year a first-year fell off the roof. #neutral
    Osric: He lived. He became a bishop. I have never been sure it was the fall. #happy
    { curfewBreaks >= 1:
        Osric: I gather you have tested the question yourself. I won't ask how. #neutral
    }
    ~ Moxie += 1
+ Ozenne: Nothing, at first. I'd listen for a term.
    ~ changeWay = "listen"
    Osric: A rare answer. Most candidates arrive with a list. Your mother sent me hers. #happy
    Osric: It had forty points. The fortieth was to listen. She had crossed it out. #neutral
    You look at your hands. They are your mother's hands. You had never noticed before.
    ~ OsricReputation += 1
+ Ozenne: I'd give the workshop back to Nessa. Properly. No owls, no committees.
    ~ changeWay = "workshop"
    Osric: She already has it. But she would like to hear that someone noticed. #happy
    Osric: Tell her yourself, perhaps. Not with an owl. With your mouth. It's quicker. #happy
    ~ NessaReputation += 1
- ->->

// On the way out of dinner, the younger students want to know.
=== first_years_ask ===
{ dinnerSeat:
- "elowen": On the way out, Elowen is stopped by a teacher. Two first-years seize their chance.
- "jory": On the way out, Jory is still waving his napkin at you. Past him, two first-years wait.
- "lumo": On the way out, Duchess flutters off Lumo's sleeve. Behind her, two first-years wait.
- else: On the way out, the skyball team thunders off. Behind them, two first-years wait.
}
They are holding hands for courage, and they have blocked the stairs.
The smaller one asks if it's true. If you're really going to be head prefect.
* Ozenne: Nothing is decided. The headmaster will choose on Lantern Night.
    ~ firstYearsWay = "decided"
    They look at each other. That was clearly not the answer they had practised for.
    The bigger one asks if you'll let them keep the rec room open late. You say you'll see.
    They run off whispering. You suspect you've just made a campaign promise.
    ~ Smarts += 1
* Ozenne: Would you like me to be?
    ~ firstYearsWay = "want"
    The smaller one thinks very hard. Then she says Elowen lets them borrow her hat.
    The bigger one says you have nicer writing. They argue about it all the way upstairs.
    You stand on the step for a moment, oddly pleased to have been argued about.
    ~ Charm += 1
* Ozenne: Ask Elowen. She knows more about it than I do.
    ~ firstYearsWay = "elowen"
    They look at you as if you've said something shocking. Perhaps you have.
    Then they thank you, very formally, and bow, and go to find Elowen.
    Somewhere upstairs, a minute later, you hear her say, She said WHAT?
    ~ ElowenReputation += 1
- ->->

// Her mother's first letter of term, before lessons.
=== first_letter ===
{ elowenMorning:
- "owl": The owl, full of Elowen's toast, is still on the sill, waiting for a reply.
- "iron": The owl is still on the sill, waiting for a reply. It watches Elowen iron, appalled.
- else: The owl is still on the sill, waiting for a reply. It has been trained to wait, like you.
}
* Write back at once, as you always do
    Dear Mother. I shall. I shall. I am. Your daughter. Four lines. Always four lines.
    The owl takes it and leaves without looking back. It knows the way better than you do.
    You watch it go until it is a speck over the lake, carrying four lines and no news.
    Last year you wrote the same four lines every week. She never once wrote back about them.
    ~ Smarts += 1
    ~ firstReply = "dutiful"
* Send the owl away with nothing
    You open the window and wave. The owl stares at you for a long moment, scandalised.
    Then it goes. It will tell her. Owls always tell. You mind less than usual.
    You sit on the bed with the window open and your heart going like a drum.
    It is the first letter of hers you have ever left unanswered. The sky does not fall in.
    ~ Moxie += 1
    ~ firstReply = "none"
* Read the letter again, slowly, looking for anything else
    There is nothing else. There never is. Just the three instructions and the star seal.
    But the ink on the last word, Mother, is darker, as if the pen had stopped there to think.
    You put it in your journal. You don't know why. It isn't a sentimental letter.
    Perhaps she paused to write something else. Perhaps she paused because the pen was dry.
    You will never know, and she would never say. Ashcombes are not a family for footnotes.
    ~ Charm += 1
    ~ firstReply = "reread"
- ->->

// The hall talks about the nomination behind its napkins.
=== hall_whispers ===
{ tavishBet:
- "laugh":
    Two tables away, the fifth-years are taking bets. Elowen, two to one. You, evens.
    Your laugh shortened the odds. An Ashcombe laughing is worth a coin to somebody.
- else:
    Two tables away, the fifth-years are openly taking bets. Elowen, two to one. You, evens.
    Your straight face held against Tavish, they say. Somebody bets it holds tomorrow too.
}
* Go over and place a bet on Elowen
    ~ whispers = "bet"
    The fifth-years fall silent as you put down a coin. On Elowen. To win.
    Nobody knows what to say. Somebody writes it down. By breakfast, the whole school knows.
    ~ ElowenReputation += 1
    ~ Moxie += 1
* Ignore them with great dignity
    ~ whispers = "ignore"
    You eat your pudding as if bets, fifth-years and the very concept of odds did not exist.
    It is a skill you learned at eight, at your grandmother's table. It has never failed you.
    It is also, you notice, very lonely. The pudding doesn't help. It's good pudding, though.
* Ask Tavish what the real odds are
    ~ whispers = "odds"
    Tavish, from across the hall, holds up two fingers, then one, then shrugs enormously.
    Then he mouths something. It might be YOU'LL WIN. It might be YOUR HAIR'S ON FIRE.
    You check your hair. It isn't. You decide to take the first one.
    ~ TavishReputation += 1
- ->->

// What Ozenne does with the end of the lesson.
=== after_defence ===
Ferrin: Right! Nets away, wands away, faces away from the ceiling! #happy
* Ask Ferrin what you do wrong
    ~ afterDefence = "ask"
    Ferrin: Wrong? Nothing! You think first. Comets don't wait for thinking! #happy
    Ferrin: Your mother was the same. Top of everything. Couldn't hit a comet with a barn. #happy
    Ozenne: You taught my mother? #surprised #happy
    Ferrin: Taught her to duck! She never learned! Brilliant woman. Terrible at ducking. #happy
    You have never once imagined your mother ducking. You find you can't stop.
    ~ FerrinReputation += 1
    ~ Moxie += 1
* Practise alone until you hit the chalk mark (Skills 4)
    ~ afterDefence = "practise"
    { Skills >= 4:
        On the third try the spell hits the mark dead centre. Frost blooms across the wall.
        Ferrin: ASHCOMBE! You stopped aiming and just DID it! I saw! Everyone saw! #surprised
        Only Ferrin saw, and the wall. It is, somehow, better that way.
        ~ Skills += 1
    - else:
        You try eleven times. The chalk mark is unharmed. The ceiling is, once again, not.
        Ferrin: Tomorrow! The mark will still be there! That's the thing about marks! #happy
    }
* Leave before anyone can talk to you about the nomination
    ~ afterDefence = "leave"
    You slip out of the side door and along the cloister, where nobody goes.
    Two first-years are whispering about you by the well. Ashcombe this, Elowen that.
    One of them says she'd vote for whoever lets them keep the rec room open late.
    You file this away. You are, after all, an Ashcombe. You file everything away.
    ~ Smarts += 1
- ->->

// The two candidates compare answers over breakfast.
=== interview_compare ===
* Ozenne: The same. I said something clever. I can't remember what.
    Elowen: You always say something clever. It's very tiring. For the rest of us. #angry
    Elowen: ...That came out wrong. I meant it as a compliment. Mostly. #sad
    You pass her the marmalade. It's the closest either of you can get to an apology.
* Ozenne: Why the bell, Elowen?
    Elowen: It rings four minutes fast. Nobody's ever noticed. I notice every morning. #neutral
    Elowen: Four minutes a day is a whole day a year. Stolen. By a bell. #angry
    Ozenne: That's the most passionate thing I've ever heard anyone say about a bell. #happy #surprised
    Elowen: Thank you. I think. #surprised
    ~ ElowenReputation += 1
* Ozenne: I'm not allowed to say. And neither are you, technically.
    Elowen: Technically. Rule thirty. You've read the rules? #surprised
    Ozenne: Twice. My mother sent me an annotated copy. #neutral #neutral
    Elowen: Annotated? By hand? ...Can I borrow it? #surprised
    ~ Smarts += 1
- ->->

=== jory_thanks ===
-> enter("Jory", "happy") ->
Jory: Ozenne! There you are! Vells marked our test! I got a B! A B! B for BRILLIANT! #happy
Ozenne: B for barely, I think. But well done, Jory. Truly. #happy #happy
Jory: I'm voting for you. I know it's not a vote. I'm voting anyway. #happy
~ JoryReputation += 1
~ JoryComments3 = "Got a B in Alchemy with your help. Told everyone."
-> leave("Jory") ->
->->

=== day3_nomination ===
-> speech_prep ->
-> go("DiningHall", 1) ->
{ speechPrep:
- "library": You come down from the library with ink on your fingers and three pages fewer.
- "courtyard": You come in from the courtyard with a coin in your fist and Tavish's yawn in your ears.
- "owl": You come down from the tower with one hoot of approval, which is more than most get.
- else: You come down from the tower with nothing in your hands at all. It feels very light.
}
{ dutyDone == "lanterns":
    The dining hall is hung with paper lanterns. You counted these. Nobody is eating much.
- else:
    The dining hall is hung with paper lanterns. Nobody is eating much.
}
-> enter("Osric", "neutral") ->
>>> sound: gong
Osric: Before the lanterns, the nomination. Each candidate may speak. #neutral
-> enter("Elowen", "sad") ->
{ mirrorWay:
- "help":
    Elowen: Fellow students. I believe in this school. #sad #mood: surprised
    She glances at you, quickly, as if checking the line is still allowed. You nod.
    Elowen: It taught me to be early. It taught me that somebody has to count. #neutral
    Elowen: I'm not from an old family. I just care. Too much. That's all. Thank you. #happy
- "joke":
    Elowen: I believe in rules. Somebody laughed at that yesterday. In our room. #sad #mood: sad
    Elowen: I still believe in them. Rules are how you look after people you haven't met. #neutral
    Elowen: I'm not from an old family. I just care. Too much. Thank you. #sad
- else:
    Elowen: I'm not from an old family. I just care. Too much. About rules. #sad #mood: sad
    Elowen: And about this school. That's all. Thank you. #sad
}
{ dutyDone == "lanterns":
    As she sits, she touches the lantern on the table, the way you touch a thing you counted.
}
-> leave("Elowen") ->
Osric: Ozenne. #neutral
{ dinnerSeat:
- "elowen":
    Every face turns to you, as they did two nights ago, when you sat with Elowen.
    Tonight she is three seats away, and the gap feels narrower than it did.
- "jory":
    Every face turns to you, as they did two nights ago over Jory's potato tower.
    Jory gives you a thumbs up so large it knocks over the salt.
- "lumo":
    Every face turns to you, as they did two nights ago. Only Lumo is looking at a moth.
    It is, you realise, the most restful face in the room. You look at the moth too.
- else:
    Every face turns to you, as they did two nights ago. The skyball team bangs the table.
    Quenby shouts POSH, once, like a war cry. Elowen winces. You find you are steadier.
}
{ speechPrep:
- "library": Your pages are in your pocket. Three crossed out. You leave them there.
- "courtyard": Tavish's coin is in your fist. Your own coin. It's warm. You hold on.
- "owl": You think of the owl, hooting once at the one true thing. You look for it.
- "none": You have no paper. You have cake, and gliders, and a bell. You stand up.
}
{ curfewBreaks >= 1:
    Elowen could mention the tower garden after curfew. She looks at her shoes instead.
}
* Ozenne: I'm an Ashcombe. I was raised for this. I'll do it well. (Smarts + Charm 9)
    ~ nomination = "claim"
    You tell them about the Ashcombe Accord, the owls, and three hundred years of prefects.
    You tell them you will be punctual, and fair, and that you have never once failed an exam.
    It is all true. It sounds, even to you, like a list your mother wrote.
    Halfway through, you catch Jory's eye. He is nodding very hard, like a man at a sermon.
    You tell them about the Accord's quill, the one the owls gave as a joke. Someone laughs.
    The laugh is the only part of the speech that feels like yours. You hold on to it.
    { Smarts + Charm >= 8:
        It is a very good speech. Even Elowen claps. Slowly, then properly.
        ~ OsricReputation += 1
    - else:
        It is a correct speech. People clap correctly.
    }
* Ozenne: I withdraw. Elowen wants it more, and she'd be better.
    ~ nomination = "withdraw"
    Ozenne: She irons her badge at dawn. She knows every first-year's name. I know their surnames. #neutral
    Ozenne: A school needs someone who counts. I'd rather be counted. Thank you. #neutral
    You sit down. Your knees are shaking under the table, which nobody can see.
    >>> sound: gasp
    The hall gasps. Elowen stares at you like you've grown a second head.
    Then she stands, as if to say something, and sits down again. Her ears have gone pink.
    At the staff table, Osric writes one word on his napkin and folds it very small.
    You will never know the word. You find, astonishingly, that you don't need to.
    ~ ElowenReputation += 3
    ~ Charm += 1
* {toldOsric == "want"} Ozenne: I want this. Not for my family. For the school, and for me.
    ~ nomination = "claim"
    ~ toldOsric = "said"
    The hall is quiet. You say it anyway, in your own words. Osric nods, very slightly.
    Ozenne: I want to keep the rec room open late. I want the first-years to know my name. #neutral #happy
    Ozenne: And I want to stop being surprised that I want things. Thank you. #happy #happy
    Nobody claps at first. Then Elowen does, once, very precisely, like a full stop.
    ~ OsricReputation += 1
* Ozenne: Honestly? My mother wants this. I haven't decided what I want.
    ~ nomination = "truth"
    Ozenne: I've been told what I want since I was seven. This week I'm finding out for myself. #sad
    Ozenne: So far it's cake, and a glider that flies, and for people to stop looking at me like this. #neutral
    Somebody laughs. Then somebody else. It isn't cruel. It's the sound of a hall relaxing.
    Silence. Then, from the back, Jory starts clapping. Then everyone does.
    Ozenne: I don't know if I'd be a good head prefect. I know I'd be an honest one. #sad #happy
    You sit down. Your face is hot, and your hands are cold, and nothing bad has happened.
    >>> sound: applause
    ~ Moxie += 2
    { Acquaintances ? Jory:
        ~ JoryReputation += 1
    }
* {firstYearsWay == "decided" || afterDefence == "leave"} Ozenne: I know what the first-years want. The rec room, open late. (Charm 4)
    -> rec_room_promise ->
- { nomination:
- "withdraw": Osric: Thank you both. Even, perhaps especially, the one who sat down. #happy
- "truth": Osric: Thank you both. Honesty is rarer at this table than gravy. #happy
- else: Osric: Thank you both. I will decide by the first lantern. #happy
}
-> leave("Osric") ->
-> after_speeches ->
-> lantern_making ->
~ clock("Evening")
{ afterSpeech:
- "elowen": There is one hour left before the lanterns. Elowen's bowl is empty. The school is yours.
- "jory": There is one hour left before the lanterns. Jory's spoon is still up. The school is yours.
- else: There is one hour left before the lanterns, and the school is yours.
}
-> open_map

// =================================================================== Lantern Night

=== lantern_night ===
-> go("FestivalGrounds", 1) ->
{ nomination:
- "withdraw":
    The festival grounds glow. Lanterns sway on strings between the tents.
    People you have never spoken to nod to you on the path. The girl who sat down.
- "truth":
    The festival grounds glow. Lanterns sway on strings between the tents.
    A fifth-year you have never met hands you a slice of cake as you pass. For the speech.
- else:
    The festival grounds glow. Lanterns sway on strings between the tents.
    People look at you on the path, and then at Elowen, and then at the staff tent. Waiting.
}
>>> show: skylanterns
-> enter("Osric", "happy") ->
{ festivalDress:
- "gown": Heads turn as you come down the hill in Ashcombe blue. You let them. It is only a dress.
- "hat": Elowen's flowered hat sits a little crooked on you. Three people ask where you got it.
- "uniform": In your school coat you could be anybody. For a moment, crossing the grass, you are.
}
Osric: Students. Before we light. Next year's head prefect is... #neutral
{ nomination:
- "claim":
    { (Smarts + Charm >= 9 || toldOsric == "said" || recPromise == 2) && OsricReputation >= 2:
        Osric: Ozenne Ashcombe. #happy #mood: surprised
        { recPromise == 2:
            Osric: The first-years were most persuasive. So, I'm told, was the rec room. #happy
        }
        ~ nomination = "won"
    - else:
        Osric: Elowen. By a feather. #happy
        { recPromise >= 1:
            Osric: And the rec room stays open till eleven. Somebody promised. I was listening. #neutral
        }
    }
- else:
    Osric: Elowen. #happy
}
-> nomination_told ->
{ afterSpeech:
- "elowen": Elowen's pudding bowl was empty in the end. You saw. So did she.
- "jory": Jory's spoon flag is still up, somewhere at the back. It has a lantern tied to it now.
- "cloister": The moth from the cloister pillar is circling the lanterns, close, but not too close.
}
Osric: Now. Light your lanterns. Think of someone. Then let go. #neutral
-> leave("Osric") ->
-> mother ->
{ tinctureWay == "vial":
    -> vial_promise ->
}
{ boughtLantern:
    -> write_wish ->
}
-> on_the_hill ->
-> choose_partner

// How the hall takes the headmaster's word.
=== nomination_told ===
{ nomination:
- "won":
    { recPromise == 2:
        The first-years' table is up on its benches, chanting ELEVEN, ELEVEN, like a spell.
    }
    The applause starts at the back, with Jory, and rolls forward like weather.
    Elowen is clapping too. Properly. Her badge catches the light.
    She leans over under the noise and says you'll be good. She says it like a rule.
- "withdraw":
    Elowen goes pink to the ears. She looks at you. You nod. It was never a trick.
    She mouths thank you. Then, because she is Elowen, she mouths it again, more neatly.
- "truth":
    Elowen looks at you as if to ask whether that's all right. You find that it is.
    You have told two hundred people you don't know what you want. You are still standing.
- else:
    You keep your face very still. An Ashcombe loses gracefully, or not at all.
    The strange thing is how little it hurts, now that it's happened.
    Elowen, badge shining, looks at you across the grass. Neither of you quite smiles.
    Then you both do, at the same moment, which is worse, and better.
}
->->

// Ozenne's mother on Lantern Night, as the letters left things.
=== mother ===
{ letterBack == "truth":
    A tall woman in a grey travelling cloak is coming down the hill, through the crowd.
    People step aside without knowing why. Your mother has that effect on crowds.
    She stops in front of you. She looks at you for a long time.
    { festivalDress:
    - "gown": She sees the blue gown, and the top button undone. Her mouth does something. Not a frown.
    - "hat": She sees the flowered hat. She asks whose it is. You tell her. She says, Hm. Well.
    - else: She sees the school coat, and the loose button. She reaches out and leaves it loose.
    }
    { nomination == "won":
        She says, Well done. Then, more quietly, Did you want it? You say yes. It's true.
    - else:
        She says, So. You found out. You say you did. She says, Good. She means it. Nearly.
    }
    { portraitWay == "look":
        You tell her you saw her portrait, and that she liked the view. She looks at the lake.
        She says she did. She says nobody had asked her about the view in thirty years.
    }
    Then she goes to stand by the tents, to watch, like anybody's mother.
- else:
    On the hill, a carriage lamp burns, steady as a warning. Your mother is watching.
    { firstReply == "none":
        She will have the owl's report by now. An owl sent home empty. She will have views.
    }
    { nomination == "won":
        She will have heard by now. Owls are fast. She will call it expected.
    - else:
        She will have heard by now. The lamp does not flicker. Neither do you.
    }
}
->->

// The name painted on the lantern leads: that person's ending when the bond
// will bear it; otherwise the name gets its moment, and Ozenne's own ending
// follows with that name still on the lantern.
=== choose_partner ===
{ lanternFor:
- "Lumo":   { LumoReputation >= 2 && lumoevent >= 4:
                -> lumo_ending
            }
- "Nessa":  { NessaReputation >= 2 && nessaevent >= 4:
                -> nessa_ending
            }
- "Quenby": { QuenbyReputation >= 2 && fieldStep >= 1:
                -> quenby_ending
            }
- "Tavish": { TavishReputation >= 2 && tavishevent >= 1:
                -> tavish_ending
            }
- "Elowen": { ElowenReputation >= 2:
                -> elowen_ending
            }
- "home":   { nomination == "won":
                -> prefect_ending
            }
            -> ashcombe_ending
- "self":   -> free_ending
}
-> unanswered

// The painted name did not find its person tonight.
=== unanswered ===
{ lanternFor:
- "Lumo":
    You look for Lumo. The tower door is shut, a moth asleep on the latch.
    You never climbed up there together. Perhaps it's a door you'll knock on next year.
- "Nessa":
    Nessa is at her launching rail, surrounded by springs, and does not look your way.
    { toldNessa:
        You told her about the workshop, with your mouth. It was a start. It isn't a glider.
    - else:
        You set fire to her wing once. A name on a lantern doesn't mend that in one night.
    }
- "Quenby":
    Quenby is in the middle of the skyball team, being carried about like a trophy.
    She waves, once, over their heads. Then the shouting swallows her.
- "Tavish":
    Tavish is by the tents, making a lantern vanish for a crowd of first-years.
    When it reappears, he has gone with it. You keep the name anyway.
- else:
    Elowen is busy counting the lanterns, lips moving, and doesn't see yours.
}
You hold the lantern with {lanternFor}'s name on it a little longer. It doesn't mind.
{
- nomination == "won":
    -> prefect_ending
- Moxie >= 6 || letterBack == "truth":
    -> free_ending
}
-> ashcombe_ending

=== lumo_ending ===
-> enter("Lumo", "happy") ->
Lumo: Ozenne. You painted my name. With a moth. The moth is very good. #happy
Lumo: The tower's better for launching. It's... quieter. Come? #happy
-> leave("Lumo") ->
>>> sound: footsteps
-> go("TowerGarden", 0) ->
You climb the tower stairs. For once, you don't count them.
>>> show: moonflower
>>> sound: sparkle
The moonflowers open as you reach the top, as if they'd waited for you.
-> enter("Lumo", "happy") ->
Lumo: I wrote your name on mine. Just Ozenne. No family. Is that all right? #neutral #mood: happy
* Ozenne: It's the best thing anyone has ever called me.
    Lumo: ...Oh. Good. #happy
    ~ LumoReputation += 1
* Ozenne: Then we match. Just Lumo, and just Ozenne.
    Lumo: That's all I am. Just. It's nice to have someone say it. #happy
    ~ LumoReputation += 1
- { nomination == "won":
    Lumo: Head prefect. Do you have to be strict now? With moths? #surprised
    Ozenne: Moths are exempt. I'll put it in writing. #neutral #happy
- else:
    Lumo: I'm glad you're not head prefect. Is that awful? You'd have had less time. #sad
    Ozenne: It isn't awful. I was thinking the same thing. #neutral #happy
}
Lumo: My parents never write. Yours writes too much. We could average them out. #happy
Ozenne: That's the most sensible family arrangement I've ever heard. #happy #happy
From up here the carriage lamp on the hill is only a small light among many.
The two lanterns rise together towards the Lantern Star.
-> lantern_epilogue("Lumo") ->
Lumo: Same time next year? The flowers will expect you. #happy
Lumo: Duchess wants to know if you'll come back tomorrow. She's very demanding. #happy
Ozenne: Tell her I'll be there at ten. Exactly. #neutral #happy
Lumo: She says she knows. She says you always are. #happy
-> ozenne_remembers ->
~ ending = "lumo"
For the first time in your life, you are exactly where you want to be.
-> END

=== nessa_ending ===
-> enter("Nessa", "happy") ->
Nessa: There you are. You painted my name. On a lantern. Near fire. Brave. #happy
{ toldNessa:
    Nessa: And you told me yourself, about the workshop. Nobody tells me things themselves. #neutral
}
{ springFixed:
    Nessa: The Skylark's ready. I need a second pair of hands. Yours. #happy
    Nessa: Because you fixed the spring. Don't make it weird. #neutral
- else:
    Nessa: The Skylark's ready. Nearly. The spring's a guess. A good guess. #neutral
    Nessa: I need a second pair of hands. Yours. Because you tried. Don't make it weird. #neutral
}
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
- { nomination == "won":
    Nessa: Head prefect. Can you un-ban yourself from my workshop? No. I'll do it. #happy
- else:
    Nessa: You're un-banned from the workshop. On probation. Supervised. By me. #happy
}
Ozenne: I accept your terms. I'll bring a fire bucket. #neutral #happy
Nessa: Bring two. #happy
The Skylark turns over the lake, and for a moment it is the brightest thing in the sky.
-> lantern_epilogue("Nessa") ->
{ letterBack == "truth":
    By the tents, your mother is watching the glider. She looks, for once, impressed.
}
The Skylark comes down at last on the far side of the lake, gently, in the reeds.
Nessa: We'll row out for her in the morning. You row. I'll shout numbers. #happy
Ozenne: I've never rowed. An Ashcombe is rowed. #neutral #happy
Nessa: Then tomorrow you learn. In the rain, probably. I'll bring a fire bucket. For you. #happy
-> ozenne_remembers ->
~ ending = "nessa"
High above, a clockwork bird carries both your lights further than the stars.
-> END

=== quenby_ending ===
-> enter("Quenby", "happy") ->
{
- quenbyHurt:
    Quenby: Ashcombe! Hold me up, I'm hopping. #happy
    { quenbyCoach:
        Quenby: I'm coaching from the bench next term. Your idea. It's working. #happy
    - else:
        Quenby: Captain from the bench. The team voted. I may have shouted at them. #happy
    }
- fieldStep >= 2:
    Quenby comes running across the grass on two good legs, a ribbon on her shirt.
    Quenby: Ashcombe! Captain again! You and your broken hoop. I owe you an ankle. #happy
- else:
    Quenby comes running across the grass, a ribbon on her shirt and mud to the knees.
    Quenby: Ashcombe! Captain again! You came to watch. In a scarf. Very serious scarf. #happy
}
Quenby: You painted my name. Big letters. I didn't think you did big letters. #surprised
Quenby: So. Your lantern. Is it really for me? #neutral
* Ozenne: You, obviously. Don't make me say it twice.
    Quenby: Ha! You sound like me. #happy
    ~ QuenbyReputation += 1
* Ozenne: Someone who never sits still. I'd like her to, just once.
    Quenby: ...Fine. For you. One minute. #happy
    ~ QuenbyReputation += 1
- { nomination == "won":
    Quenby: Head prefect, eh? Can you make running compulsory? #happy
    Ozenne: I can make it available. That's the most I'll promise. #neutral #happy
- else:
    Quenby: Not head prefect, then. Good. More time for skyball. #happy
    Ozenne: I have never once played skyball. #neutral #surprised
    Quenby: You will. #happy
}
>>> sound: cheer
She throws the lantern like a winning shot, and it sails clean over the tents.
Quenby: Look at that. Straight as a rule. Elowen would love it. #happy
-> lantern_epilogue("Quenby") ->
{ letterBack == "truth":
    By the tents, someone has asked your mother to join a skyball team. She declines. Nearly.
}
The team carries her round the grounds on their shoulders. She makes them carry you too.
Quenby: Ashcombe! Tomorrow! Five o'clock! The field! Bring that serious face! #happy
You'll be there at five exactly. An Ashcombe is never late. She will be. You'll wait.
Quenby: And Ashcombe? Thanks. For the lantern. For all of it. Don't make it weird. #happy
-> ozenne_remembers ->
~ ending = "quenby"
Next term you will learn to run. Badly. Happily. Next to her.
-> END

=== tavish_ending ===
-> enter("Tavish", "happy") ->
Tavish: Ashcombe. No tricks tonight. Look. Empty sleeves. #happy
Tavish: You painted my name. With a pizza card. I'll never live it down. #surprised
Tavish: I drew on mine. The valley. You, in the corner. #neutral #mood: surprised
* Ozenne: You gave me a smile this time. I didn't know I had one.
    Tavish: You keep it for the overlook. I've seen it. #happy
    ~ TavishReputation += 1
* Ozenne: Everyone's going to see this drawing, Tavish.
    Tavish: Let them. Bit late to hide it now. It's on fire. Nicely. #happy
    ~ TavishReputation += 1
- { nomination == "won":
    Tavish: Head prefect. Will you confiscate my deck? #surprised
    Ozenne: Only on weekdays. #neutral #happy
- else:
    Tavish: Not head prefect. Your mother's going to be furious. Want me to distract her? #happy
    Ozenne: With what? #neutral #surprised
    Tavish: A goose. A bishop. A borrowed rowing boat. #happy
}
The lantern rises, and his drawing glows from the inside, like a secret let out.
Tavish: My folks run a gambling boat. They'd bet against this. Against us. #neutral
Ozenne: Then they'd lose. #neutral #happy
-> lantern_epilogue("Tavish") ->
Tavish: My first honest bet. I bet you'll still like me tomorrow. #happy
Later he walks you up the hill and shows you the rest of the sketchbook, page by page.
Ozenne: You drew Elowen ironing her badge. She'll have you expelled. #neutral #happy
Tavish: She already saw it. She asked for a copy. #happy
On the last page is a drawing you haven't seen. The two of you, on the overlook bench.
Ozenne: You drew this before tonight. #surprised #surprised
Tavish: I bet on it. It was the only bet I've ever wanted to win honestly. #neutral
-> ozenne_remembers ->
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
- Elowen: First rule of being head prefect. Rule one. Are you listening? #neutral
Ozenne: I'm listening. #neutral #neutral
Elowen: Don't iron the badge. It's metal. Someone told me that once. #happy
-> leave("Elowen") ->
{ lanternFor == "home":
    ASHCOMBE is painted on your lantern in your best hand. You look at it for a long time.
    It was for your mother. It still is. But the hand that painted it was yours.
- else:
    Your lantern says {lanternFor}, painted carefully. You don't add anything to it.
    A badge is a badge. A name on a lantern is something else. You keep them apart.
}
{ letterBack == "truth":
    Your mother is standing by the tents. She nods at you, once. An Ashcombe nod.
    Then, astonishingly, she waves. Small, as if nobody should see it. You see it.
- else:
    On the hill, the carriage lamp dips, once. An Ashcombe nod, from a distance.
    Tomorrow there will be a letter. You'll write back. Maybe you'll say what you wanted.
}
>>> sound: cheer
You let the lantern go. It rises straight and sure, like a prefect's lantern should.
-> lantern_epilogue("Elowen") ->
Later, the fifth-years come and pay out their bets in front of you, very grandly.
Jory takes his winnings in biscuits. Tavish takes his in a single bow.
Somebody has pinned a paper badge to your coat when you weren't looking. It says HEAD ONE.
You leave it there. It is, you think, the best badge you will ever have.
{ recPromise == 2:
    On the back, in a first-year's round hand, it says ELEVEN O'CLOCK. YOU PROMISED.
    You did. It is the first promise you have made as head prefect. You mean to keep it.
}
-> ozenne_remembers ->
~ ending = "prefect"
Mother will be pleased. So, to your surprise, are you.
-> END

=== elowen_ending ===
-> enter("Elowen", "happy") ->
{ nomination:
- "won":
    Elowen: You painted my name? On your lantern? You won, and you painted MY name? #surprised
    Elowen: Then I'll break a rule for you. Fly it with me? #happy
- "withdraw":
    Elowen: Head prefect next year. Me. Because of you. I don't know what to say. #happy
    Elowen: And my name on your lantern. My first act is... to break a rule. Fly it with me? #happy
- else:
    Elowen: Head prefect next year. Me. I keep checking the word. It's still there. #happy
    Elowen: And my name on your lantern. My first act is... to break a rule. Fly it with me? #happy
}
* Ozenne: That's not a rule, Elowen.
    Elowen: It is in my head. Come on. #happy
* Ozenne: I'd be honoured.
    Elowen: Don't be honoured. Be on time. It's going up now! #happy
- Elowen: My parents closed the bakery early tonight. They're up on the hill somewhere. #happy
{ letterBack == "truth":
    Ozenne: So is my mother. Down here, actually. By the tents. Looking at us. #neutral #surprised
    Elowen: Should I curtsey? I don't know how. Nobody's ever taught me. #surprised
    Ozenne: Don't. She'd only correct it. Wave. It confuses her. #neutral #happy
- else:
    Ozenne: My mother's in a carriage on the other hill. Watching. Judging the lanterns. #neutral #neutral
    Elowen: Then let's give her a good one. Hold the bottom. Straight. #happy
}
>>> sound: cheer
The lantern climbs, and Elowen counts it all the way up. Out loud.
Elowen: Forty-one. Forty-two. It's still going. It's still going, Ozenne! #happy
~ ElowenReputation += 1
-> lantern_epilogue("Elowen") ->
Afterwards you walk back to the west tower together, not quite in step, and then in step.
Elowen: Tomorrow, I'm ironing both our badges. Yours is a disgrace. #happy
Ozenne: I don't have one. #neutral #surprised
Elowen: You'll have my old one. Prefects get the old ones. It's a tradition. I just made it up. #happy
At the door of your room she stops, and holds out her hand, as if you'd never met.
Elowen: Elowen. Prefect. Fifth of my name in the bakery, first at Moonhollow. #neutral
Ozenne: Ozenne. Just Ozenne. Pleased to meet you. #happy #happy
Elowen: Yes. I think you might be. #happy
-> ozenne_remembers ->
~ ending = "elowen"
You came here to beat her. You're leaving with a friend. Better trade.
-> END

=== free_ending ===
You walk to the edge of the grounds where nobody is watching.
{ lanternFor == "self":
    On your lantern is one word, painted with a shaking O. Not ASHCOMBE. Just OZENNE.
- else:
    Your lantern says {lanternFor}. You leave it so. It is your choice. That's the point.
}
{ nomination:
- "won":
    There is a badge in your pocket. You'll wear it. But not tonight.
- "withdraw":
    There's no badge in your pocket. You gave it away, and your hands feel lighter for it.
- "truth":
    You told the whole school you didn't know what you wanted. Nobody fell down dead.
- else:
    Elowen will wear the badge. It suits her. You find you don't mind at all.
}
>>> sound: chime
It rises, slowly, then quickly, as if something heavy has finally been cut loose.
{ letterBack == "truth":
    Your mother has followed you to the edge of the grounds. She is watching the lantern.
    She says, I lit one for my mother once. She never knew. Then she says nothing else.
    You stand together a long time. It's the longest you've stood together without a rule.
- else:
    On the hill, a carriage lamp flickers. It might be a wave. It might not. You wave anyway.
    You think of every letter she ever sent. Be this. Be that. Remember who you are.
    You remember. That's exactly the trouble, and exactly the answer.
}
-> lantern_epilogue("") ->
{ dinnerSeat:
- "elowen":
    On the way back up, Elowen falls into step beside you, and for once she isn't counting.
    She gives you a bread roll from her dad's box without a word. It is still warm.
    It is the wrong food for the occasion. There isn't a right one. You eat half.
- "lumo":
    On the way back up, Lumo falls into step beside you, Duchess riding on their collar.
    They give you a moonflower petal without a word. It glows faintly in your palm.
    You don't know what one does with a petal. You keep it, which seems to be the answer.
    Somewhere behind you, someone is counting lanterns out loud. It sounds like Elowen.
- "team":
    On the way back up, the skyball team thunders past. Quenby drops back to walk with you.
    { quenbyHurt:
        She limps, cheerfully. She gives you a squashed toffee apple. POSH, she says, fondly.
    - else:
        She gives you a squashed toffee apple, says POSH, fondly, and sprints off after the team.
    }
    It is the wrong food for the occasion. There isn't a right one. You eat half.
    Somewhere behind you, someone is counting lanterns out loud. It sounds like Elowen.
- else:
    On the way back up, Jory falls into step beside you without a word and offers you cake.
    It is the wrong cake for the occasion. There isn't a right one. You take a slice.
    Somewhere behind you, someone is counting lanterns out loud. It sounds like Elowen.
}
Back in the tower room you sit at the window for a long time with the journal open.
You don't write anything. For once, you don't need to. You'll remember this one.
{ dinnerSeat:
- "elowen": The owl lands on the sill, expecting a letter. You give it the other half of the roll.
- "lumo": The owl lands on the sill, expecting a letter. You show it the petal. It is not impressed.
- "team": The owl lands on the sill, expecting a letter. You give it the rest of the toffee apple.
- else: The owl lands on the sill, expecting a letter. You give it the last of Jory's cake.
}
It looks at you as if you have gone quite mad. Perhaps you have. It's wonderful.
Far off on the hill, the carriage lamps move at last, turning for home, slowly.
You watch them all the way to the bend in the road. Then you close the window.
-> ozenne_remembers ->
~ ending = "free"
Tomorrow you'll write to Mother. Tonight, you're nobody's but your own.
-> END

=== ashcombe_ending ===
{ lanternFor == "home":
    ASHCOMBE, painted in your best hand, waits on your lantern. It looks like every letter.
- else:
    Your lantern says {lanternFor}. You hold it very straight, the way you were taught.
}
You light the lantern exactly as you were taught, and let it go exactly on time.
It rises in a perfect line. It is a very correct lantern.
{ nomination == "won":
    The badge is already heavy in your pocket. Head prefect. Exactly as planned.
- else:
    Elowen has the badge. Mother will write about it. At length.
}
{ letterBack == "truth":
    Your mother is by the tents, watching it go. She doesn't come closer. Nor do you.
    But she came down the hill. She has never come down a hill for anything.
- else:
    On the hill, the carriage lamp goes out. The carriage has seen enough.
}
>>> sound: owl
Somewhere, an owl is already flying home with your report.
Ozenne: Dear Mother. The weather is fine. The lantern was correct. #neutral
You stop. You start again, in your head, where no owl can get at it.
Ozenne: Dear Mother. I think I'd like to learn to wobble. #sad
-> lantern_epilogue("") ->
Afterwards you stand with your hands folded, as you were taught, watching the others.
Lumo's moths. Jory's biscuit. A glider somewhere over the lake. Everything wobbling.
Next year you could wobble too. Nobody would write to you about it. Nobody would dare.
Jory finds you and presses a biscuit into your hand without a word, and goes.
You eat it standing up, which you were taught never to do. It is a very good biscuit.
-> ozenne_remembers ->
~ ending = "ashcombe"
Next year, perhaps, you'll let something wobble.
-> END

// Ferrin on the spell defence, from the points the game reports.
=== hexblast_verdict ===
{
- HexblastScore >= 80000:
    Ferrin: {HexblastScore} POINTS! Ashcombe! You stopped thinking and started DOING! #happy #mood: surprised
    Ozenne: Is that a compliment? #surprised #happy
    Ferrin: It's the BEST compliment! Top of the class in THIS too, now! #happy
    ~ FerrinReputation += 1
    ~ FerrinComments3 = "Said you should stop thinking and start doing. Meant it kindly."
- HexblastScore >= 24000:
    Ferrin: {HexblastScore} points! Better than last year's ceiling, eh? #happy
    Ozenne: The ceiling and I have made our peace. #neutral #happy
    ~ FerrinComments3 = "Saw you beat your own score at spell defence, and the ceiling."
- HexblastScore > 0:
    Ferrin: {HexblastScore} points! You were thinking again. I saw it! Stop it! #happy
    Ozenne: I can't stop thinking. I've tried. It's a family condition. #sad #happy
    ~ FerrinComments3 = "Caught you thinking during spell defence. Forgave you."
- else:
    Ferrin: Now THAT'S spell defence! You stopped thinking and started doing! #happy
    Ozenne: Is that a compliment? #surprised #happy
    Ferrin: It's the BEST compliment! #happy
    ~ FerrinComments3 = "Said you should stop thinking and start doing. Meant it kindly."
}
->->

// =================================================================== Ozenne's own scenes

// The first morning: the way down from the West Tower.
=== tower_stairs ===
{ firstReply:
- "dutiful":
    The West Tower has two stairs. The grand one, which everybody watches, and the old one.
    You took the grand one every morning last year. Your mother had asked. She still would.
- "none":
    The West Tower has two stairs. The grand one, which everybody watches, and the old one.
    The owl is somewhere over the lake with nothing to carry. Today, perhaps, the old one.
- else:
    The West Tower has two stairs. The grand one, and the old one nobody uses.
    The journal under your arm, with her letter in it, seems to have a view on the matter.
}
* Take the grand stair, slowly, the way you were taught
    ~ stairsWay = "grand"
    ~ morningHabit = "grand"
    You take the grand stair one step at a time, a hand on the rail, chin level.
    First-years flatten themselves against the portraits to let you by.
    One of them whispers Ashcombe, the way people say thunder.
    You nod to her. She nearly faints. You did not mean it to be that kind of nod.
    ~ Charm += 1
* Take the old servants' stair, which smells of soap and nobody uses
    ~ stairsWay = "servants"
    ~ morningHabit = "servants"
    The old stair spirals down inside the wall, narrow and dim and wonderfully quiet.
    Halfway down, somebody has carved initials into the plaster. A.M. and M.M., and a star.
    You run a finger over the star. The plaster is cold, and very old.
    At the bottom a kitchen cat looks at you as if you owe it money. You probably do.
    ~ Smarts += 1
* Slide down the banister, as you did once, when you were seven
    ~ stairsWay = "banister"
    ~ morningHabit = "banister"
    You check nobody is looking. Then you sit side-saddle on the polished rail and let go.
    It is faster than you remember. Much faster. The portraits go by in a long brown blur.
    You land at the bottom in a heap of skirts, in front of a very small first-year.
    She stares at you. You stare at her. You both agree, silently, that this never happened.
    ~ Moxie += 1
    ~ Fitness += 1
- ->->

// The second afternoon: Osric gives each candidate a duty before the free hours.
=== candidates_duty ===
-> go("TeacherOffice", 1) ->
{ tinctureWay:
- "vial": Osric's office, after lunch. The vial clinks in your pocket as you come in.
- "given": Osric's office, after lunch. Somebody in the corridor shouts that he got a B.
- else: Osric's office, after lunch. Your fingers still smell faintly of the sink.
}
Elowen is already there, her hands folded like a letter.
-> enter("Osric", "neutral") ->
Osric: A candidate should be seen to be useful. I have three small duties. #neutral
Osric: Elowen has chosen hers. She chose it before I finished the sentence. #happy
Osric: The first-years' skyball with Coach Ferrin, or the store's lanterns, or my letters. #neutral
* Referee the first-years' skyball for Ferrin
    ~ dutyDone = "skyball"
    -> leave("Osric") ->
    -> duty_skyball
* Count the festival lanterns in the store room, with Elowen
    ~ dutyDone = "lanterns"
    -> leave("Osric") ->
    -> duty_lanterns
* Sort Osric's post, which is mostly owls
    ~ dutyDone = "post"
    -> duty_post

= duty_skyball
-> go("PracticeField", 1) ->
The practice field is all wind and mud. Twenty first-years are chasing one ball.
-> enter("Ferrin", "happy") ->
Ferrin: ASHCOMBE! A referee! With a WHISTLE! Try not to think before you blow it! #happy
He hands you a whistle. It is still warm, which you decide not to think about either.
* Blow the whistle at every foul, exactly by the rules
    You blow it forty-one times in twenty minutes. The first-years begin to flinch at birds.
    Ferrin: That's a lot of whistle, Ashcombe. Rules are a skeleton. Let them wear skin. #neutral
    Ozenne: I don't know what that means. #surprised #happy
    Ferrin: Nor do I! But it sounded wise! Let them play a bit! #happy
    You let them play a bit. It turns out to be much better than the rules.
    ~ Smarts += 1
* Let them play, and only whistle when somebody cries
    Nobody cries. One boy falls in the mud and comes up laughing, brown from head to foot.
    The smallest girl scores a goal with her face and carries on as if she meant it.
    Ferrin: Good refereeing is mostly not refereeing! You're a natural! #happy
    You didn't do anything. You stood in the wind and watched people be happy. It was lovely.
    ~ Charm += 1
* Join in when one side is a player short
    You tuck your skirt into your belt and run. You are appalling at skyball.
    You are also, it turns out, extremely fast when a ball is coming at your head.
    Ferrin: ASHCOMBE! That's the first time I've seen you run towards something! #surprised
    The first-years cheer you off the pitch, covered in mud. Your mother would faint.
    ~ Fitness += 1
    ~ Moxie += 1
- Ferrin: Same time next year, ref! Bring a spare whistle! #happy
~ FerrinReputation += 1
-> leave("Ferrin") ->
You walk back up to the castle with mud on your shoes and the whistle still in your hand.
->->

= duty_lanterns
-> go("Store", 1) ->
The store room is stacked to the ceiling with folded paper lanterns, white as moths.
-> enter("Elowen", "surprised") ->
Elowen: Oh. You took the other half. Good. I mean, fine. There are nine hundred. #surprised
Elowen: I've done three hundred and twelve. Don't talk to me until four hundred. #neutral
You count in silence beside her. At four hundred she puts her pencil down.
* Ozenne: Why did you choose the lanterns?
    Elowen: Because nobody sees you do it. And on the night, they all go up anyway. #neutral
    Elowen: Someone has to count the things that go up. Otherwise how do you know? #sad
    Ozenne: Know what? #surprised #sad
    Elowen: That they all went. That none got left behind in a box. #sad
    You count the next hundred much more carefully.
    ~ ElowenReputation += 1
* Ozenne: Let's race. First to nine hundred picks tonight's pudding.
    Elowen: That is the most frivolous suggestion I've ever... ready, go. #surprised
    She wins by eleven lanterns. She is unbearable about it for two whole minutes.
    Elowen: Treacle. I pick treacle. I always pick treacle. Don't tell anyone. #happy
    ~ ElowenReputation += 1
    ~ Moxie += 1
* Count quietly, and let the silence be friendly
    It is friendly. It is the friendliest silence you have had with anyone for a year.
    At eight hundred she hums something. At nine hundred she stops, embarrassed.
    Elowen: That never happened. #angry
    Ozenne: What never happened? #neutral #happy
    ~ ElowenReputation += 2
- Elowen: Nine hundred. All present. Thank you, Ashcombe. #happy
-> leave("Elowen") ->
You leave the lanterns stacked like a snowdrift, waiting for their night.
->->

= duty_post
Osric: My post. An admirable choice. Footnote will help. He helps by eating it. #happy
A basket of letters sits on the desk, some sealed with wax, some with what looks like jam.
* Sort them by the size of the seal, largest first
    The largest seal is the Ashcombe star. Of course it is. It is addressed to Osric.
    Osric: Put that one on the bottom, please. I shall read it after supper. Possibly. #neutral
    You put it on the bottom. It is the most rebellious thing you have ever done to a letter.
    ~ OsricReputation += 1
* Sort them by the owls that brought them
    There are eleven owls on the sill. You sort the letters by owl. The owls are delighted.
    Osric: Nobody has ever thought of the owls. They'll talk about you for years. #happy
    Footnote, from the bookcase, makes a noise like somebody being jealous.
    ~ Smarts += 1
* Ask Osric which letter he'd like to read least
    Osric: The one from the Board, asking why the roof leaks. It leaks because it's a roof. #neutral
    Osric: And your mother's, which will ask why I haven't decided. I haven't decided. #happy
    Ozenne: You could tell her that. #neutral #surprised
    Osric: I could. Could you? #happy
    You don't answer. He doesn't seem to mind. He hands you the jam one to open.
    ~ OsricReputation += 1
    ~ Moxie += 1
- Osric: Thank you, Ozenne. That was useful, and you were not seen doing it. Both count. #happy
-> leave("Osric") ->
The clock on the mantel strikes. Footnote, satisfied, falls asleep on the Board's letter.
->->

// The second dinner: whoever she sat with on the first night comes back.
=== last_nights_seat ===
{ dinnerSeat:
- "elowen":
    -> enter("Elowen", "neutral") ->
    Elowen puts a bread roll by your plate without a word, exactly square to the edge.
    Elowen: From the bakery. My dad sent a box. Don't make it a thing. #neutral
    Ozenne: It's warm. How is it still warm? #surprised #happy
    Elowen: He wraps them in his old jumpers. Everything we own smells of bread. #happy
    -> leave("Elowen") ->
- "jory":
    -> enter("Jory", "happy") ->
    Jory: I've saved you a potato! I've carved it into a badge! It says HEAD PREFECT! #happy
    It says HAED PREFCT. It has a face. The face is yours, more or less, with potato hair.
    Ozenne: I'll keep it on my desk until it goes soft. #neutral #happy
    Jory: It's already soft. It was always soft. That's its charm. #happy
    -> leave("Jory") ->
- "lumo":
    You look for Lumo at the far end, by the bread, but their seat is empty tonight.
    There is a moth on the salt, though. It walks to the edge of the table and waits.
    You put a crumb of bread beside it. You feel, obscurely, that you have passed a test.
- "team":
    -> enter("Quenby", "happy") ->
    Quenby: Ashcombe! The potato question was settled. Weapon. We voted. #happy
    Quenby: You're an honorary member now. It means nothing. You get a nickname. #happy
    Ozenne: What's my nickname? #surprised #happy
    Quenby: Posh. The team has no imagination. It's a strength. #happy
    -> leave("Quenby") ->
- else:
    You eat alone for the first few mouthfuls. It is, you find, not as bad as it was.
}
->->

// The second night: the afternoon's duty, remembered in the dark.
=== duty_remembered ===
{ dutyDone:
- "skyball":
    There is mud in the seams of your good shoes. You decide not to clean it off just yet.
    Somewhere below, a first-year is telling her friends about the Ashcombe who ran.
- "lanterns":
    You can still count them when you close your eyes. Nine hundred white lanterns.
    Tomorrow they go up, every one. Somebody counted. You and Elowen. It feels like a secret.
- "post":
    You think of your mother's letter, at the bottom of Osric's pile, waiting until supper.
    It is the first time anything of hers has waited for anything of yours.
}
->->

// Before the night ends: the small things of her three days, as she did them.
=== ozenne_remembers ===
{ nomination == "won":
    Later, in a year of badges, you will remember small things about these three days.
- else:
    Later, much later, you will remember small things about these three days.
}
Not the big ones.
{ stairsWay:
- "grand": The first-year on the grand stair who whispered Ashcombe like thunder, and nodded back.
- "servants": The star carved on the old stair, A.M. and M.M., cold under your finger.
- "banister": The banister, and the first-year at the bottom, and the secret you still share.
}
{ dutyDone:
- "skyball": Mud on good shoes, a warm whistle, twenty first-years who didn't care who you were.
- "lanterns": Nine hundred white lanterns, counted in a friendly silence, every one gone up.
- "post": Your mother's letter, waiting at the bottom of a pile for once, under the jam one.
}
{ firstReply:
- "none": An owl sent home with nothing, and the sky, which did not fall in.
- "reread": A dark drop of ink on the word Mother, as if the pen had stopped to think.
- else: Four lines, the way you always wrote them. Perhaps next time there will be five.
}
{ portraitWay:
- "nod": A painted girl of seventeen who was painted not to nod back.
- "look": Ink on a painted finger, and a painted girl who liked the view from the window.
- "past": Walking past your mother's portrait without looking, and the man with the owl on his head.
}
{ hillSpot:
- "front": One step back from the front of the hill, into the crowd. How easy it was.
- "firstyears": A lantern that said GRANDPA, held beside yours, among the elbows and candles.
- "lake": Two sets of lights in the black lake, the hill's and your mother's, and you between.
- "toffee": A toffee apple eaten entirely, with your teeth. The stick is still in your pocket.
}
{ mouseWay:
- "ledge": An owl's present, refused, and the look of betrayal on the owl's face.
- "garden": A mouse on your palm in the kitchen garden, staying a moment longer than it had to.
- "hatbox": A mouse called Accord in a hatbox, and Elowen deciding not to ask.
}
{ tinctureWay:
- "vial":
    { vialPromise:
    - "mother": A vial of tincture in your mother's glove, and five true lines a week, promised.
    - "lantern": A candle gone silver with tincture, and a promise to want things out loud.
    - else: A vial of tincture in your pocket, still glowing, still waiting for its promise.
    }
- "given": A boy who got a B with your tincture, and will tell the story for years.
- "sink": A sink that sang one silver note, which nobody mentioned.
}
{ hillSpot:
- "toffee": You don't know yet that you'll remember them. The night smells of wax and toffee.
- "firstyears": You don't know yet that you'll remember them. The night smells of wax and wicks.
- else: You don't know yet that you'll remember them. You know the night smells of wax and lake.
}
->->

// The hour before the nomination: where she makes up what she will say.
=== speech_prep ===
{ festivalDress:
- "gown": An hour before dinner. You are in Ashcombe blue, and you have no speech.
- "hat": An hour before dinner. You are in Elowen's hat, and she has a speech. You have daisies.
- else: An hour before dinner. You are in your school coat, and your pockets hold no speech.
}
Every other candidate in history has had a speech by now.
* Write it in the library, where it's quiet
    ~ speechPrep = "library"
    -> prep_library
* Try it out on Tavish in the courtyard
    ~ speechPrep = "courtyard"
    -> prep_courtyard
* Say it to the owl, who has heard every Ashcombe speech there is
    ~ speechPrep = "owl"
    -> prep_owl
* Don't write anything. Let it come when it comes
    ~ speechPrep = "none"
    ~ Moxie += 1
    -> go("Bedroom", 1) ->
    You sit on your bed with your hands in your lap and think about nothing at all.
    It is very difficult. Ashcombes are not built for nothing.
    At some point you notice you're thinking about cake, and gliders, and Elowen's bell.
    You decide those are notes. Then you go down to dinner with no paper at all.
    ->->

= prep_library
-> go("Library", 1) ->
The library is empty. The lamps have all gone to the far end, as if giving you room.
You write four pages. You cross out three. The fourth says, in the middle, I don't know.
{ NessaReputation >= 2:
    -> enter("Nessa", "neutral") ->
    Nessa: You're writing a speech. You hold your pen like a spanner when you write speeches. #neutral
    Ozenne: Is it any good? #surprised #neutral
    Nessa: Don't read me the speech. Read me the bit you crossed out. #neutral
    You read it. She nods once, the way she nods at a spring that holds. Then she goes.
    -> leave("Nessa") ->
- else:
    You read it to the empty tables. The tables, being tables, have no notes.
    A lamp drifts back and hangs over the I don't know, as if to say that's the good bit.
}
~ Smarts += 1
->->

= prep_courtyard
-> go("Courtyard", 1) ->
The courtyard is strung with lanterns, not yet lit. Tavish is on the fountain's edge.
-> enter("Tavish", "happy") ->
Tavish: Ashcombe. You've got a speech face. Go on. I'm a very cheap audience. #happy
You say the first line. He yawns, enormously, on purpose.
* Ozenne: Fine. Then tell me what you'd want to hear.
    Tavish: That you're scared. Everyone's scared. Nobody ever says it up there. #neutral
    Tavish: Say it and they'll follow you anywhere. Or at least to pudding. #happy
    ~ TavishReputation += 1
* Ozenne: Yawn again and I'll have you banned from the rec room.
    Tavish: See? That. That's a prefect. Say it like that, and you've got my vote. #surprised
    Tavish: I don't have a vote. But you'd have it. #happy
    ~ Moxie += 1
- -> leave("Tavish") ->
He flips you a coin for luck as you go. It is a real coin. You check. It's your own.
->->

= prep_owl
-> go("Bedroom", 1) ->
The owl sits on the sill, head on one side, like a judge at a show.
You tell it about the Accord. It blinks. You tell it about punctuality. It shuts its eyes.
You tell it that you don't know if you want this. The owl opens both eyes at once.
It hoots, once, low. It has never hooted at you before. You take it as a review.
~ Charm += 1
->->

// Leaving the lecture hall on the first day, past the old portraits.
=== portrait_gallery ===
{ osricTalk:
- "sorry": You go out thinking of nine pages about a nose, past the portraits of old head prefects.
- "liveup": You go out thinking of letters that never come to dinner, past the old head prefects.
- else: You go out thinking, Nobody has to do anything, past the portraits of old head prefects.
}
Four of them are Ashcombes. The last is your mother, at seventeen, not quite smiling.
* Nod to her portrait, as you were taught to, on the way past
    ~ portraitWay = "nod"
    You nod. The painted girl does not nod back. She was painted not to.
    Underneath, a small brass plate says HEAD PREFECT, and the year, and nothing else.
    You wonder what she wanted at seventeen. The plate has no room for that.
    You find you have stopped walking. A first-year walks into the back of you, apologising.
    ~ Smarts += 1
* Stop and look at her properly, for once
    ~ portraitWay = "look"
    She has your nose. Osric was right. She also has ink on one finger, which nobody mentions.
    The painter has caught her mid-thought, looking past the frame at something out of sight.
    You stand where she's looking. It's the window. Outside is the overlook, and the lake.
    So she liked the view. You never knew that. You file it away, carefully, like a letter.
    ~ Charm += 1
* Walk past without looking, for the first time in a year
    ~ portraitWay = "past"
    You keep your eyes on the flagstones. It is harder than it should be. Your neck aches.
    At the end of the gallery you breathe out. Nothing has happened. The portraits are still.
    You have walked past your mother without looking. You feel taller, and slightly sick.
    Behind you, somebody giggles at a portrait of a man with an owl on his head. So do you.
    ~ Moxie += 1
- ->->

// The last morning: what she wears to Lantern Night.
=== festival_dress ===
-> go("Bedroom", 1) ->
{ letterWay:
- "truth": Back in the West Tower, a parcel waits. Blue silk, sent before your letter reached her.
- "burn": Back in the West Tower, a parcel waits on your bed. Blue silk. No ash on this one, yet.
- else: Back in the West Tower, a parcel waits on your bed. Blue silk, and a star-sealed card.
}
"For Lantern Night. Ashcombe blue. Mother."
{ noHardWay == "mother":
    Elowen's flowered hat hangs on its peg, above the cake that says ELEANOR. A slice is gone.
- else:
    Elowen's flowered hat hangs on its peg beside the window, its brim perfectly level.
}
* Wear the blue gown. It is beautiful, and it is yours, whoever sent it
    ~ festivalDress = "gown"
    It fits perfectly. Of course it does. She has had your measurements since you were born.
    In the mirror there is an Ashcombe, tall and blue and exactly as planned.
    You undo the top button, which nobody planned. Then you do it up again. Then you undo it.
    It stays undone. It is a very small war, and you have won it.
* Ask Elowen if you can borrow the hat
    ~ festivalDress = "hat"
    -> enter("Elowen", "surprised") ->
    Elowen: My hat? My good hat? With the flowers? #surprised
    Ozenne: It makes you look strict and kind at once. I'd like to try that, for one night. #neutral #surprised
    Elowen: ...Fine. Bring it back. The daisies are real. Water them. I'm not joking. #happy
    She puts it on your head herself and adjusts it three times, and then once more.
    -> leave("Elowen") ->
    ~ ElowenReputation += 1
* Wear your school coat, like everybody else
    ~ festivalDress = "uniform"
    You fold the gown back into its tissue paper, carefully, so that it doesn't crease.
    Your school coat has a loose button and a chalk mark on the cuff. It is entirely yours.
    You brush the chalk off. Then you leave the button. It seems to want to be loose.
    You put the gown's card in your pocket anyway. It is still a card from your mother.
    ~ Moxie += 1
- ->->

// The first night's pages, written from what she did that day.
=== day_one_pages ===
{ elowenMorning:
- "owl": You write that the owl ate Elowen's toast, and that you nearly made a joke about it.
- "iron": You write that Elowen irons a metal badge. You leave out that you envy her a little.
- "morning": You write that Elowen irons at dawn because nobody watches. You underline it.
}
{ firstSeat:
- "nessa": You write Nessa's name, and then the word wing, and then nothing for a while.
- "tavish": You write that you are appalling at hiding cards, and that you liked being bad at it.
- "jory": You write down the eel fork, the snail fork and everything Jory asked about them.
}
{ osricTalk:
- "sorry": Nine pages about your nose. You write that down exactly, in case you need it.
- "liveup": Letters never come to dinner, Osric said. You write it down, then cover it.
- "run": Nobody has to do anything here. You write it on a page of its own, in pencil.
}
{ dinnerSeat:
- "elowen": You write about a bakery you've never seen, above a shop, where nobody whispers.
- "jory": Here lies the first official act. You copy his words. It was delicious.
- "lumo": Duchess sits on the thing that matters. You wonder what yours would be.
- "team": You write that potatoes are, by vote of the skyball team, a weapon.
}
->->

// The second night's pages.
=== day_two_pages ===
{ letterWay:
- "fold": You open the journal past the folded letter and write. Tonight the pen goes faster.
- "burn": You write by the candle that burned the letter. Tonight the pen goes faster.
- else: You take out the journal and write, as you always do. Tonight the pen goes faster.
}
{ afterDefence:
- "ask": Your mother could not duck. You write that down and look at it for a long time.
- "practise": You write about the chalk mark, and the wall, and the spell that did or didn't.
- "leave": You write what the first-years said by the well. The rec room, open late.
}
{ alchemyPartner:
- "jory": Jory says it's just angry cooking. You write that, too. It's the best alchemy you know.
- "lumo": Lumo listens with their hands. You wonder what you listen with. A ruler, apparently.
- "nessa": Nessa took your salt. You write the word salt and draw a line under it. It's a start.
}
{ metalAnswer:
- "iron": Mother said gold, thirty years ago. You knew iron. You write both and say nothing.
- "silver": Your first wrong answer in a year. You write it down. The page doesn't mind.
- "gold": You and your mother, wrong the same way. You're not sure what to do with that.
}
{ whispers:
- "bet": You bet on Elowen. By now the whole school knows. You write that you don't mind.
- "ignore": Great dignity, and a good pudding. You write about the pudding.
- "odds": Tavish mouthed something. You write YOU'LL WIN, and then, in brackets, HAIR.
}
->->

// After the first-years on the stairs, the first evening begins.
=== evening_stairs ===
{ firstYearsWay:
- "decided": The stairs empty. Somewhere above, two small voices are discussing the rec room.
- "want": The stairs empty. Somewhere above, two first-years are still arguing about your writing.
- else: The stairs empty. Somewhere above, Elowen is explaining the nomination to two first-years.
}
The hall behind you is all clatter and the smell of treacle.
* Go up to the West Tower and unpack the rest of your trunk
    ~ eveningWay = "trunk"
    The trunk has been packed by your mother's maid, in tissue, by colour, with a list.
    At the bottom, under the list, is a book you didn't pack. Poems. Your grandmother's.
    There's a pressed flower in it, at a poem about a lake. You leave the flower where it is.
* Sit on the window seat on the landing and watch the first-years go by
    ~ eveningWay = "window"
    They go by in twos and threes, talking about you, then seeing you, then not talking.
    One of them waves. You wave back before you can stop yourself. She runs off, delighted.
    You sit a while longer, in case anyone else needs waving at. Nobody does. You stay anyway.
* Walk once round the cloister, as you did every night last year
    ~ eveningWay = "cloister"
    The cloister is the same. The stones are the same. You count the arches. Twenty-two.
    Last year you walked it alone every night, thinking of marks. Tonight you think of names.
    You get to twenty-two and, for no reason you can name, go round again.
- ->->

// The tincture left in the flask after the lesson.
=== tincture_left ===
{ metalAnswer:
- "iron": There is a little Moonwater Tincture left in the flask, silver, still, and iron-free.
- "silver": A little tincture is left in the flask, silver and very still. Unlike the bench.
- else: A little tincture is left in the flask, silver and very still. Gold would have spoiled it.
}
* Pour it into a vial and keep it
    ~ tinctureWay = "vial"
    You cork it and put it in your pocket. It glows faintly through the cloth, like a secret.
    Somebody told you once that a moonwater tincture keeps a promise, if you make one over it.
    You don't make one. Not yet. You just keep it, in case.
* Give it to whoever has failed theirs
    ~ tinctureWay = "given"
    The boy at the next bench has made something brown that smells of feet. He gets yours.
    He looks at it, and at you, and at Vells. Vells looks at the ceiling, which means yes.
    He hands it in. He gets a B. He will tell this story for years, and you will be in it.
    ~ Charm += 1
* Pour it down the sink, as the rules say
    ~ tinctureWay = "sink"
    Rule twenty-two, leftover tinctures down the sink. Elowen would be proud. Vells nods.
    The sink glows silver for a moment, then gurgles, then sings a note. Nobody mentions it.
- ->->

// Lantern Night: where she stands on the hill before the lanterns go.
=== on_the_hill ===
{ festivalDress:
- "gown": The whole school is spread across the hill. Your blue gown is the only one. You mind less.
- "hat": The whole school is spread across the hill. The daisies on your hat nod at every lantern.
- else: The whole school is spread across the hill, holding its breath and its lanterns.
}
* Stand at the front, where the staff are, as an Ashcombe should
    ~ hillSpot = "front"
    You stand at the front. Osric nods to you. Vells nods to you. Ferrin waves both arms.
    It is where you have always stood, and tonight it feels like somebody else's place.
    You take one step back, into the crowd. It is surprisingly easy.
* Find a spot among the first-years, who are all elbows and candles
    ~ hillSpot = "firstyears"
    They make room for you at once, and then look at you, and then at each other.
    The girl from the stairs is there. She asks if you'll help with her wick. You help.
    Her lantern says GRANDPA. Yours is bigger and says less. You hold hers too.
* Stand by the lake's edge, away from the lamps
    ~ hillSpot = "lake"
    The lake is black and still and holds every light on the hill upside down.
    You can see the carriage lamps from here too, reflected, small and steady.
    You stand between the two sets of lights, the hill's and your mother's, and breathe.
* Go to the food tent first. An Ashcombe has never once gone to the food tent first
    ~ hillSpot = "toffee"
    The toffee apples are sticky and enormous and you eat one entirely, with your teeth.
    The cook gives you a second and says you have your grandmother's appetite. News to you.
    You put the stick in your pocket, beside the lantern. Evidence. You want to keep it.
- ->->

// The second morning: the owl's present.
=== owl_mouse ===
{ nightOne:
- "slipped": The mouse is alive, on your pillow, where your head was not until nearly midnight.
- "honest": The mouse is alive, on your pillow, and looks at you as if it also wants to know.
- else: The mouse is alive, and sitting on your pillow, and looking at you with great interest.
}
* Put it out on the ledge for the owl, who clearly meant it kindly
    ~ mouseWay = "ledge"
    The owl looks at the mouse. The mouse looks at the owl. The mouse leaves, very fast.
    The owl turns to you with an expression of deep, personal betrayal. You apologise to it.
* Carry it down the stairs and let it go in the kitchen garden
    ~ mouseWay = "garden"
    You carry it down in your cupped hands, past three portraits and a surprised first-year.
    In the kitchen garden it sits on your palm a moment longer than it needs to. Then it goes.
    You are late for the mirror. You don't mind. You have saved a life before breakfast.
* Keep it, for now, in a hatbox, with some toast
    ~ mouseWay = "hatbox"
    It eats the toast. It eats the hatbox, a little. It seems perfectly content.
    You name it Accord, after the treaty, because it has made peace between you and the owl.
    You will have to explain it to Elowen. You decide to do that later. Much later.
- ->->

// Between the speeches and the lantern tables.
=== after_speeches ===
{ nomination:
- "withdraw": The hall breaks into talk the moment Osric sits down. Mostly about you sitting down.
- "truth": The hall breaks into talk the moment Osric sits down. Somebody says cake, and laughs.
- else: The hall breaks into talk the moment Osric sits down. Everyone has an opinion. Loudly.
}
* Sit with Elowen, who is staring at her untouched pudding
    ~ afterSpeech = "elowen"
    -> enter("Elowen", "sad") ->
    Elowen: That was a good speech. Yours, I mean. Mine was a list. #sad
    Ozenne: Yours was true. Mine was only new. #neutral #sad
    Elowen: ...Can you be both? Is that allowed? #surprised
    You don't know. You push her pudding an inch closer. She eats it. That seems an answer.
    -> leave("Elowen") ->
    ~ ElowenReputation += 1
* {Acquaintances ? Jory} Find Jory, who is waving a spoon at you like a flag
    ~ afterSpeech = "jory"
    -> enter("Jory", "happy") ->
    Jory: That was AMAZING. I didn't understand half of it. I cried at the other half. #happy
    Jory: Whatever happens, you were the best speech. Elowen was the best list. #happy
    Ozenne: Don't tell her that. #neutral #happy
    Jory: I already did. She said thank you. She said lists are underrated. #happy
    -> leave("Jory") ->
* Step out into the cloister for some air
    ~ afterSpeech = "cloister"
    The cloister is dark and cool and smells of wax from the lanterns waiting in the hall.
    You lean on a pillar. Your heart is still going like a drum. Nobody follows you. Good.
    A moth lands on the pillar beside your hand. It sits there until your heart slows down.
- ->->

// The promise she makes in her speech, if the first-years told her what they wanted.
=== rec_room_promise ===
~ nomination = "claim"
{ firstYearsWay == "decided":
    Ozenne: Two first-years stopped me on the stairs the first night. They asked one thing. #neutral
- else:
    Ozenne: Two first-years by the well said what they'd vote for. Nobody asked them. I heard. #neutral
}
Ozenne: The rec room, open until eleven. Not a great reform. But they asked, and I'm answering. #neutral #surprised
{ Charm >= 4:
    ~ recPromise = 2
    There is a silence. Then a small voice at the first-years' table says YES, much too loud.
    The whole table takes it up. YES. YES. Somebody bangs a spoon. Ferrin bangs two.
    Osric raises an eyebrow at the noise, and then at you. He writes something down.
    ~ OsricReputation += 1
    ~ Charm += 1
- else:
    ~ recPromise = 1
    There is a silence. A first-year starts to cheer, looks round, and turns it into a cough.
    It came out stiff, the way Ashcombes say what they mean. You sit down, ears hot.
    Elowen looks at you a long moment, then writes on her napkin. It might be eleven.
}
->->

// Lantern Night: the tincture she kept in the second lesson, and the promise it keeps.
=== vial_promise ===
The vial from yesterday's lesson is in your pocket still. Tonight it glows brighter.
A moonwater tincture keeps a promise, they say, if you make one over it. Tonight, perhaps.
* {letterBack == "truth"} Give it to your mother, with a promise made to her
    ~ vialPromise = "mother"
    You cross the grass to the tents. She sees the vial before she sees your face.
    You tell her what it's for. You tell her yours is five lines a week. True ones. Not four.
    She holds it up to the lantern light for a long time, as if reading it.
    Then she puts it in her glove, carefully, the way you put a letter in a journal.
    ~ Moxie += 1
* Pour it into your lantern's candle, and make the promise to yourself
    ~ vialPromise = "lantern"
    The candle takes the tincture with a hiss. The flame turns the silver of a winter morning.
    You promise, under your breath, that you will want things out loud from now on.
    The flame doesn't flicker. You decide to take that as a witness.
    ~ Charm += 1
* Keep it. Not every promise is ready by Lantern Night
    ~ vialPromise = "kept"
    You close your hand round it. It is warm, and in no hurry.
    It can wait until next term, or next year. So, you find, can you.
    ~ Smarts += 1
- ->->

// The last morning: what she told Osric about the workshop, told to Nessa herself.
=== tell_nessa ===
Across the hall, Nessa is eating toast over a diagram, leaning well away from the candles.
You told Osric she should have the workshop. Tell her yourself, he said. With your mouth.
* Go over and tell her, with your mouth
    ~ toldNessa = 1
    -> enter("Nessa", "neutral") ->
    Ozenne: Osric asked what I'd change first. I said the workshop. Yours. No committees. #neutral #surprised
    { NessaReputation >= 1:
        Nessa: ...You said that? To Osric? In the interview that counts? #surprised
        Nessa: First useful thing an Ashcombe's said in this building. Don't tell your mother. #happy
    - else:
        Nessa: It's already mine. #angry
        Nessa: ...But nobody ever said so out loud. Fine. Noted. Go away before you ignite. #neutral
    }
    She goes back to her diagram. In the margin, very small, she draws a star.
    ~ NessaReputation += 1
    -> leave("Nessa") ->
* Leave it. Osric's word will reach her in time
    You leave it. Across the hall, Nessa frowns at her spring and never looks up.
    It is the Ashcombe way, to let the proper channels speak. You are not sure you like it.
- ->->

INCLUDE shared/state.ink
INCLUDE shared/journal.ink
INCLUDE shared/map.ink
INCLUDE shared/visits.ink
INCLUDE shared/epilogue.ink
INCLUDE shared/scenes.ink

// Pimsy: first-year from the fishing town of Saltmere, on a scholarship.
VAR PLAYER = "Pimsy"
VAR Smarts = 1
VAR Charm = 2
VAR Fitness = 2
VAR Skills = 1
VAR Luck = 3
VAR Moxie = 2

// How the card duel with Tavish went ("won", "lost" or "drawn"), and how Pimsy played it.
VAR duelResult = ""
VAR duelPlan = ""
// What Pimsy told home in her letter on the second night: "truth" or "brave".
VAR letterHome = ""
// The answer Pimsy gave in the star quiz.
VAR starAnswer = ""
// The line Pimsy wrote for the scholarship board: "people", "work" or "truth".
VAR scholarLine = ""
// Whom Pimsy thought of at the first dinner: "dad", "self" or "table".
VAR thoughtOf = ""
// What the first page of her journal ended up being about: "lake", "list" or "jory".
VAR firstPage = ""
// What she did with her first breakfast: "feast", "pocket" or "lake".
VAR breakfastWay = ""
// Where she sat in the first lesson: "lumo", "tavish" or "quenby".
VAR firstSeat = ""

// Helped Tilly with her books on the second morning.
VAR metTilly = 0
// How Pimsy answered Jory on the first morning.
VAR joryWake = ""
// Her answer in the first lesson.
VAR lectureAnswer = ""
// Where she sat at the first dinner.
VAR dinnerSeat = ""
// Her partner in alchemy.
VAR alchemyPartner = ""
// Her answer about the boiling draught.
VAR draughtAnswer = ""
// What she did after the spell defence.
VAR afterDefence = ""
// How she took Tavish's challenge.
VAR duelAccept = ""

// What she did at the noticeboard on the first day.
VAR noticeDone = ""
// Where she stood on the hill at Lantern Night.
VAR hillSpot = ""

// How she spent the hour before the duel.
VAR duelEve = ""

// What she did with Mum's knitted cover.
VAR coverWay = ""

// How she answered Jory's knock, went to class on Tuesday, and what became of the last card.
VAR knockWay = ""
VAR classWay = ""
VAR lastCard = ""

// How she met Elowen on the first morning ("welcome" or "count"), how the
// first night ended ("bed" or "roof"), and what she did at the pudding.
VAR elowenFirst = ""
VAR firstNight = ""
VAR puddingWay = ""
// How the second night ended ("sleep" or "cards"), and how she took Mum's parcel ("fish" or "home").
VAR secondNight = ""
VAR parcelWay = ""
// What she did with Jory's lucky coin, found on the way to class ("returned" or "kept").
VAR coinWay = ""
// How she told the room about the duel ("straight" or "kraken").
VAR tellingWay = ""

-> start

=== start ===
~ BedroomName = "Attic Dormitory"
-> day1_morning

// =================================================================== Day 1

=== day1_morning ===
>>> sound: gulls
Gulls are arguing outside the attic window. Some things follow you from home.
>>> show: letter
A letter sits on your pillow, in Mum's big loopy writing.
"Eat breakfast. Be brave. Don't bet your sea glass. Love, Mum."
Pimsy: Breakfast, brave, sea glass. Two out of three, Mum. #happy
>>> hide: letter
>>> sound: door
The door bursts open before you can say come in.
-> enter("Jory", "happy") ->
~ meet(Jory)
Jory: Morning, neighbour! Jory. Across the hall. Walls are thin. #happy
Jory: You snore like a foghorn. A lovely one. Very maritime. #happy #mood: surprised
A whistle hangs round his neck. He says it is for biscuit emergencies.
* Pimsy: I do not! Foghorns are much more tuneful.
    ~ joryWake = "foghorn"
    Jory: Ha! I like you. You're loud back. #happy
    Jory: Most people go red and apologise. You went red and argued. Much better. #happy
    ~ Moxie += 1
    ~ JoryReputation += 1
* Pimsy: It's a Saltmere lullaby. You'll grow to love it.
    ~ joryWake = "lullaby"
    Jory: I already do. I slept like a seal. #happy
    Jory: A happy seal. On a warm rock. With a fish. It was a very specific dream. #happy
    ~ Charm += 1
    ~ JoryReputation += 1
* Pimsy: Is that a biscuit in your ear?
    ~ joryWake = "biscuit"
    Jory: Emergency biscuit. Always carry one. Want half? #surprised
    You take half. It tastes faintly of ear, and of ginger, and of friendship.
    Jory: That's the spirit. Never refuse an emergency biscuit. It's bad luck. #happy
    ~ Luck += 1
    ~ JoryReputation += 2
- >>> sound: knock
-> enter("Elowen", "neutral") ->
~ meet(Elowen)
{ joryWake:
- "foghorn":
    A girl in a flowered straw hat stands in the doorway, with the face of someone who heard.
    Elowen: Nobody is a foghorn before breakfast. Jory, there are crumbs on the stairs. #angry #mood: surprised
    Jory: Allegedly. And she is a bit of a foghorn. A nice one. #surprised
    Elowen: The loud scholarship girl, then. I'm Elowen, prefect. Head prefect next year, I hope. #neutral
- "lullaby":
    A girl in a flowered straw hat looks in. The hat is cheerful. The girl is not, yet.
    Elowen: Whoever was humming a lullaby at dawn, it carried. Jory, crumbs on the stairs. #angry #mood: surprised
    Jory: That was a Saltmere lullaby. Cultural. Also the crumbs were a trail, for later. #surprised
    Elowen: You must be the scholarship girl. I'm Elowen, prefect. Head prefect next year, I hope. #neutral
- else:
    A girl in a flowered straw hat looks at the half-biscuit in your hand, then at Jory's ear.
    Elowen: Jory. We have spoken about the ear. There are crumbs on the stairs as well. #angry #mood: surprised
    Jory: The ear is a pocket. Pockets are allowed. Allegedly. #surprised
    Elowen: The scholarship girl, sharing it. I'm Elowen, prefect. Head prefect next year, I hope. #neutral
}
* Pimsy: Nice to meet you! I'm Pimsy. I'll be on time. Probably.
    ~ elowenFirst = "welcome"
    Elowen: Probably is not a time. But welcome. #happy
    Elowen: The bell goes at eight. The second bell goes at five past. Nobody hears the second bell. #neutral
    Pimsy: I'll listen for it. I've got good ears. Fishing ears. #happy #neutral
    Elowen: Then you'll be the first. I'll be watching. In a friendly way. Mostly. #happy
    ~ ElowenReputation += 1
    -> leave("Elowen") ->
    Jory: She's nice, really. Under the rules. Way under. Come on! #happy
* Pimsy: Do you always count minutes out loud?
    ~ elowenFirst = "count"
    Elowen: Only the ones that matter. Which is all of them. #angry
    Jory: She counted the minutes of my birthday party. There were a hundred and twelve. #happy
    Elowen: A hundred and thirteen. You left the last one out. You were being sick. #neutral
    Jory: Cake-related. Everything was cake-related. #happy
    ~ Moxie += 1
    ~ ElowenReputation -= 1
    -> leave("Elowen") ->
    Jory: You asked her that to her face. Nobody asks her things to her face. Hero. Come on! #happy
- -> leave("Jory") ->
-> first_breakfast ->
-> day1_class

=== day1_class ===
-> go("Classroom", 1) ->
{ breakfastWay:
- "feast": The lecture hall is old and tall. You sit down carefully. The kipper sits down too.
- "pocket": The lecture hall is old and tall, windows full of sky. Your napkin smells of cheese.
- else: The lecture hall is tall and full of sky. Outside the window, a gull is trying the latch.
}
>>> sound: bell
-> enter("Osric", "neutral") ->
~ meet(Osric)
Osric: Good morning. I am Headmaster Osric. Sit down, please. #neutral
Osric: Anywhere you like. Choose wisely. Seats have long memories. #happy #mood: neutral
* Sit by the window, next to someone with a moth on their sleeve
    -> seat_lumo
* Sit at the back, beside a boy shuffling cards
    -> seat_tavish
* Sit at the front, beside a girl tapping her foot
    -> seat_quenby

= seat_lumo
~ firstSeat = "lumo"
-> enter("Lumo", "surprised") ->
~ meet(Lumo)
Lumo: Oh. Hello. Mind the moth, she's resting. #surprised
Pimsy: I'd never disturb a lady. I'm Pimsy. #happy #happy
Lumo: Lumo. I look after the tower garden. And her. And... things. #happy
Lumo: The window seat is the best seat. The sun gets here at half past nine. She likes that. #happy
Pimsy: Does she have a name? #happy #happy
Lumo: Duchess. She chose it. I offered her three and she sat on that one. #happy
Lumo: Most people move seats when they see her. You didn't. That's... noted. #happy
You spend the first half of the lecture watching Duchess clean her antennae.
~ lumoevent += 1
~ LumoReputation += 1
* Pimsy: Can I hold her? Just for a bit?
    Lumo: Hold out one finger. Don't breathe on her. She's shy about breath. #neutral
    Duchess walks onto your finger as if it were a branch she'd known all her life.
    Lumo: Oh. She's never done that. Not even for me. Not the first time. #surprised
    You hold still through the whole of the Lantern Sisters. Your arm goes numb. Worth it.
* Pimsy: Draw her for me? I'll send it home.
    Lumo draws Duchess in the corner of your notes with four quick strokes. It's perfect.
    Lumo: Tell them she's a lady. Moths get very offended if you get that wrong. #happy
    You write DUCHESS, A LADY underneath, in capitals. Lumo nods, satisfied.
* Pimsy: Does she come to all your lessons?
    Lumo: Only the ones with windows. She doesn't like Vells. Nobody tells Vells. #neutral
    Lumo: She likes Osric. She sits on his hat when he isn't looking. He's never noticed. #happy
    You look at Osric's hat for the rest of the lecture. You never see her go. She's there.
- -> leave("Lumo") ->
-> lecture

= seat_tavish
~ firstSeat = "tavish"
-> enter("Tavish", "happy") ->
~ meet(Tavish)
Tavish: Pick a card, new girl. Any card. #happy #mood: happy
Pimsy: Not the one in your sleeve, then? #happy #surprised
Tavish: ...I like you already. That's bad news for my sleeve. #surprised
He shuffles the deck one-handed, then drops it, then pretends he meant to.
Tavish: That was a trick, by the way. A very advanced one. #happy
Tavish: Saltmere, right? The accent. My folks had a boat down there once. It sank. #neutral
Pimsy: Most boats in Saltmere sink eventually. It's a tradition. #happy #surprised
Tavish: Ha! Then I'll feel right at home next to you. Sink with me through History? #happy
He draws a tiny boat in the margin of your notes. It has a very sad face.
~ TavishReputation += 1
~ Luck += 1
* Pimsy: Give it a sail. It'll cheer up.
    He gives it a sail. The boat's face brightens. He adds a seagull. The seagull looks smug.
    Tavish: There. Now it's a Saltmere boat. Sinking, but with a view. #happy
* Pimsy: What was your family's boat called?
    Tavish: The Lucky Hand. It wasn't. That's where the cards come from. Dad's deck. #neutral
    He turns the top card over. It's worn soft at the corners, with a salt stain like a map.
    Tavish: Don't tell anyone. I've got a reputation for being shallow. I work hard at it. #happy
* Draw him a crab back
    You draw him a crab. It is a very good crab. It is holding a tiny card in one claw.
    Tavish: That crab's cheating. I like that crab. Can I keep it? #surprised
    He tears it out of your notes, carefully, and tucks it inside his deck, behind the queen.
- -> leave("Tavish") ->
-> lecture

= seat_quenby
~ firstSeat = "quenby"
-> enter("Quenby", "neutral") ->
~ meet(Quenby)
Quenby: Front row. Good. Fewer heads to look past. I'm Quenby. #neutral
Quenby: Skyball captain. You look like you can run. Can you run? #neutral
Pimsy: I outran a crab once! A big one. #happy #surprised
Quenby: Ha! Come to the practice field sometime. Prove it. #happy
Quenby: Trials are on Lantern Night. I need runners. I need people who aren't scared of mud. #neutral
Pimsy: I grew up in mud. Saltmere is mostly mud, with some fish in it. #happy #happy
Quenby: Perfect. Mud girl. That's your team name now. You can't change it. #happy
She taps her foot through the whole lecture, as if the floor were a drum.
When Osric isn't looking she flicks you a note. It says RUN FASTER. You haven't run yet.
~ QuenbyReputation += 1
~ Fitness += 1
* Write back, WHEN?
    The note comes back at once. NOW. Then, a moment later, a second. AFTER HISTORY. FINE.
    A third follows, smaller. BRING SHOES THAT AREN'T BOOTS. You look at your boots.
* Fold the note into a boat and sail it back
    The boat lands on her desk. She looks at it, looks at you, and grins like a shark.
    She unfolds it, writes FAST BOAT on the sail, and refolds it, better than you did.
    It comes back to you at the end of the lecture. It's the best boat you've ever owned.
* Tap your foot in time with hers
    You tap. She taps faster. You tap faster. By the Lantern Sisters, the whole row taps.
    Osric stops. Osric looks. Osric says, with feeling, that this is a lecture, not a dance.
    Quenby: Best lecture all year. #happy
- -> leave("Quenby") ->
-> lecture

= lecture
>>> show: scroll
{ firstSeat:
- "lumo": Osric unrolls a scroll so long it reaches the window seat. Duchess lands on it to read.
- "tavish": Osric unrolls a scroll so long it rolls to the back row. Tavish stops it with his foot.
- else: Osric unrolls a scroll so long it bumps into Quenby's tapping foot and stops, defeated.
}
Osric: Moonhollow was founded by the Lantern Sisters, Ada and Morwen. #neutral
Osric: One stormy night the town's boats were lost on the lake. #sad #mood: sad
{ firstSeat:
- "lumo": Beside you, Lumo whispers that the moths came out that night too, to look for the boats.
- "tavish": Beside you, Tavish goes very still, and stops shuffling. Boats that sank. He listens.
- else: Beside you, Quenby stops tapping. She says, under her breath, that she'd have swum out.
}
Osric: The sisters lit a thousand lanterns on this very hill. #neutral
Osric: In three nights' time we remember them. We call it Lantern Night. #happy
Quiz: Why did the Lantern Sisters light their lanterns?
* To guide the boats home
    ~ lectureAnswer = "boats"
    Osric: Precisely. You know boats, I think. #happy
    Pimsy: My dad says a light in a window is worth ten nets. #happy #happy
    Osric: Your father sounds like a wise man. Most fathers are, in the end. #happy
    Pimsy: He'd say that's the first time anyone's called him wise. Mum calls him damp. #happy #happy
    Osric: Both, I expect. The wisest men I know are generally a little damp. #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
* To scare away the owls
    ~ lectureAnswer = "owls"
    Osric: The owls would like a word. Sit down, please. #angry
    A very old owl in the rafters turns its head all the way round to look at you.
    Pimsy: Sorry, sir. Sorry, owl. #sad #angry
    The owl blinks once, slowly, which you choose to believe means apology accepted.
    Two rows back somebody giggles. By lunch, half the school calls you the Owl Girl.
    ~ Moxie += 1
* They'd lost a shoe
    ~ lectureAnswer = "shoe"
    Osric: A thousand lanterns for one shoe. A tidy mind, at least. #surprised
    Osric: Though Morwen did lose a shoe that night. In the lake. It was found in spring. #happy
    Pimsy: Where is it now? #surprised #happy
    Osric: In a glass case in my office. Nobody ever asks to see it. You may, one day. #happy
    ~ Charm += 1
- >>> hide: scroll
{ firstSeat:
- "lumo":
    Beside you, Lumo has drawn a thousand tiny lanterns down the margin, one for each.
    The last one has a moth on it. You count them, to be sure. There are nine hundred and six.
- "tavish":
    Beside you, Tavish has turned your notes into a flip-book of the sad boat sinking.
    Flick it fast and the boat goes down, bubbles and all. Flick it backwards and it's saved.
- "quenby":
    Quenby has been drumming the Lantern Sisters' story on the desk in time with Osric.
    When he says a thousand lanterns, she drums a thousand very fast. It sounds like rain.
}
{ lectureAnswer:
- "boats":
    Osric: Afternoons are yours on the first day. Explore. Keep a light in the window. #happy
    >>> sound: bell
    The bell rings. On your way out, Osric nods to you, one boat person to another.
- "owls":
    Osric: Afternoons are yours on the first day. Explore. And apologise to the owls. #happy
    >>> sound: bell
    The bell rings. The owl in the rafters watches you all the way to the door. Just you.
- else:
    Osric: Afternoons are yours on the first day. Explore. Try not to lose any shoes. #happy
    >>> sound: bell
    The bell rings. Somebody asks where the shoe is now. Osric pretends not to hear.
}
-> leave("Osric") ->
-> enter("Jory", "happy") ->
{ joryWake:
- "foghorn": Jory: Right, Foghorn. Jory's Tour. Free of charge. Tips welcome. Loud questions only. #happy
- "lullaby": Jory: Right, new girl. Jory's Tour. I'm well rested, thanks to your lullaby. Tips welcome. #happy
- else: Jory: Right, new girl. Jory's Tour. Paid in half-biscuits, which you already have. #happy
}
+ Pimsy: Where can first-years actually go?
    Jory: Exercise room, any time. Coach Ferrin lives there. Possibly literally. #happy
    Jory: Library in the day. At night only if someone lets you in. #neutral
    Jory: Courtyard and the gardens are upper years. Elowen patrols. #angry
    Jory: She patrols in a hat. You can see the hat coming. It's the only warning you get. #happy
    -> jory_tour
+ Pimsy: What's outside?
    Jory: The practice field, if Quenby hasn't run it flat. #happy
    Jory: And the workshop. That's Nessa's, when she's not in the library. #neutral
    Jory: You can only nip out in the afternoons. Gate rules. #neutral
    Jory: The gate is older than the castle. It has opinions. Say please to it. #neutral
    Pimsy: Does that work? #surprised #happy
    Jory: No. But it's polite. #happy
    -> jory_tour
+ Pimsy: Where's the food?
    Jory: A woman of taste! The kitchen. Locked, unless you bring ingredients. #happy
    Jory: The store opens on day three. Moon sugar. Dreams. #happy
    Jory: Moon sugar glows in the dark. So does your tongue, after. For a week. Worth it. #happy
    -> jory_tour

= jory_tour
{ firstSeat:
- "lumo":
    Jory: Oh, and the tower garden. Nobody gets up there unless Lumo likes them. #neutral
    Pimsy: I sat next to Lumo. Duchess walked on my desk. #happy #surprised
    Jory: Duchess walked on you? On the first day? Then there's hope. Go on, explore! #surprised
- "tavish":
    Jory: Oh, and the tower garden. That's Lumo's. Lumo likes moths, not card players. #neutral
    Jory: You sat with Tavish, didn't you. Count your buttons. Then go and explore! #happy
- else:
    Jory: Oh, and the tower garden. Lumo's. You won't get up there by running at it. #neutral
    Jory: You sat with Quenby? She'll have you running laps by teatime. Explore first! #happy
}
-> leave("Jory") ->
-> noticeboard ->
~ clock("Afternoon")
{ noticeDone:
- "trials": Free time! The school is yours until dinner. Your name is on a list. It feels good.
- "crab": Free time! The school is yours until dinner, and possibly a crab is yours too.
- "star": Free time! The school is yours until dinner. Somebody drew you a star.
- else: Free time! The school is yours until dinner. Your shoe is not lost. You checked.
}
-> open_map

// Each evening meal; after dinner comes the evening's free time.
=== dinner ===
{ day:
- 1: -> day1_dinner
- 2: -> day2_dinner
- else: -> day3_duel
}

=== day1_dinner ===
~ temp cameFrom = currentRoom
-> go("DiningHall", 1) ->
{ cameFrom:
- "ExerciseRoom": You come in from the exercise room on wobbly legs. The dining hall roars with spoons.
- "Library": You come in from the library still whispering. The dining hall does not whisper. It roars.
- "RecRoom": You come up from the rec room, where somebody was losing at cards. Now it's spoons.
- "PracticeField": You come in from the field with mud to the knees. The dining hall is warm and roaring.
- "Workshop": You come in from the workshop smelling of oil. The dining hall smells of pie. Better.
- else: The dining hall roars with spoons, gossip and a fireplace you could stand in.
}
>>> show: pie
{ breakfastWay:
- "feast": A pie the size of a cartwheel is carried past. After that breakfast, you still look.
- "pocket": A pie the size of a cartwheel is carried past. Your napkin lunch was a long time ago.
- else: A pie the size of a cartwheel is carried past, steaming. The gull would have liked this.
}
{ firstSeat:
- "lumo": By the window, a moth is circling a candle, carefully not too close. You know the moth.
- "tavish": At the card table, a boy holds up a card with a sad little boat on it, and grins.
- "quenby": At the skyball end, somebody is drumming the table. You'd know that rhythm anywhere.
}
-> enter("Osric", "neutral") ->
>>> sound: gong
Osric: A word before pudding. On the third night, we fly the lanterns. #neutral
Osric: Each of you lights one for someone you'd like to see home safe. #happy #mood: happy
Osric: Choose them well. Now, pudding. #happy
-> leave("Osric") ->
Where will you sit?
* With Jory, who has saved you a seat and two rolls
    ~ dinnerSeat = "jory"
    -> enter("Jory", "happy") ->
    Jory: Roll? Roll. Take the roll. It's a gift and a test. #happy
    Pimsy: I passed, then. It's delicious. #happy #happy
    Jory: Knew you would. Lantern Night's the best. Everyone gets soppy. #happy
    Jory: Last year Quenby cried. She said it was smoke. It wasn't smoke. #happy
    Jory: Who are you going to light yours for? You don't have to say. You can say. #happy
    Pimsy: I don't know yet. Who's yours for? #neutral #happy
    Jory: My gran. Every year. She's not lost, she's in Pellow. But it's a long way to Pellow. #happy
    ~ JoryReputation += 1
    ~ Charm += 1
    -> leave("Jory") ->
    The pudding is treacle. Jory eats three and says the third one doesn't count.
* With the quiet student feeding crumbs to a moth
    ~ dinnerSeat = "lumo"
    -> enter("Lumo", "surprised") ->
    { not (Acquaintances ? Lumo):
        ~ meet(Lumo)
        Lumo: Oh. Hi. I'm Lumo. This is Duchess. She's a moth. #surprised
    - else:
        Lumo: You found us again. Duchess is pleased. She's flapping. #happy
    }
    Pimsy: We had moths at home. They ate Dad's jumper. He cried. #happy #happy
    Lumo: That's... actually very sad. And also funny. I'm sorry. #happy
    Duchess crawls onto your finger and sits there, opening and closing her wings slowly.
    Lumo: She doesn't do that for everyone. She doesn't do that for me. #surprised
    Pimsy: Maybe she smells the sea on me. Moths must like the sea. #happy #surprised
    Lumo: Nobody knows what moths like. That's why I like them. #happy
    ~ lumoevent += 1
    ~ LumoReputation += 1
    -> leave("Lumo") ->
    The pudding is treacle. Lumo gives a crumb of it to Duchess, who declines, politely.
* With the skyball team, arm-wrestling over the gravy (Fitness 3)
    ~ dinnerSeat = "team"
    -> enter("Quenby", "happy") ->
    { not (Acquaintances ? Quenby):
        ~ meet(Quenby)
    }
    Quenby: New girl! Arm-wrestle. Winner gets the crusty bit. #happy
    The whole end of the table falls quiet and leans in. Someone starts a drumroll on a plate.
    { Fitness >= 3:
        You win. The team bangs the table. Quenby looks delighted to lose.
        Quenby: Mud girl's got arms! Hauling nets? Knew it. Trials, Lantern Night. Be there. #happy
        ~ QuenbyReputation += 2
    - else:
        You lose in a second. Quenby gives you the crusty bit anyway.
        Quenby: You held on, though. Most let go to save their elbow. Come to the field. #happy
        ~ QuenbyReputation += 1
    }
    ~ Fitness += 1
    -> leave("Quenby") ->
    The pudding is treacle. The team eats it in a race. You come second, with a full mouth.
* With the card players at the end of the table
    ~ dinnerSeat = "cards"
    -> enter("Tavish", "happy") ->
    { not (Acquaintances ? Tavish):
        ~ meet(Tavish)
        Tavish: Tavish. Cards, luck, charm. Mostly charm. #happy
    }
    Tavish: Saltmere, isn't it? You've got a sailor's luck. I can smell it. #happy
    Pimsy: That's the fish pie. #happy #surprised
    Tavish: Is it? Then you've got a sailor's luck AND a fish pie. A dangerous combination. #happy
    He deals you into a hand of something called Fizzlepop without asking. You lose at once.
    Tavish: Don't worry. Everyone loses their first hand. And their second. And their... #happy
    Pimsy: And their third? #surprised #happy
    Tavish: By the third they stop playing me. That's when I get lonely. Deal again? #happy
    ~ TavishReputation += 1
    ~ Luck += 1
    -> leave("Tavish") ->
    The pudding is treacle. You bet yours on a hand, lose it, and Tavish gives it back.
- >>> hide: pie
-> lantern_thoughts ->
~ clock("Evening")
{ thoughtOf:
- "dad": The evening is yours. Curfew is at ten. Dad will be bringing the boat in about now.
- "self": The evening is yours. Curfew is at ten. It's your evening. You're allowed one.
- else: The evening is yours. Curfew is at ten. There are still faces left to learn.
}
-> open_map

// Osric's announcement sets Pimsy thinking.
=== lantern_thoughts ===
{ dinnerSeat:
- "jory": Jory's gran, in Pellow. Someone you'd like to see home safe. You turn it over.
- "lumo": Someone you'd like to see home safe. Duchess's wings open and shut, like thinking.
- "team": Someone you'd like to see home safe. Your elbow aches. You think about it anyway.
- else: Someone you'd like to see home safe. You turn the words over like a card.
}
* Think of Dad, out on the water at night
    Dad goes out before dawn most days, when the lake back home is black and still.
    Mum puts a lamp in the window. She says it's for the cat. There is no cat.
    You decide that if you light a lantern, it'll be the lamp in the window. From here.
    ~ thoughtOf = "dad"
    ~ Charm += 1
* Think of yourself, a very long way from Saltmere
    Three days by cart. It didn't feel far on the cart. It feels far in the dining hall.
    You could light one for yourself. Is that allowed? Nobody said it wasn't allowed.
    You decide to ask Elowen. Then you decide not to, in case there's a rule.
    ~ thoughtOf = "self"
    ~ Moxie += 1
* Think of the people at this table, who were strangers at breakfast
    Strangers at breakfast. Now one of them has given you a roll and a nickname.
    You look along the table and count the faces you know. It takes longer than you thought.
    Mum always says a town is just a lot of people who decided to know each other.
    ~ thoughtOf = "table"
    ~ JoryReputation += 1
- ->->

// Each night in the attic; the third night is Lantern Night.
=== night ===
{ day:
- 1: -> day1_night
- 2: -> day2_night
- else: -> lantern_night
}

=== day1_night ===
~ temp cameFrom = currentRoom
-> go("Bedroom", 1) ->
{ cameFrom:
- "ExerciseRoom": You climb to the attic on legs that have done enough stairs for one day. Or ten.
- "Library": You climb to the attic with a library hush still in your ears. The attic creaks loudly.
- "RecRoom": You climb to the attic with the rec room fire still warm on your face.
- "TowerGarden": You come down from the tower to the attic, smelling of night flowers.
- "Infirmary": You climb to the attic. The infirmary's quiet comes up the stairs with you.
- else: The attic is dark and smells of old wood and new beginnings.
}
>>> show: lantern
{ lectureAnswer == "owls":
    You light the little lamp. An owl hoots outside, once. It sounds like a remark.
- else:
    You light the little lamp and open your journal on the bed.
}
>>> showjournal
{ dinnerSeat:
- "team": You write it all down. Your arm-wrestling hand aches. Your head is full.
- "cards": You write it all down, the way Tavish deals, fast and a bit wrong. Your head is full.
- else: You write it all down. Your hand aches. Your head is full.
}
{ breakfastWay:
- "feast": You start with breakfast. It takes a whole page. The kipper gets a drawing.
- "pocket": You start with the napkin of bread and cheese, which you ate on the stairs at noon.
- "lake": You start with the lake from the steps, and the gull. You give the gull a name. Gerald.
}
-> open_index ->
{
- LIST_COUNT(Acquaintances) >= 7:
    So many names already, on the first day. Mum will want to hear about every one of them.
    Jory: Put me first! There's a lot of competition now! Alphabetical order is a lie! #happy
- LIST_COUNT(Acquaintances) >= 6:
    Six names, on the first day. In Saltmere that's a whole street. Mum will want them all.
    Jory: Put me first! Alphabetical order is a lie! #happy
- LIST_COUNT(Acquaintances) >= 5:
    Five names on the first day. One for each finger. Mum will want to hear about all of them.
    Jory: Put me on the thumb! The thumb's the important one! #happy
- else:
    A handful of names, and you know each one. Mum will want to hear about all of them.
    Jory: Put me first! There's only a few of us! It won't take a moment! #happy
}
-> close_index ->
-> wall_knock ->
-> day_one_pages ->
-> first_entry ->
>>> hide: lantern
~ speaker = "Elowen"
~ speakerMood = "neutral"
~ showSpeaker = 1
{ elowenFirst == "count":
    Elowen: Lights out, Pimsy. It's ten. Yes, I'm counting. Out loud. You asked. #neutral
- else:
    Elowen: Lights out, Pimsy. It's ten. You said probably. This is me checking. #neutral
}
* Pimsy: Lights out! Goodnight, Elowen!
    ~ firstNight = "bed"
    Elowen: Goodnight. You did well today. Don't let it go to your head. #happy
    Elowen: And Pimsy? Welcome to Moonhollow. Properly, I mean. Not the rules version. #happy
    ~ ElowenReputation += 1
    ~ showSpeaker = 0
    You blow out the lamp. Through the window, a light burns in the tower.
    You lie awake a while, listening to the castle creak like a boat at anchor.
    Every creak has a place it comes from. By the fortieth you've named most of them.
    The last one is Jory turning over. You name that one Jory. You're asleep before the next.
* Pimsy: Just five more minutes? The moon's doing something.
    ~ firstNight = "roof"
    Elowen: The moon does that every night. Bed. #angry
    Elowen: If I find you on the roof, I'll have to write it down. I hate writing things down. #angry
    Elowen: That's a lie. I love writing things down. Bed. #neutral
    ~ showSpeaker = 0
    You wait until her footsteps fade. Then you climb onto the roof.
    ~ curfewBreaks += 1
    ~ Moxie += 1
    High in the tower garden, a small figure waves a lantern at the stars.
    The slates are cold and the wind smells of the lake. You can see the whole valley.
    Somewhere down there is the road home. You wave at it, just in case.
    A gull lands on the chimney beside you and looks you over, exactly like Mum does.
    Pimsy: Don't you start. #angry
    It doesn't start. It just sits with you, both of you far from the sea, until you're cold.
    ~ lumoevent += 1
    You climb back in, frozen, and fall asleep with the gull's look still on you.
- -> next_day ->
-> day2_morning

// What the first page of the journal ends up being about.
=== first_entry ===
{ knockWay:
- "knock": The wall has gone quiet, satisfied. The page is nearly full. Room for one more thing.
- "sing": Jory is humming the herring song through the wall. The page has room for one more thing.
- else: Jory is telling the wall about crabs. The page has room for one more thing, written small.
}
* Write about the lake from the hill, and how it looks like the sea if you squint
    You write that it's smaller than the sea, and fresher, and it doesn't smell of anything.
    You write that you miss the smell. Then you write that you don't mind, much.
    You draw the hill, and the castle on it, and a tiny you at the attic window.
    The tiny you is waving. You hadn't meant to draw that. You leave it in.
    ~ firstPage = "lake"
    ~ Charm += 1
* Write a list of everything you don't understand yet
    Fizzlepop. Why the stairs move on Tuesdays. Where Jory keeps the biscuits.
    What a prefect actually does, apart from count. Whether the headmaster sleeps.
    Why everyone here says Saltmere as if it's very far away. It's only three days by cart.
    The list goes down the margin and round the corner. You feel better for it.
    ~ firstPage = "list"
    ~ Smarts += 1
* Write down everything Jory said, word for word
    It takes two pages. Most of it is about biscuits. Some of it is about a goat.
    You're not sure the goat was real. You write it down anyway, in case.
    Through the wall Jory says, very clearly, in his sleep, NOT THE GOAT.
    You laugh so hard into the pillow that you nearly wake yourself up again.
    ~ firstPage = "jory"
    ~ JoryReputation += 1
- ->->

// The clock rolls over to the next morning.
=== next_day ===
~ day += 1
~ clock("Morning")
->->

// =================================================================== Day 2

=== day2_morning ===
>>> sound: gulls
{ firstNight == "roof":
    Morning again, and your nose is still cold from the roof. A gull on the sill looks smug.
- else:
    Morning again. The gulls have followed you here, out of spite. You slept like a plank.
}
>>> sound: knock
-> enter("Jory", "happy") ->
Jory: Alchemy! With Vells! Bring eyebrows you don't need! #happy
{ knockWay:
- "knock": Jory: And you said yes to the knock! Three and one! Nobody's ever said yes! #happy
- "sing": Jory: And I've been singing the herring song all night. In my head. It won't stop. #happy
- "crab": Jory: And I told the whole corridor about shy crabs. Two people cried. #happy
}
* Pimsy: Are the explosions really that bad?
    Jory: Bad? They're the only reason I come. #happy
    Jory: Last week a first-year grew a beard. It was purple. She kept it for a day. #happy
    Jory: She said it kept her chin warm. She's thinking of growing it back for winter. #happy
    Pimsy: I'd look good with a beard. Very Saltmere. All the best aunts have one. #happy #surprised
    ~ JoryReputation += 1
* Pimsy: Did you do the reading?
    Jory: There was reading? ...There was reading. #surprised
    Jory: Quick. Tell me everything. Summarise. Use small words and a drawing. #surprised
    You explain moonwater on the stairs. He nods a lot. None of it goes in.
    Jory: So it's water. From the moon. In a jar. Got it. Why is it angry? #surprised
    Pimsy: It isn't angry. It's just very, very easily upset. #happy #surprised
    Jory: Oh, like me! I'll be great at this. #happy
    ~ Smarts += 1
- -> leave("Jory") ->
-> breakfast_raven ->
-> way_to_class ->
-> day2_class

=== day2_class ===
-> go("Classroom", 1) ->
{ classWay:
- "stair": The lecture hall, reached at last from above, has become a laboratory. Everything bubbles.
- "kitchen": The lecture hall has become a laboratory. Everything bubbles. You still smell of onions.
- "race": You burst into the lecture hall first, herring rules. It has become a bubbling laboratory.
- else: The lecture hall is a laboratory today. Tilly waves from a bench near the door.
}
{ firstSeat:
- "lumo": Lumo is back at the window seat, and pats the stool beside it. Duchess is on the tap.
- "tavish": At the back, Tavish has built a house of cards on his bench. Vells is watching it.
- "quenby": Quenby is at the front again, doing calf raises while she waits. She nods. You nod.
}
>>> show: cauldron
>>> sound: bubble
-> enter("Vells", "neutral") ->
~ meet(Vells)
{ classWay:
- "stair": Vells: Late. From above, I'm told. Alchemy. Pairs. Now. Touch the purple jar and you leave. #neutral #mood: surprised
- "kitchen": Vells: Early, and smelling of onions. Alchemy. Pairs. Now. Touch the purple jar and you leave. #neutral #mood: surprised
- "race": Vells: Whoever shouted herring on my stairs, sit. Alchemy. Pairs. Now. Not the purple jar. #neutral #mood: surprised
- else: Vells: Alchemy. Pairs. Now. Anyone who touches the purple jar, leaves. #neutral #mood: surprised
}
{ firstSeat:
- "tavish": Tavish's card house comes down at the word pairs. Pick a partner before Vells does.
- "quenby": Quenby has already paired with a second-year who looks frightened. Pick, quickly.
- else: Pick a partner, quickly, before Vells picks one for you.
}
* Partner with Lumo
    ~ alchemyPartner = "lumo"
    -> enter("Lumo", "happy") ->
    { not (Acquaintances ? Lumo):
        ~ meet(Lumo)
    }
    Lumo: I'll chop. You stir. I'm bad at stirring. Things notice me. #happy
    Lumo chops the moonroot into perfect little stars, slowly, humming to each one.
    Pimsy: Why stars? #surprised #happy
    Lumo: It doesn't mind being chopped if it's chopped into something nice. I asked. #happy
    You stir in the stars. The draught smells, very faintly, of the tower at night.
    ~ lumoevent += 1
    ~ LumoReputation += 1
    -> leave("Lumo") ->
* Partner with Jory
    ~ alchemyPartner = "jory"
    -> enter("Jory", "happy") ->
    Jory: Partner! I'll provide morale. And possibly fire. #happy
    Jory provides morale. He also provides fire, briefly, from his sleeve.
    You put it out with the nearest thing, which is his hat. He thanks you for the hat.
    Jory: That's twice now. You're my emergency biscuit, Pimsy. In person form. #happy
    ~ JoryReputation += 1
    -> leave("Jory") ->
* Partner with the girl taking notes at the speed of light
    ~ alchemyPartner = "nessa"
    -> enter("Nessa", "surprised") ->
    { not (Acquaintances ? Nessa):
        ~ meet(Nessa)
        Nessa: Nessa. Hi. Don't mind me. I'm thinking about springs. #surprised
    - else:
        Nessa: Pimsy! Good. You have steady hands. I need steady hands. #happy
    Nessa: Last time someone stirred for me, the cauldron ended up on the ceiling. Literally. #neutral
    }
    ~ NessaReputation += 1
    ~ Skills += 1
    -> leave("Nessa") ->
    You stir. Nessa measures. Between you, nothing explodes, which Nessa says is a first.
    She writes your name in the margin of her notes, with a small tick beside it.
    You don't ask what the tick means. You suspect it's the highest mark Nessa gives.
- Vells: Today, the Calming Draught. It boils. It must not boil over. #neutral
{ alchemyPartner:
- "lumo":
    Your cauldron begins to rumble. Lumo hums at it. It rumbles in tune, which is worse.
    Across the room, somebody's draught has turned into a jelly and is trying to escape.
- "jory":
    Your cauldron begins to rumble like a very small volcano. Jory cheers it on.
    Across the room, a draught has turned into a jelly. Jory waves it goodbye.
- else:
    Your cauldron begins to rumble. Nessa writes down the pitch of the rumble, in a table.
    Across the room, a draught has turned into a jelly and is escaping at a speed Nessa notes.
}
Quiz: What calms a boiling draught?
* A spoon of moonwater
    ~ draughtAnswer = "moonwater"
    >>> sound: chime
    The bubbling sinks to a purr. Vells looks in and nods once.
    Somebody behind you whispers that Vells has never nodded at a first-year before. Ever.
    Vells: Correct. Adequate. Good. #happy
    Vells: Three words. Write them down. You will not get them from me again this term. #neutral
    ~ Smarts += 1
    ~ VellsReputation += 2
* A stern look
    ~ draughtAnswer = "stern"
    Vells: Sterner than mine? Unlikely. #angry
    >>> sound: crash
    The draught boils over and dyes your shoes green.
    They stay green for the rest of the term. Jory says they're the best shoes in the school.
    Pimsy: In Saltmere green shoes mean you've been kissed by a mermaid. #happy #angry
    Vells: In this room they mean you have been kissed by a Calming Draught. Sit. #angry
    ~ Moxie += 1
* More fire
    ~ draughtAnswer = "fire"
    >>> sound: crash
    The cauldron burps a cloud of soot. Your fringe is now a suggestion.
    Vells: More fire is never the answer. Write that down. Twice. #angry
    You write it down twice. Then, because she is still watching, a third time, smaller.
    ~ VellsReputation -= 1
- >>> hide: cauldron
{ alchemyPartner:
- "lumo": Vells: Clean up. Lumo, stop apologising to the moonroot. Then Coach Ferrin wants you all. #neutral
- "jory": Vells: Clean up. Jory, your sleeve is still smoking. Then Coach Ferrin wants you all. #neutral
- else: Vells: Clean up. Then Coach Ferrin wants you in the exercise room. #neutral
}
-> leave("Vells") ->
-> clean_up ->
~ clock("Afternoon")
-> day2_defence

=== day2_defence ===
-> go("ExerciseRoom", 0) ->
{ visit_exercise:
    The exercise room again, but the ropes are tied back and the mats gone. Something glows.
- else:
    The exercise room has been cleared. Something up near the ceiling glows.
}
>>> sound: whistle
-> enter("Ferrin", "happy") ->
{ not (Acquaintances ? Ferrin):
    ~ meet(Ferrin)
}
Ferrin: SPROUTS! Today, spell defence. Today, COMETS! #happy #mood: surprised
{ draughtAnswer:
- "moonwater": Ferrin: Vells says one of you got a nod out of her! A NOD! I've never had a nod! #surprised
- "stern": Ferrin: Green shoes! Splendid! Comets can't see green! Probably! #happy
- "fire": Ferrin: And somebody's fringe has had an adventure! Good! Comets respect a survivor! #happy
}
Ferrin: Three spells. Match the spell to the comet. Wrong spell, no bang. #neutral
Ferrin: Aim, release, boom. Mind your mana. Grab the spirals. #happy
* Pimsy: What happens if a comet gets through?
    Ferrin: You get a lovely bruise and a story. Both build character! #happy
    Pimsy: I've got plenty of character. I'm from Saltmere. #happy #surprised
    Ferrin: I've got forty bruises and four hundred stories. I am ALL character! #happy
    Ferrin: This one's from a comet in my first year. That one's from a goose. Don't ask. #happy
    ~ Moxie += 1
* Pimsy: Can I have a practice go?
    Ferrin: This IS the practice go! Off you pop! #happy
    Ferrin: There's no such thing as a practice go in life, sprout! Only goes! #happy
    Pimsy: My dad says that about boats. He says every net's the real net. #happy #happy
    Ferrin: Your dad is a philosopher! Bring him to Lantern Night! I'll arm-wrestle him! #happy
    ~ Fitness += 1
- >>> sound: spell
Ferrin: Wand up. Here they come! #surprised
>>> playminigame: hexblast
The last comet fizzles out against the ceiling.
{
- HexblastScore >= 80000: The dust settles. The ceiling is black with soot, all yours. Your arms are noodles.
- HexblastScore >= 24000: The dust settles. Your arms feel like noodles. Happy, victorious noodles.
- HexblastScore > 0: The dust settles, and some of it is comet. Your arms feel like noodles. Bruised ones.
- else: The dust settles on you, mostly. Your arms feel like noodles. Noodles that tried.
}
-> enter("Ferrin", "happy") ->
-> hexblast_verdict ->
~ Skills += 1
~ Fitness += 1
~ FerrinReputation += 1
~ ferrinevent += 1
{
- HexblastScore >= 80000:
    Ferrin: Before you go, champion. Even record-breakers put the comet nets away! #happy
- HexblastScore > 0:
    Ferrin: Before you go, sprout. Somebody has to put the comet nets away. #happy
- else:
    Ferrin: Before you go, sprout. The nets. You spent the lesson under them. You know them. #happy
}
-> after_defence ->
{ afterDefence:
- "nets": Ferrin: Rest of the afternoon's yours. Drink water. And thank you for the nets! #happy
- "frost": Ferrin: Rest of the afternoon's yours. Drink water. Leave the chalk mark alone! #happy
- else: Ferrin: Rest of the afternoon's yours. Drink water. And write home, sprout. #neutral
}
-> leave("Ferrin") ->
-> open_map

// What Pimsy does with the end of the lesson.
=== after_defence ===
* Help Ferrin fold the comet nets
    ~ afterDefence = "nets"
    You fold nets with Ferrin. They are enormous and smell of burnt sugar.
    Ferrin: My first year here, a comet got through and took my eyebrows. Both. #happy
    Ferrin: Grew back thicker! Best thing that ever happened to my face! #happy
    Pimsy: My dad lost his eyebrows to a lamp once. Mum drew them back on. For a year. #happy #surprised
    Ferrin: A woman of resource! Bring her to Lantern Night. I'll shake her hand. #happy
    You fold the last net into a square. Ferrin unfolds it to check, then folds it worse.
    ~ FerrinReputation += 1
* Practise the frost spell alone in the corner (Skills 3)
    ~ afterDefence = "frost"
    { Skills >= 3:
        You aim at a chalk mark on the wall. The spell hits it dead centre and frosts it white.
        Ferrin: SPROUT! Look at that! Dead centre! Who taught you that? #surprised
        Pimsy: You did. About an hour ago. Loudly. #happy #happy
        Ferrin: So I did! I'm a marvellous teacher! Carry on! #happy
        ~ Skills += 1
    - else:
        You aim at a chalk mark. The spell hits the ceiling, then the floor, then Ferrin.
        Ferrin: Bracing! Again! Wrist straighter! Less ceiling! #happy
        You try four more times. The chalk mark survives all of them.
    }
* Sit by the window and get your breath back
    ~ afterDefence = "window"
    From the window you can see all the way down to the lake, grey and wrinkled like old silk.
    A fishing boat is out in the middle, its sail patched and tan, like Dad's.
    It isn't Dad's. It can't be. You watch it anyway, until it's gone round the point.
    Ferrin comes and sits beside you for a moment without saying anything, which is a first.
    Ferrin: Homesick's just a muscle, sprout. It means you've got something worth missing. #neutral
    ~ Charm += 1
- ->->

=== day2_dinner ===
~ temp cameFrom = currentRoom
-> go("DiningHall", 1) ->
{ cameFrom:
- "ExerciseRoom": Dinner is stew. After two goes in the exercise room in one day, you could eat the pot.
- "Library": Dinner is stew, and very good. You bring a library quiet to the table. It doesn't last.
- "RecRoom": Dinner is stew. You come up from the rec room with shuffling still in your ears.
- "PracticeField": Dinner is stew, and your boots leave a trail of the practice field all the way to it.
- "Workshop": Dinner is stew, very good and very hot. Your fingers still smell of the workshop's oil.
- "Infirmary": Dinner is stew. After the quiet of the infirmary the dining hall is very loud.
- else: Dinner is stew, and the stew is very good, and there is a lot of it.
}
{ classWay:
- "stair": Somebody asks if you're the girl who rode the Tuesday stair to NOT THIS ONE. You are.
- "kitchen": The cook, carrying the stew, gives you a look that says she remembers the dishcloth.
- "race": A very small first-year at the next table points at you and whispers, Herring rules.
- "tilly": Tilly waves from the first-years' table with a book about moths in her other hand.
}
{ afterDefence:
- "nets": Ferrin waves at you from the staff table with a folded net. He has brought it to dinner.
- "frost": There's still frost on your sleeve from the chalk mark. It won't melt. It's rather nice.
- "window": From the dining hall window you can see the lake again. The boat has gone home.
}
{
- quenbyevent >= 2:
    -> enter("Quenby", "sad") ->
    Quenby hobbles past on a crutch, which she is using mostly to point at people.
    She points it at you. Then at the stew. Then, for reasons of her own, at the ceiling.
    Quenby: Don't look at me like that. It's a sprain. I'm still captain. #angry
    Pimsy: You're the scariest person on one leg I've ever met. #happy #happy
    Quenby: Good. Keep that in mind. #happy
    -> leave("Quenby") ->
- nessaevent >= 1:
    -> enter("Nessa", "happy") ->
    Nessa drops into the seat beside you with a spoon in one hand and a gear in the other.
    Nessa: Don't mind me. I eat with my thinking hand. #happy
    Nessa: Did you know stew is basically a fluid dynamics problem? #happy
    Nessa: The carrots are lift. The potatoes are drag. The gravy is... the gravy is the sky. #happy
    Pimsy: I did not, and I'm happier for it. #happy #happy
    -> leave("Nessa") ->
- lumoevent >= 2:
    -> enter("Lumo", "happy") ->
    ~ meet(Lumo)
    Lumo sits down across from you, without asking, and slides you their bread roll.
    Lumo: You looked hungry. And... I wanted to sit here. #happy
    Lumo: Duchess is asleep in my pocket. If my coat moves, that's why. It's not me. #neutral
    Pimsy: I'll guard her with my life. And my bread roll. #happy #happy
    -> leave("Lumo") ->
}
-> enter("Tavish", "happy") ->
{ not (Acquaintances ? Tavish):
    ~ meet(Tavish)
    Tavish: We haven't met. Tavish. I'm about to be very annoying. #happy
}
{
- dinnerSeat == "cards":
    Tavish slides into the seat opposite, as he did last night, and for once deals nothing.
- firstSeat == "tavish":
    Tavish slides into the seat opposite. The sad boat from your notes is on his top card.
- else:
    Tavish slides into the seat opposite and fans a deck of cards under your nose.
}
Tavish: Saltmere. Tomorrow, dinner, rec room. You and me. Fizzlepop. #happy
Tavish: Winner picks who carries whose lantern on Lantern Night. #happy #mood: surprised
* Pimsy: You're on. Bring a spare sleeve.
    ~ duelAccept = "on"
    Tavish: Ha! I'll bring three. #happy
    Tavish: And an extra one, for emergencies. Jory's taught me about emergencies. #happy
    Pimsy: Bring all the sleeves you like. I'm bringing Saltmere luck. It's mostly seagulls. #happy #happy
    Tavish: Seagulls. I can't bluff a seagull. Nobody can. They've no shame. #surprised
    ~ Moxie += 1
    ~ TavishReputation += 1
* Pimsy: Fine. But if I win, you give Jory his biscuits back. Forever.
    ~ duelAccept = "biscuits"
    Tavish: Forever is a long time for biscuits. ...Deal. #surprised
    Jory, two seats down, lets out a sound like a kettle coming to the boil.
    Down the table, Jory mouths FOREVER at you, both hands pressed to his heart.
    Tavish: You'd gamble for someone else's biscuits. That's either noble or very Saltmere. #happy
    Pimsy: In Saltmere it's the same thing. #happy #happy
    ~ Smarts += 1
    ~ JoryReputation += 1
    ~ TavishReputation += 1
* Pimsy: No thanks. I don't gamble.
    ~ duelAccept = "proxy"
    -> enter("Jory", "happy") ->
    Jory: She accepts! On her behalf, I accept! #happy
    Pimsy: Jory! #angry #happy
    Jory: You'll thank me. Probably. Eventually. #happy
    Tavish: A proxy acceptance. Unusual. Binding, though. I'm afraid it's binding. #happy
    -> leave("Jory") ->
    ~ Charm += 1
- { duelAccept:
- "biscuits": Tavish: Tomorrow, then. For the biscuits. Dream of losing gracefully, Saltmere. #happy
- "proxy": Tavish: Tomorrow, then. Tell your manager I said goodnight. Dream of losing gracefully. #happy
- else: Tavish: Tomorrow, then. Sleep well. Bring your seagulls. Dream of losing gracefully. #happy
}
~ TavishComments2 = "Challenged you to a game of Fizzlepop on the eve of Lantern Night."
-> leave("Tavish") ->
-> stew_pudding ->
~ clock("Evening")
{ puddingWay:
- "listen": The evening is yours again. The whole castle, it seems, is talking about tomorrow.
- "gave": The evening is yours again. The small boy waves to you on the stairs. He looks better.
- else: The evening is yours again. There is jam roly-poly in your pocket. It's an odd comfort.
}
-> open_map

=== day2_night ===
~ temp cameFrom = currentRoom
-> go("Bedroom", 1) ->
{ cameFrom:
- "ExerciseRoom": The attic creaks. So do you, after the exercise room. The stars crowd the window.
- "Library": The attic creaks. After the library, every creak sounds like somebody shushing it.
- "RecRoom": The attic creaks. You can still hear the rec room fire, two floors down, if you try.
- "TowerGarden": The attic creaks. After the tower, the stars at the little window look close.
- "Infirmary": The attic creaks. It smells of wood, not of the infirmary's clean sheets. Good.
- "Workshop": The attic creaks like a spring being wound. You've been in the workshop too long.
- else: The attic creaks. The stars are out, crowding the little window.
}
{ lumoevent >= 2 && towerStep == 0:
    Something taps on the glass. A paper moth, folded very carefully.
    It unfolds into a note in tiny green handwriting.
    "The moonflowers open at ten. Tower garden. Bring nobody. Except you."
    ~ lumoevent += 1
    ~ LumoComments3 = "Sent you a paper moth with an invitation."
- else:
    Through the wall, Jory is snoring. It sounds like a walrus in love.
}
{
- QuenbyReputation >= 4 && quenbyHurt:
    You think of Quenby, furious at her own ankle. You hope she's sleeping.
- QuenbyReputation >= 4:
    You think of Quenby, on two good legs, probably doing press-ups in the dark.
- NessaReputation >= 4:
    You think of the Skylark, and of Nessa checking it for the millionth time.
    Somewhere in the castle a spring is being wound and unwound. You can almost hear it.
- TavishReputation >= 4:
    You think of Tavish's hands on the cards. Then you think of them not on the cards.
    You fall asleep trying to shuffle an imaginary deck, and drop it, even in the dream.
- LumoReputation >= 4:
    You think of a moth called Duchess, and of the person who named her.
    Outside, something pale flutters past the glass. Probably a moth. Probably not her.
- JoryReputation >= 5:
    You think of Jory, a wall away, who has barged into every morning since you came.
    You knock once on the wall, very softly. After a while, very softly, one knock comes back.
- ElowenReputation >= 3:
    You think of Elowen, counting minutes somewhere below. You hope she loses count tonight.
    You wonder who counts for her. Probably nobody. Tomorrow you'll count something for her.
- else:
    You think of Saltmere, and the harbour lights, and Dad's terrible jokes.
    What's a fish's favourite instrument? The bass. Every time. You'd give anything for it.
}
-> day_two_pages ->
-> second_thoughts ->
>>> show: letter
{ ravenWay == "fed":
    Footnote is on the sill, a letter from home in his beak. He won't give it up for a crust.
    He gives it up for a crust and a half. It's salt-stained. Dad's boat needs a new sail.
- else:
    A letter from home waits on the sill, salt-stained. Dad's boat needs a new sail.
}
"Don't worry about us. Are you happy, love? Tell us true. Mum."
* Write back the truth. You're homesick, and happy, both at once
    ~ letterHome = "truth"
    You write three pages. Some of it is about crabs. Most of it is about missing them.
    You tell them about the lanterns, and the hill, and the lake, and the night.
    You tell them about Lantern Night, and that families may come, if they can get a boat.
    You don't ask them to come. You just put it in, small, near the end, after the crabs.
    ~ Charm += 1
* Write back that everything is wonderful and you're very brave
    ~ letterHome = "brave"
    You write BRAVE in big letters. It looks convincing. It only wobbles a bit.
    You add that the food is good, which is true, and that you never feel far, which isn't.
    You put in a drawing of the castle with a very big flag, so they'll look at that instead.
    ~ Moxie += 1
- { letterHome == "truth":
    You give the thick letter to the night owl, who weighs it in one claw and sighs.
- else:
    You give the letter to the night owl, who reads BRAVE on the back and looks doubtful.
}
-> owl_post ->
>>> hide: letter
-> open_page("Tavish") ->
{ duelAccept:
- "biscuits":
    You draw Tavish handing Jory a mountain of biscuits, looking sorry. It's very satisfying.
    Tavish: I'd never look that sorry. Make the mountain smaller. #happy
    You didn't hear him come in. You didn't, because he isn't here. He's in the page. Cheek.
- "proxy":
    You draw Jory accepting a duel on your behalf, with a very large mouth. Then Tavish, smug.
    Tavish: Binding, though. I did say it was binding. #happy
    You didn't hear him. You didn't, because he isn't here. The page talks back. Cheek.
- else:
    You draw a small, rude picture of Tavish in your journal. It helps.
    Tavish: I'm much more handsome than that. #happy
    You didn't hear him come in. You didn't, because he isn't here. Cheek.
}
-> close_page ->
~ speaker = "Elowen"
~ speakerMood = "neutral"
~ showSpeaker = 1
{ elowenFirst == "count":
    Elowen: Lights out. Ten exactly. And, Pimsy? Good luck tomorrow. Beat him. #happy #mood: happy
- else:
    Elowen: Lights out. You were on time, mostly. And, Pimsy? Good luck tomorrow. Beat him. #happy #mood: happy
}
{ duelAccept:
- "biscuits": Elowen: For Jory's biscuits. Forever. I'll hold Tavish to it. In writing. #neutral
- "proxy": Elowen: And Jory is not allowed to accept things for people. I'm adding a rule. #angry
- else: Elowen: And if he brings a spare sleeve, I'll confiscate it. #neutral
}
{ curfewBreaks >= 1:
    Elowen: And I know about the roof. Once is a story. Twice is a rule. #angry #mood: surprised
}
~ ElowenReputation += 1
* Go to sleep like a sensible person
    ~ secondNight = "sleep"
    ~ showSpeaker = 0
    ~ Smarts += 1
    You sleep like a stone at the bottom of a very comfortable pond.
    You dream you're playing Fizzlepop against a crab. The crab cheats. You win anyway.
* Sneak down to the rec room to practise shuffling
    ~ secondNight = "cards"
    ~ showSpeaker = 0
    ~ Skills += 1
    ~ curfewBreaks += 1
    You practise by the dying fire until two. Nobody sees. Probably.
    You drop the deck nine times. The tenth, it almost looks clever.
    Creeping back up, you step on the stair that squeaks. Every stair squeaks. You freeze.
- -> next_day ->
-> day3_morning

// =================================================================== Day 3

=== day3_morning ===
>>> sound: gulls
Lantern Night! The whole school smells of candle wax and nerves.
{ secondNight == "cards":
    You slept badly. Every creak in the castle sounded like it was telling on you.
- else:
    You slept like a stone, and dreamed of lanterns, and of a crab who wanted one.
}
>>> sound: knock
-> enter("Elowen", "neutral") ->
{ secondNight == "cards":
    Elowen: Morning. There's a card in your hair. Lantern rules. Read them. There are forty. #angry
    Pimsy: It's a very small card. Forty? For paper and a candle? #surprised #neutral
- else:
    Elowen: Morning. Lantern rules. Read them. There are only forty. #neutral
    Pimsy: Forty? For paper and a candle? #surprised #neutral
}
Elowen: Rule nine. Do not set fire to Jory. It happened. Twice. #angry #mood: surprised
-> enter("Jory", "happy") ->
Jory: Once was an accident! The other was a misunderstanding! #happy
Elowen: Both were you. #neutral
+ Pimsy: I promise not to set fire to Jory.
    Elowen: Thank you. You're the first to promise that in writing. #happy
    She produces a paper and a pencil from her hat. You sign. She blows on the ink.
    Jory: Can I get that in writing too? For my records? I keep records now. #happy
    Elowen: You keep crumbs, Jory. Crumbs are not records. #neutral
    ~ ElowenReputation += 1
+ Pimsy: No promises. He's very flammable.
    Jory: I'm a delight, is what I am. #happy
    Elowen: A delight that smokes. Rule nine stands. #neutral
    Jory: She says that, but she wrote rule nine for me. Personally. I've never been so honoured. #happy
    ~ JoryReputation += 1
    ~ Moxie += 1
- -> leave("Jory") ->
-> leave("Elowen") ->
-> go("Classroom", 1) ->
{ firstSeat:
- "lumo": The lecture hall is dark, stars painted on the ceiling. Duchess has found the moon.
- "tavish": The lecture hall is dark, stars painted on the ceiling. At the back, a deck shuffles.
- else: The lecture hall is dark, stars painted on the ceiling. Quenby taps in the dark.
}
>>> show: starchart
-> enter("Amsel", "neutral") ->
{ not (Acquaintances ? Amsel):
    ~ meet(Amsel)
    Amsel: I'm Amsel. Librarian, mostly. Astronomy in the mornings. Whisper, please. #neutral
    Amsel: The stars are shy in the mornings. So am I, before tea. #happy
- else:
    Amsel: Ah, my reader from the library. Astronomy today. Whisper. The stars are shy. #happy
}
{ lectureAnswer:
- "boats": Amsel: Osric tells me one of you knows why the lanterns were lit. Good. Then you'll like this. #happy
- "owls": Amsel: I hear the owls have had a word with someone here. They're still talking about it. #happy
- else: Amsel: Osric tells me someone asked after Morwen's shoe. It is in his office. Ask nicely. #happy
}
Amsel: Tonight your lanterns will climb towards these. Know their names. #happy
Quiz: Which star do sailors steer home by?
* The Lantern Star
    Amsel: Yes. It never moves, so everyone else can. #happy
    Amsel: The fishing towns all know it. Every harbour has a window that faces it. #happy
    Pimsy: Ours does. Mum's kitchen. She puts the lamp right under it. #happy #happy
    ~ starAnswer = "lantern"
    ~ Smarts += 1
    ~ AmselReputation += 1
* The Heron
    Amsel: The Heron wanders. You'd end up in a swamp. #sad
    Amsel: A lovely swamp, mind. Herons like it. Sailors, as a rule, do not. #neutral
    You feel your ears go hot. A fisherman's daughter, steering by the Heron. Dad would laugh.
    Dad would laugh, and then he'd say, well, you'd see some lovely swamps. He would, too.
    ~ starAnswer = "heron"
* The Kettle
    Amsel: Ah. Your father's name for it? He's right, in his way. #happy
    Pimsy: It's always on when you get home. #happy #happy
    Amsel: I shall write that in the margin of the atlas. Kettle, see Saltmere. #happy
    ~ starAnswer = "kettle"
    ~ Charm += 1
    ~ AmselReputation += 1
- >>> hide: starchart
{ Acquaintances ? Lumo:
    -> enter("Lumo", "happy") ->
    { starAnswer == "heron":
        Lumo: The Heron's my favourite too. It's wrong, but it tries so hard. #happy
    - else:
        Lumo: You knew that. You were smiling. You've got a home-star. #happy
    }
    ~ lumoevent += 1
    ~ LumoReputation += 1
    -> leave("Lumo") ->
}
-> ask_amsel ->
-> leave("Amsel") ->
{ ravenWay == "fed":
    Outside the hall, Footnote lands on your shoulder with a parcel twice his size.
    He drops it in your arms and waits, head on one side, for toast. You owe him toast.
    -> enter("Jory", "surprised") ->
    Jory: Footnote does your post now? He's never carried so much as a feather for me. #surprised
    You tear it open. It smells of fish. Inside is a knitted lantern cover, lumpy and blue.
- else:
    -> enter("Jory", "happy") ->
    Jory: Post for you! A parcel. It smells of... fish? Lovely fish. #happy
    You tear it open. Inside is a knitted lantern cover, lumpy and blue.
}
And a note. "Light it for someone good. I lit mine for you. Mum."
"P.S. You haven't bet the sea glass. Have you. I'll know."
{ betSeaGlass:
    You look at your pocket. The sea glass looks back, guiltily. You both decide not to say.
- else:
    You pat your pocket. The sea glass is safe and unbet. Three out of three, Mum. Nearly.
}
Pimsy: Oh, Mum. You can't even knit. #sad #sad
Jory: Are you crying? You're crying. I'm crying. It's the fish. #sad #mood: sad
+ Pimsy: It's the fish. Definitely the fish.
    ~ parcelWay = "fish"
    Jory: Definitely. Here, have my emergency biscuit. #happy
    Jory: It's a fish-proof biscuit. I've been saving it for exactly this. #happy
    It is not fish-proof. It smells faintly of the parcel. You eat it anyway. It's perfect.
    ~ JoryReputation += 1
+ Pimsy: I miss home, Jory. A lot.
    ~ parcelWay = "home"
    Jory: I know. You talk in your sleep. Mostly about crabs. #happy
    Jory: But you've got a home here too now. Across the hall. #happy
    Jory: Thin walls. Good snoring. Biscuits on request. Best home in the building. #happy
    ~ JoryReputation += 2
    ~ Charm += 1
- { parcelWay == "fish":
    Jory: Oh, and this came too, with the fish. It's got a seal. Seals are never biscuits. #neutral
- else:
    Jory: And this came too. It's got a seal. I'm sorry. Seals are never biscuits. Or home. #neutral
}
-> scholarship_letter ->
-> lantern_cover ->
-> leave("Jory") ->
~ clock("Afternoon")
{ coverWay:
- "fold": The last free afternoon before Lantern Night. The store is open. The cover is folded.
- "light": The last free afternoon before Lantern Night. The store is open. The sky is stitch-blue.
- else: The last free afternoon before Lantern Night. The store is open. Jory is fluffy and blue.
}
-> open_map

=== day3_duel ===
-> duel_eve ->
-> go("RecRoom", 1) ->
{ duelAccept:
- "biscuits": The rec room is packed. Someone has put up a banner. It says FOR THE BISCUITS, badly.
- "proxy": The rec room is packed. The banner says DUEL, and under it, smaller, JORY SAID YES.
- else: The rec room is packed. Someone has put up a banner. It says DUEL, badly.
}
{ puddingWay == "gave":
    In the front row sits the small first-year from last night's pudding, waving a spoon.
}
{ duelEve:
- "shuffle": Your thumbs still ache from the attic. It's a good ache. It knows the deck now.
- "lake": You still have the quiet of the lake steps in you. Nine boats. You hold on to it.
- "rules": Rule six is in your head, in Elowen's writing. A drawn game is not a lost game.
- "note": The note home is in your pocket, with Tavish's enormous nose on the back.
}
~ BackgroundMusicTrack = "Showdown"
>>> show: cards
-> enter("Jory", "happy") ->
{ duelAccept:
- "biscuits": Jory: Ladies, gentlemen, moths! The match of the term! For my biscuits! Forever! #happy
- "proxy": Jory: Ladies, gentlemen, moths! The match I arranged! You're welcome, everyone! #happy
- else: Jory: Ladies, gentlemen, moths! The match of the term! #happy
}
-> enter("Tavish", "happy") ->
>>> sound: shuffle
Tavish: Last chance to run, Saltmere. #happy #mood: angry
{ waterTip:
    Tavish: Remember. Water puts out a bomb. I'd hate to win too easily. #neutral
    ~ TavishReputation += 1
}
* Pimsy: Deal.
    Tavish: Just deal? No speech? No sea shanty? #surprised
    Pimsy: Saltmere folk don't talk before a catch. We talk after. Loudly. #neutral #surprised
    ~ Moxie += 1
* Pimsy: Cut the deck first. I saw your sleeve.
    Tavish: Empty sleeves. Look. All honest tonight. #surprised
    He rolls them up to the elbow. There's a tattoo of a tiny boat on his wrist. It's sinking.
    Tavish: Family crest. Don't laugh. Fine, laugh. Everyone does. #happy
    ~ Smarts += 1
* Pimsy: May the best fish win.
    Tavish: That's not how the saying goes. #surprised
    Pimsy: It is in Saltmere. We've had a lot of fish win things. #happy #surprised
    Jory, from the chair, starts a chant of BEST FISH, BEST FISH. Half the room joins in.
    ~ Charm += 1
- -> duel_plan ->
{ coinWay == "kept":
    Jory's lucky coin is in your pocket. You touch it once. Jory, beside you, has no idea.
}
>>> sound: shuffle
{ duelPlan:
- "water": Tavish deals. You count the waters in your hand and keep them close. The room goes quiet.
- "bluff": Tavish deals. You put on your most bored face. The room goes so quiet you hear the fire.
- "sleeves": Tavish deals. You watch his cuffs. He lets you. The room goes so quiet you hear the fire.
- "practice": Tavish deals. Your thumbs know the cards from last night. The room holds its breath.
- else: Tavish deals. The room goes so quiet you can hear the fire think.
}
>>> playminigame: fizzlepop
The last card lands face up on the table.
~ BackgroundMusicTrack = room_music(currentRoom)
{ FizzlepopResult == "":
    -> duel_told
}
~ duelResult = FizzlepopResult
-> duel_outcome
= duel_rest
-> enter("Jory", "happy") ->
{ duelResult:
- "won": Jory: Best match ever! You WON! I wept! I ate four biscuits! #happy
- "lost": Jory: Best match ever, even the end! I wept! I ate four biscuits to cope! #happy
- else: Jory: Best match ever! Nobody lost! I wept! I ate four biscuits, two for each of you! #happy
}
{ coinWay == "kept":
    You hold out the coin with the hole in it. Jory stares at it, then at you.
    Jory: My lucky coin! You had it? All day? In the DUEL? #surprised
    { duelResult:
    - "won": Jory: Well, it worked. It's never worked for me. It likes you better. I'm only slightly jealous. #happy
    - "lost": Jory: And it didn't even work! It never works! That's why I love it. #happy
    - else: Jory: A draw. That's exactly as lucky as it's ever been. Half and half. #happy
    }
    ~ JoryReputation += 1
}
-> last_card ->
~ tavishevent += 1
{ duelResult:
- "won": ~ TavishComments3 = "Lost to you at Fizzlepop on Lantern Night. Said he was glad."
- "lost": ~ TavishComments3 = "Beat you at Fizzlepop on Lantern Night. Carried your lantern anyway."
- else: ~ TavishComments3 = "Drew with you at Fizzlepop on Lantern Night. Wants a rematch."
}
-> leave("Jory") ->
-> leave("Tavish") ->
>>> hide: cards
-> lantern_making ->
~ clock("Evening")
{ lanternFor:
- "home": Dinner was eaten standing up. One hour to the lanterns. SALTMERE dries by the door.
- "Jory": Dinner was eaten standing up. One hour to the lanterns. Jory hasn't seen his name yet.
- else: Dinner was eaten standing up, and the evening is nearly gone. One hour to the lanterns.
}
-> open_map

// How Pimsy means to play the duel; Tavish remembers it afterwards.
=== duel_plan ===
{ duelEve:
- "shuffle":
    Jory leans in and whispers so loudly that the back row hears it.
    Jory: You didn't drop it once, upstairs. Have you got a plan to go with it? #surprised #mood: surprised
- "rules":
    Jory leans in. He has seen the rules card. He whispers so loudly the back row hears.
    Jory: Rules are lovely, but have you got a plan? Tell me you've got a plan. #surprised #mood: surprised
- else:
    Jory leans in and whispers so loudly that the back row hears it.
    Jory: Have you got a plan? Tell me you've got a plan. #surprised #mood: surprised
}
+ {waterTip} Pimsy: Save my water for his bombs. He told me himself.
    ~ duelPlan = "water"
    Jory: Using his own secret against him. Cold. Like a fish. I love it. #happy
+ {recStep >= 4} Pimsy: Look bored when I'm winning. Thrilled when I'm not.
    ~ duelPlan = "bluff"
    Jory: The bluff! You've been taking lessons. From the enemy! #happy
+ {secondNight == "cards"} Pimsy: Shuffle the way I practised at two in the morning.
    ~ duelPlan = "practice"
    Jory: You snuck out to PRACTISE? Elowen will have kittens. Very tidy kittens. #surprised
+ Pimsy: Watch his sleeves all game (Skills 3)
    { Skills >= 3:
        ~ duelPlan = "sleeves"
        Jory: Right. Eyes on the cuffs. I'll watch his feet. Just in case. #happy
    - else:
        ~ duelPlan = "luck"
        You stare at his sleeves until your eyes water. You see a lot of sleeve.
    }
+ Pimsy: Play fast and trust my luck.
    ~ duelPlan = "luck"
    Jory: Saltmere luck. I've seen it. It's mostly seagulls, but it works. #happy
- ->->

// The minigame did not say how it went, so Pimsy does.
=== duel_told ===
-> enter("Tavish", "surprised") ->
Tavish: Well. That's that. So, tell them how it went. #surprised
* Pimsy: I won! Fair and square!
    ~ duelResult = "won"
* Pimsy: You won. This time.
    ~ duelResult = "lost"
* Pimsy: Honestly? I lost count.
    ~ duelResult = "drawn"
- -> duel_outcome

// What really happened at the card table.
=== duel_outcome ===
>>> sound: cheer
{ duelResult:
- "won": The room erupts. Jory is standing on a chair, shouting SALTMERE. Nobody knows why a chair.
- "lost": The room erupts anyway. Jory is standing on a chair, clapping for you. Loudest of all.
- else: The room erupts, then stops, puzzled. A draw? Jory climbs on a chair to explain it.
}
-> enter("Tavish", "surprised") ->
{ duelResult:
- "won":
    Tavish: You beat me. In front of everyone. I've never been so glad to lose. #happy
    { duelPlan:
    - "water": Tavish: Water on my bombs. My own secret. I taught you too well. #surprised
    - "bluff": Tavish: And that bored face. You looked bored the whole time. Terrifying. #surprised
    - "sleeves": Tavish: You watched my cuffs all game. I didn't dare try a thing. #surprised
    - "practice": Tavish: You shuffle like someone who practised half the night. In MY rec room. #surprised
    - else: Tavish: That was luck. Pure, shameless Saltmere luck. #happy
    }
    ~ TavishReputation += 2
    ~ Luck += 1
    ~ Moxie += 1
- "lost":
    Tavish: I won. Fair, for once. And I'll carry your lantern anyway. That's my prize. #happy
    Pimsy: That's a terrible prize. You won. #surprised #happy
    Tavish: It's the one I wanted. Don't argue with the winner. It's bad manners. #happy
    { duelPlan == "sleeves":
        Tavish: You watched my sleeves all game. They were empty. I wanted you to see that. #neutral
    }
    { duelPlan == "practice":
        Tavish: Somebody's been at the deck by the fire after hours. The cards smelt of it. Next time. #neutral
    }
    ~ TavishReputation += 2
    ~ Charm += 1
- else:
    Tavish: A draw. Eight rounds and a draw. Let's never speak of it. #happy
    Jory: I'll speak of it! I'll speak of nothing else! I'll write a song! #happy
    Tavish: Rematch next term. Same table. Same audience. More biscuits. #happy
    ~ TavishReputation += 1
    ~ Smarts += 1
}
-> choose_telling

// Pimsy tells the room how it went: straight, or rather better than it was.
=== choose_telling ===
Jory: Speech! SPEECH! Tell them how it went! #happy
* Pimsy: Exactly how it happened. Every card.
    ~ tellingWay = "straight"
    You tell it straight. The room cheers every card, even the ones you lost.
    Elowen, at the back, is nodding, as if a story told exactly were a kind of rule kept.
    ~ ElowenReputation += 1
* Pimsy: With a lot more sea monsters than it had.
    ~ tellingWay = "kraken"
    By the end of your version, Tavish has fought a kraken and lost. He bows anyway.
    Tavish: I'd like it known the kraken cheated. I'd also like it known I'd have done the same. #happy
    ~ Charm += 1
    ~ TavishReputation += 1
- -> day3_duel.duel_rest

// =================================================================== Lantern Night

=== lantern_night ===
~ temp cameFrom = currentRoom
-> go("FestivalGrounds", 1) ->
{ cameFrom:
- "TowerGarden": You come down from the tower to the festival grounds. Lanterns sway between the tents.
- "Kitchen": You come out of the warm kitchen into the cold night. The festival grounds glow.
- "RecRoom": The rec room empties onto the hill, and you with it. The festival grounds glow.
- "Library": From the library steps the festival grounds are all glow, lanterns between the tents.
- else: The festival grounds glow. Strings of lanterns sway between the tents.
}
>>> show: skylanterns
-> enter("Osric", "happy") ->
{ lastCard:
- "kept": The duel's last card is in your pocket, the Moon with the bent corner. It feels lucky.
- "tavish": Somewhere in the crowd is an honest sleeve with a Moon card in it.
- "jory": Jory is still using the Moon card as a plate. It now holds a toffee.
- "footnote": On the roof of a tent sits Footnote, with a Moon card in his beak. He looks smug.
}
{ tellingWay == "kraken":
    A first-year tugs your sleeve. Did Tavish really fight a kraken? You say a small one.
- else:
    On an upturned crate, two second-years replay the duel card by card, as you told it.
}
Osric: Students of Moonhollow. Light your lanterns. #happy
Osric: Think of someone you'd like to see home safe. Then let go. #neutral
{ thoughtOf:
- "dad": You think of Dad on the black water, and the lamp in Mum's window, as you did at dinner.
- "self": You think of the girl who got off the cart three days ago. She'd be glad of tonight.
- else: You think of the faces at the first dinner. You know all of their names now. Nearly.
}
-> scholarship ->
-> leave("Osric") ->
-> family ->
{ curfewBreaks >= 2:
    -> detention
}
{ boughtLantern:
    -> write_wish ->
}
-> on_the_hill ->
-> choose_partner

// The scholarship board asks Pimsy for a line about her first days.
=== scholarship_letter ===
{ noticeDone == "star":
    The envelope is stiff and official. On the back is a tiny star, like the one on the board.
- else:
    The envelope is stiff and official. Inside, one sheet, and a lot of very small print.
}
"The Board asks each scholar for one line on her first days. To be read on Lantern Night."
{ firstPage:
- "jory": Jory: One line? You wrote two pages of me on the first night. I heard the pencil. #surprised
- "list": Jory: One line? You made a list of things you don't understand. Put the stairs in. #surprised
- else: Jory: One line? I couldn't do one line. I'd do forty and a drawing. #surprised
}
* Pimsy: I'll tell them about the people. That's what it's been, really.
    ~ scholarLine = "people"
    You write about a boy across the hall, and a moth, and a girl who counts minutes.
    Jory: Am I the boy? I'm the boy. Put that I'm tall. #happy
    You don't put that he's tall. You put that he knocks. It's the truest thing you know.
* Pimsy: I'll tell them I'm working hard. That's what they want to hear.
    ~ scholarLine = "work"
    You write WORKING VERY HARD in your best hand. It's true. It's also a bit boring.
    Jory: It's very you. Tidy and enormous. #happy
    You underline HARD. Then, in case that's showing off, you underline WORKING too.
* Pimsy: I'll tell them the truth. I miss home, and I want to stay.
    ~ scholarLine = "truth"
    You write it, and look at it, and don't cross it out. Both things are true at once.
    Jory: That's the best line anyone's ever written. I'm not crying. It's the fish again. #sad
    You fold it before you can change your mind. Your hands are shaking a bit. Only a bit.
- { scholarLine:
- "people": You fold the sheet, with all its people, into the envelope. Osric's desk, by tonight.
- "work": You fold the sheet into the envelope, HARD and all. Osric's desk, before the lanterns.
- else: The envelope goes on Osric's desk, before the lanterns. You don't look back at it. Much.
}
->->

// Pimsy's place at the school, settled by the headmaster before the lanterns.
=== scholarship ===
Osric: And one word before we light. Miss Pimsy? #neutral #mood: surprised
{ osricevent >= 2:
    Osric: I wrote to the scholarship board this afternoon, after our talk. #happy
    Osric: I told them our guess was right. You stay. Next year, and after. #happy
- else:
    Osric: The scholarship board has written. They ask whether you'll stay on. #happy
    Osric: I told them I'd be very cross if you didn't. You stay. Next year, and after. #happy
}
{ scholarLine:
- "people":
    Osric: Your line for the Board was about people. Not marks. They liked that. So did I. #happy
- "work":
    Osric: You wrote that you are working very hard. The Board believed you. So do I. #neutral
    Osric: Do remember to enjoy it, now and then. That is also in the small print. #happy
- "truth":
    Osric: Your line, that you miss home and want to stay. I read it to the Board twice. #happy
    Osric: Both at once is the right answer, child. It's the only one there is. #neutral
}
{
- firstNight == "roof":
    Osric: They did not ask about the roof. I did not tell them. #neutral
- secondNight == "cards":
    Osric: They did not ask about the rec room at two in the morning. I did not tell them. #neutral
}
{ noticeDone == "star":
    Osric: And the star by your name on the noticeboard. I drew it. Don't tell Elowen. #happy
}
Pimsy: I'll stay. I'll stay as long as you'll have me. #happy #happy
->->

// Pimsy's family on Lantern Night, as her letter home left things.
=== family ===
{ letterHome == "truth":
    Down on the lake, a fishing boat with a patched new sail rides the dark water.
    Two figures stand in it, waving a lamp. Mum and Dad. They came. You told them true.
    Mum's voice comes over the water, loud as a fish market. WE'RE PROUD! EAT SOMETHING!
    Everyone on the hill turns to look. You wave with both arms, and you don't care.
- else:
    You look west, towards Saltmere. Somewhere past the hills, Mum is reading BRAVE.
    She won't believe a word of it. She'll frame it anyway, next to the one of the crab.
}
{ coverWay:
- "fold":
    The knitted lantern cover is in your pocket, lumpy and blue, still smelling of the sea.
    Folded in four, the way it fits. Mum would say that was the plan all along.
- "light":
    The knitted cover is in your pocket, blue, wrapped as carefully as if it might break.
    You can still see the light through its stitches when you close your eyes.
- else:
    The knitted cover is in your pocket, lumpy and blue, and it smells of fish and Jory.
    That's Jory's hair oil, from when he wore it as a hat. Mum would laugh.
}
->->

=== detention ===
-> enter("Elowen", "angry") ->
Elowen: Pimsy. Two nights past curfew. I counted. I always count. #angry #mood: sad
Elowen: Rules are rules. You'll watch from the steps. With me. #neutral
* Pimsy: That's fair. I'm sorry, Elowen.
    Elowen: ...Thank you. Sit. We'll watch together. #sad
    ~ ElowenReputation += 1
* Pimsy: It was worth it.
    Elowen: Was it? Maybe. Tell me about it. Quietly. #neutral
    You tell her about the roof, and the moon, and the whole valley asleep below you.
    ~ Moxie += 1
- { coverWay:
- "light": You sit on the cold steps with Mum's cover in your lap, and the lights go up without you.
- "jory": You sit on the cold steps. Down on the grass, Jory waves at you with both arms. Sadly.
- else: You sit on the cold steps while a thousand lights go up without you.
}
{ elowenFirst == "count":
    Elowen: For what it's worth, I'd have broken curfew too. Once. I'd have counted every minute. #happy
- else:
    Elowen: For what it's worth, I'd have broken curfew too. Once. Maybe. #happy
}
{ lanternFor == "home":
    The lantern you painted SALTMERE stays folded in your pocket. Next year, it says.
- else:
    The lantern with {lanternFor}'s name stays folded in your pocket. Next year, it says.
}
{ lanternFor != "home" && lanternFor != "Jory":
    Across the grounds, you see {lanternFor} looking about for someone. For you, maybe.
    You can't wave. Elowen is counting your hands. You'll explain tomorrow.
}
Elowen: What did you do out there, anyway? Two whole nights. #neutral
Pimsy: Looked at the moon, mostly. Practised cards. Got cold. #sad #neutral
{ duelResult:
- "won": Elowen: And won, apparently. The practice worked. That's the worst part. #angry
- "lost": Elowen: And lost anyway. I'm sorry. That's a very cold way to lose. #sad
- else: Elowen: And drew. Rule six. A drawn game is not a lost game. Remember that. #neutral
}
Elowen: That's the worst crime I've ever heard of. It's also a bit lovely. #happy
Elowen hands you her own lantern. She's written your name on it.
Pimsy: You wrote my name? Elowen, you're not allowed to be nice. It's in the rules. #surprised #happy
Elowen: Rule forty-one. I added it this morning. Hold the bottom. #happy
-> leave("Elowen") ->
The two of you let it go together, and it climbs and climbs.
-> lantern_epilogue("Elowen") ->
{ letterHome == "truth":
    Down on the lake, Mum and Dad's lamp swings once, twice. They saw it. They always see.
- else:
    Somewhere west, the same sky is over Saltmere. It's the same lantern, from there.
}
-> enter("Elowen", "neutral") ->
Elowen walks you back to the attic afterwards, and stops at the door.
Elowen: Next year, no curfew breaks, and you fly your own. I'll hold you to it. #neutral
Pimsy: Deal. And next year you break one rule. Just one. A small one. #happy #surprised
Elowen: ...Deal. A very small one. I'll write it down so I don't forget. #happy
-> leave("Elowen") ->
-> pimsy_remembers ->
~ ending = "detention"
Not the night you planned. But, somehow, not a bad one.
-> END

// The name painted on the lantern leads: that person's ending when the bond
// will bear it; otherwise the name gets its moment and the lantern goes up
// for them anyway, with Pimsy's own people.
=== choose_partner ===
{ lanternFor:
- "Lumo":   { LumoReputation >= 2 && lumoevent >= 4:
                -> lumo_ending
            }
- "Nessa":  { NessaReputation >= 2 && nessaevent >= 2:
                -> nessa_ending
            }
- "Quenby": { QuenbyReputation >= 2 && fieldStep >= 1:
                -> quenby_ending
            }
- "Tavish": { TavishReputation >= 2:
                -> tavish_ending
            }
- "Jory":   { JoryReputation >= 1:
                -> jory_ending
            }
- "home":   -> home_ending
}
-> unanswered

// The painted name did not find its person tonight.
=== unanswered ===
{ lanternFor:
- "Lumo":
    You look for Lumo. The tower door is shut, a moth asleep on the latch.
    You never did climb up there together. Perhaps that's a door for next year.
- "Nessa":
    Nessa is at her launching rail, nose-deep in springs, talking to nobody.
    She doesn't look up. She doesn't see her name on your lantern. You'll tell her tomorrow.
- "Quenby":
    Quenby is in the middle of the team, being lifted, dropped and lifted again.
    She waves, once, over their heads. Then the shouting swallows her.
- "Tavish":
    Tavish is at the edge of the crowd, making a lantern vanish for a gaggle of first-years.
    When it reappears, he has vanished with it. Cards are safer, you suppose.
- else:
    Jory is busy setting fire to his own sleeve. Elowen is busy putting it out.
}
You hold the lantern with {lanternFor}'s name on it a little longer. It doesn't mind.
-> home_ending

=== lumo_ending ===
Someone tugs your sleeve. Lumo, holding a lantern shaped like a moth.
-> enter("Lumo", "happy") ->
Lumo: You painted my name. Duchess saw. She told me. Moths gossip. #happy
Lumo: The tower's better. For launching. Come up? #happy
-> leave("Lumo") ->
>>> sound: footsteps
-> go("TowerGarden", 0) ->
You climb the tower stairs together, two at a time, and come out among the flowers.
>>> show: moonflower
>>> sound: sparkle
At the top, the moonflowers open all at once, as if on cue.
-> enter("Lumo", "happy") ->
Lumo: I wrote your name on mine. Is that all right? #neutral #mood: happy
* Pimsy: Look at mine. We had the same idea.
    Lumo: ...We did. We really did. #happy
    ~ LumoReputation += 1
* Pimsy: Lumo, that's the nicest thing anyone's ever done.
    Lumo: It's only paper. And fire. And... well. Me. #happy
    ~ LumoReputation += 1
- Lumo: I don't usually... people. I'm better with moths. You're a bit like a moth. #happy
Pimsy: I'll take that. Moths are brilliant. They go towards the light on purpose. #happy #happy
Lumo: That's what I meant. #happy
>>> show: telescope
Lumo shows you the Lantern Star through the telescope, and then, beside it, a small one.
Lumo: That one's new this year. I haven't named it. I thought you might. #neutral
Pimsy: The Kettle. Always on when you get home. #happy #happy
>>> hide: telescope
You let go together. The two lanterns climb side by side towards the Lantern Star.
Lumo: They're going the same way. I think that means something. #happy
-> lantern_epilogue("Lumo") ->
{ letterHome == "truth":
    Far below, a fishing boat's lamp swings on the lake. Mum and Dad, looking up.
}
Lumo: Duchess wants to know if you'll come up tomorrow. She's very demanding. #happy
Pimsy: Tell her yes. Tell her I'll bring crumbs. #happy #happy
Lumo: She heard. She's flapping. #happy
The moonflowers close, slowly, one by one, as if someone had said goodnight to each.
-> pimsy_remembers ->
~ ending = "lumo"
Down below, the whole school cheers. Up here, it is very, very quiet. It is perfect.
-> END

=== nessa_ending ===
-> enter("Nessa", "happy") ->
{ nessaLaunch:
    Nessa: There you are! Quick! She's ready! Two hands, remember? #happy
- else:
    Nessa: There you are! Quick! She's ready! I need a second pair of hands. Yours. #happy
}
Nessa: You painted my name. On a lantern. I'm going to cry on the wing. Don't let me. #happy
>>> sound: chime
The Skylark waits on its launching rail, your lantern tied beneath its wings.
Nessa: I checked everything. Twice. Then once more. Then I ate a biscuit and checked again. #neutral
Nessa: On three. One. Two. I'm terrified. Three! #surprised
>>> sound: cheer
The Skylark lifts, wobbles, catches the wind, and climbs above every lantern.
Nessa: She flew. She FLEW. Pimsy, she flew! #happy #mood: happy
* Hug her
    Nessa: Oh! Oh. Yes. Good. More of that. #happy
    ~ NessaReputation += 1
* {nessaMillion} Pimsy: I told you. One million and six checks.
    Nessa: One million and seven. I checked again at dinner. #happy
    ~ NessaReputation += 1
* Pimsy: You built that. With your own two hands. And mine, a bit.
    Nessa: Mostly mine. But yours were very steady. I noticed. #happy
    ~ NessaReputation += 1
- Nessa: Same time next year? I've got ideas. Terrible, wonderful ideas. #happy
Pimsy: Does any of them explode? #happy #happy
Nessa: Only a little. Only the good ones. #happy
The whole school is watching the sky. Nessa is watching you watch it.
-> lantern_epilogue("Nessa") ->
{ letterHome == "truth":
    On the lake, Dad points at the glider and tells Mum he could build one. He couldn't.
}
The Skylark comes down at last on the far side of the lake, gently, in the reeds.
Nessa: We'll row out for her in the morning. Bring fish. You promised her fish. #happy
You hadn't, as it happens. You decide you did. It seems the sort of thing you'd promise.
-> pimsy_remembers ->
~ ending = "nessa"
Above you, a tiny clockwork bird carries your light higher than anyone's.
-> END

=== quenby_ending ===
-> enter("Quenby", "happy") ->
{
- quenbyHurt:
    { quenbyevent >= 4:
        Quenby: Hold me up, then. You promised. #happy
    - else:
        Quenby: Hold me up, then. I'm not asking twice. #happy
    }
    Quenby hops over on one foot, one arm round your shoulders, grinning.
    Quenby: The team picked me as captain anyway. Coach from the bench, they said. #happy
- fieldStep >= 2:
    Quenby comes sprinting across the grass on two good legs, a ribbon on her shirt.
    Quenby: Trials! Captain again! On both ankles, thanks to my hoop inspector! #happy
    Quenby: I'd be on a crutch tonight if you hadn't stopped me. I know that. #neutral
- else:
    Quenby comes sprinting across the grass, a ribbon on her shirt and mud to the knees.
    Quenby: Trials! Captain again! Did you see? You saw. I heard you shouting. #happy
    Quenby: You're still slow, mud girl. But you came to watch. That counts double. #happy
}
Quenby: And you painted my name. Big, fast letters. That's exactly how I'd do it. #happy
* {quenbyBrave} Pimsy: Told you. Brave and loud. Both count.
    Quenby: Shut up. ...Thank you. #happy
    ~ QuenbyReputation += 1
* Pimsy: So what's on your lantern?
    Quenby: Your name. Obviously. Don't make it weird. #happy
    ~ QuenbyReputation += 1
* Pimsy: Captain Quenby. It suits you. Loudly.
    Quenby: Everything suits me loudly. It's a gift. #happy
    ~ QuenbyReputation += 1
- >>> sound: cheer
You light the lantern together and Quenby throws it like a winning shot.
Quenby: Look at it go! Straight up. No wobble. That's a captain's lantern. #happy
Pimsy: That's MY lantern. #happy #happy
Quenby: Captain's privilege. I'm throwing yours too. Stand back. #happy
The second lantern goes up after the first, faster, as if it's racing.
Quenby: Next term, I'm teaching you to actually run. #happy
-> lantern_epilogue("Quenby") ->
{ letterHome == "truth":
    Down on the lake, Mum is cheering for the lantern as if it had scored.
}
Afterwards the team carries her round the grounds on their shoulders, and makes you help.
She shouts directions the whole way, left, right, faster, and nobody listens.
Quenby: Tomorrow, five o'clock, the field. Don't be late, mud girl. #happy
You will be late. You both know it. She'll wait anyway, running laps until you come.
-> pimsy_remembers ->
~ ending = "quenby"
{ quenbyHurt:
    Your lantern climbs over the field where she fell, and keeps on climbing.
- else:
    Your lantern climbs over the field where she didn't fall, and keeps on climbing.
}
-> END

=== tavish_ending ===
-> enter("Tavish", "happy") ->
{ duelResult:
- "lost":
    Tavish: I won, so I pick. I pick carrying yours. And standing next to you. #happy
- "won":
    Tavish: You won. So you pick. Pick me? Please? No tricks. #neutral
- else:
    Tavish: A draw. So nobody picks. So I'm asking. Fly it with me? No tricks. #neutral
}
Tavish: You painted my name. With a pizza card. Nobody's ever put me on a lantern. #surprised
* Pimsy: Fine. But I'm checking your sleeves.
    Tavish: Check away. Nothing up there but nerves. #happy
    ~ TavishReputation += 1
* Pimsy: I'd pick you even if you cheated.
    Tavish: I'll never cheat you. Everyone else, maybe. #happy
    ~ TavishReputation += 1
- { duelPlan:
- "water":
    Tavish: Water on my bombs. I'm still not over it. I'll tell our grandchildren. #happy
    Tavish: ...That came out very fast. Forget I said grandchildren. #surprised
- "bluff":
    Tavish: That bored face of yours. I'm going to have nightmares. Good ones. #happy
- "sleeves":
    Tavish: You watched my cuffs all game. Nobody's ever watched me that closely. #neutral
    Tavish: Usually because I'm hiding something. Tonight I wasn't. #neutral
- "practice":
    Tavish: You practised by my fire at two in the morning. I found the cards warm. #happy
    Tavish: Nobody's ever lost sleep over a game with me. Not the good kind of lost. #neutral
- else:
    Tavish: Saltmere luck. I'd bet on it. I'd bet everything on it. #happy
}
Tavish lights the lantern with a card trick. Of course he does.
Pimsy: Show-off. #happy #happy
Tavish: Guilty. Hold the other side. It's heavier with two names on. #happy
Tavish: My folks would laugh. Me, with a lantern. No bets on it. #neutral
-> lantern_epilogue("Tavish") ->
{ letterHome == "truth":
    On the lake, Dad waves his hat at the boy with the cards. Mum makes him stop.
}
Tavish: My first honest bet. I bet ours goes higher than anyone's. #happy
Afterwards he walks you back up the hill, hands in his pockets, for once not shuffling.
Tavish: Same table next term? Fizzlepop. Honest deck. I'll even let you shuffle. #happy
Pimsy: You'll let me shuffle? Tavish. That's practically a proposal. #surprised #happy
Tavish: Don't tell Jory. He'll make a cake. #happy
On the way, he stops and looks up at the sky for a long time, saying nothing at all.
Tavish: It's the first night in years I haven't counted anything. #neutral
Pimsy: Not even the lanterns? #surprised #happy
Tavish: Especially not the lanterns. #happy
-> pimsy_remembers ->
~ ending = "tavish"
It does. Or it looks like it does, from where you're standing. Which is close to him.
-> END

=== jory_ending ===
-> enter("Jory", "happy") ->
Jory: Oi! Lantern buddy! You painted JORY on yours! And a BISCUIT! #happy #mood: happy
Jory: I wrote "PIMSY, BEST NEIGHBOUR" on mine. In icing. It's sticky. #happy
* Pimsy: Best neighbour. Best biscuit supplier. Best everything.
    Jory: Stop. I'll cry on the lantern. It'll go out. #happy
    ~ JoryReputation += 1
* Pimsy: You're the first person I met here. You snored at me, too.
    Jory: I did NOT. That was you. Maritime. Lovely. #happy
    ~ JoryReputation += 1
- Jory: Can I tell you something? First day, I knocked on your door because I was scared. #sad
Jory: New term, new floor, nobody I knew. Then there was you, snoring like a hero. #happy
Pimsy: You were scared? You had an emergency biscuit! #surprised #happy
Jory: That's what the biscuit's FOR. #happy
>>> sound: cheer
The lanterns go up, and Jory shouts something embarrassing after them.
Jory: I LOVE YOU, LANTERNS! AND PIMSY! AND BISCUITS! #happy
-> enter("Elowen", "neutral") ->
Elowen: Jory. Rule nine. #neutral
Jory: It's not on fire! It's just very warm! #surprised
-> leave("Elowen") ->
-> lantern_epilogue("Jory") ->
{ letterHome == "truth":
    On the lake, Mum and Dad's lamp swings in time with Jory's shouting.
}
Later, sitting on the grass, Jory shares out his emergency biscuits. All of them.
{ coinWay == "returned":
    Jory: And these are the reward. For the coin. Late, but with interest. #happy
}
Jory: This is an emergency. A good one. They count. #happy
You eat yours slowly, watching the last lanterns go over the hill towards the lake.
Across the hall, tonight, the walls will be just as thin. You find you're glad.
Jory: Same again next year? Same spot. Bigger lantern. More icing. #happy
Pimsy: More icing. Less fire. #happy #happy
Jory: You sound like Elowen. I love it. Don't tell her. #happy
-> pimsy_remembers ->
~ ending = "jory"
You came here knowing nobody. Look at you now.
-> END

=== home_ending ===
{ lanternFor == "home":
    You find a quiet spot at the edge of the grounds, looking west.
    That way is Saltmere. The lantern with SALTMERE and a boat on it warms in your hands.
- else:
    You take the lantern with {lanternFor}'s name to the edge of the grounds, looking west.
    It's their name on it. It can still fly from here, where you can see home.
}
{ coverWay:
- "fold": You fit Mum's knitted cover over the top, folded in four, the way it fits. It's perfect.
- "light": You fit Mum's knitted cover over the top. The flame shows through in blue dots.
- else: You fit Mum's knitted cover over the top. It still smells a bit of Jory. It's perfect.
}
{ letterHome == "truth":
    Down on the lake the fishing boat has come close to the shore. Dad is rowing, badly.
    Mum climbs out with her skirts held up and marches up the hill like she owns it.
    She hugs you so hard that your lantern squeaks.
    Pimsy: Mum! You can't knit. You can't row. You came anyway. #happy #happy
    Dad arrives, puffing, and says a light in a window is worth ten nets.
    You say you know. He says he knows you know. He says it anyway. He always will.
- else:
    You think of Mum at the window, and Dad mending the sail, and the harbour lights.
    You think of BRAVE in big letters, and how it wobbled, and how they'll know.
    Pimsy: Tomorrow I'll write again, Mum. The true one. With crabs. #sad #sad
    Somewhere a gull agrees with you, loudly, from the lake.
    You laugh, because some things follow you from home, and that's all right.
}
>>> sound: chime
You let it go. It climbs into the dark and turns west, as if it knows the way.
{ starAnswer:
- "heron": It doesn't hurry. It wanders a bit, like the Heron. It'll get there. Herons do, mostly.
- "kettle": It doesn't hurry. It doesn't need to. The Kettle is on, and it steers by that.
- else: It doesn't hurry. It doesn't need to. There's a star to steer by.
}
-> lantern_epilogue("") ->
{ lanternFor != "home":
    Somewhere in the crowd, {lanternFor} is looking up. You hope they see it.
}
The lanterns thin out overhead, one by one, until only the stars are left, and yours.
Behind you, the school is singing something. Jory is singing it loudest, and wrongest.
You stay a while longer. The grass is damp. Your feet are cold. You don't mind.
{ dinnerSeat:
- "jory": When you go back up the hill, Jory has saved you a cup of cocoa and two rolls. Of course.
- "lumo": When you go back up the hill, there's a cup of cocoa saved for you. A moth is guarding it.
- "team": When you go back up the hill, the skyball team has saved you cocoa. And the crusty bit.
- else: When you go back up the hill, someone has saved you a cup of cocoa. It's still warm.
}
Tomorrow there'll be lessons again, and bells, and Vells, and Jory at the door.
Tonight there's the hill, and the lake, and one small lantern nearly out of sight.
-> pimsy_remembers ->
~ ending = "home"
Next year you'll know more names. Tonight, you know exactly where home is. Both of them.
-> END

// Ferrin on the spell defence, from the points the game reports.
=== hexblast_verdict ===
{
- HexblastScore >= 80000:
    Ferrin: {HexblastScore} POINTS! Sprout, that's a school record for a first-year! #happy #mood: surprised
    Ferrin: I'm putting your name on the board. In chalk. Big chalk. #happy
    ~ FerrinReputation += 1
    ~ Skills += 1
    ~ FerrinComments3 = "Watched you set a first-year record at spell defence."
- HexblastScore >= 24000:
    Ferrin: {HexblastScore} points! A proper score! You knocked them flat! #happy
    ~ FerrinComments3 = "Taught you to knock comets out of the sky."
- HexblastScore > 0:
    Ferrin: {HexblastScore} points! Not many, but every one of them was a comet! #happy
    Ferrin: Next time, match the spell before you fling it. Colour to colour! #neutral
    ~ FerrinComments3 = "Taught you to match the spell to the comet. Loudly."
- else:
    Ferrin: THAT'S what I like to see! Whatever the score, you didn't run! #happy
    ~ FerrinComments3 = "Taught you to knock comets out of the sky."
}
->->

// =================================================================== Pimsy's own scenes

// Her first breakfast at the school, before the first lesson.
=== first_breakfast ===
-> go("DiningHall", 0) ->
{ elowenFirst == "count":
    Breakfast is long tables, steam, and toast. Four minutes gone. Elowen would know exactly.
- else:
    Breakfast is long tables, steam, and more toast than Saltmere has ever seen.
}
* Eat everything, the way you do on the boat before a long day
    ~ breakfastWay = "feast"
    ~ morningHabit = "feast"
    Porridge, two eggs, four slices of toast and a kipper that tastes almost like home.
    A second-year watches you eat with a kind of horror. You offer her the kipper's tail.
    She declines. You eat it. Dad always says never waste the tail, it's the brave end.
    You leave the table full to the eyebrows and ready for anything, except running.
    ~ Fitness += 1
    >>> sound: bell
    The bell goes. You get up slowly, like a boat with a full hold, and follow the shoal.
* Wrap bread and cheese in a napkin, for later, as Mum taught you
    ~ breakfastWay = "pocket"
    ~ morningHabit = "pocket"
    You fold a roll and a wedge of cheese into a napkin, the proper harbour way, corners in.
    Nobody here packs lunch. They look at the napkin as if it were a small dead bird.
    By noon they'll be hungry and you won't. Mum says that's the whole of wisdom.
    ~ Smarts += 1
    >>> sound: bell
    The bell goes. You tuck the napkin into your pocket, where it sits warm, like a secret.
* Take your toast out to the steps, where you can see the lake
    ~ breakfastWay = "lake"
    ~ morningHabit = "lake"
    The steps are cold and the lake is silver, flat as a plate, a boat on it like a crumb.
    You eat your toast watching the boat. It's not going anywhere. Neither are you.
    A gull comes and stands very close, pretending not to want toast. You give it the crust.
    It is the only gull in the valley. You suspect it followed the cart all the way here.
    ~ Charm += 1
    ~ Luck += 1
    >>> sound: bell
    The bell reaches you on the steps. You run in with the last crust. The gull follows.
- ->->

// The second night: what she thought at the first dinner comes back to her.
=== second_thoughts ===
{ thoughtOf:
- "dad":
    You think of the lamp in Mum's window, and Dad out on the black water before dawn.
    From the attic you can see one light on the lake, very small. It might be anybody's.
    You decide it's somebody's dad, and that someone is keeping a lamp lit for him too.
- "self":
    You think about lighting a lantern for yourself. It still seems allowed. Nobody said.
    The girl who got off the cart three days ago would need one. You're less sure of today's.
- "table":
    You count the faces from the first dinner again, in the dark. It takes longer now.
    There are more of them than there were. That's the thing about a town. It grows.
}
{ firstPage:
- "lake":
    Your journal is open at the first page, and the tiny you at the window is still waving.
- "list":
    You cross two things off yesterday's list. You add five. The list is winning.
- "jory":
    Through the wall Jory says NOT THE GOAT again. You write it down. It's a series now.
}
->->

// Before the night ends: the small things of her first three days, as she did them.
=== pimsy_remembers ===
{ letterHome == "truth":
    When you write to Saltmere about it, truly, you won't start with the big things.
    You'll start small.
- else:
    When you write to Saltmere, you won't say BRAVE this time. You won't start big, either.
    You'll start small.
}
{ breakfastWay:
- "feast": The kipper at the first breakfast, and the second-year who watched you eat the tail.
- "pocket": Bread and cheese in a napkin, corners in, and everybody hungry by noon but you.
- "lake": Toast on the cold steps, a boat like a crumb, and the only gull in the valley.
}
{ thoughtOf:
- "dad": The lamp in Mum's window that's for a cat you've never had.
- "self": The question of whether you're allowed a lantern of your own. Nobody said you weren't.
- "table": The faces along the table, strangers at breakfast, counted again in the dark.
}
{ duelPlan:
- "water": Saving your water for his bombs, because he told you, and he knew he had.
- "bluff": The bored face you learned in the rec room, and how well it worked on its teacher.
- "sleeves": Watching Tavish's empty cuffs all game, and him wanting you to see them empty.
- "luck": Playing fast on Saltmere luck, which is mostly seagulls, and which mostly holds.
- "practice": Shuffling by the rec room fire at two in the morning, the night before the duel.
}
{ noticeDone:
- "trials": Your name on Quenby's list, under NO, in big letters, FAST.
- "lost": The lost property list. Lost, my patience, signed E. You still laugh at that one.
- "crab": WANTED, ONE CRAB, FOR COMPANY, and the green writing underneath. WILL A MOTH DO?
- "star": The tiny star somebody drew beside your name on the scholarship notice.
}
{ hillSpot:
- "top": The wind at the top of the hill, and the lake with the sky in it, like the sea.
- "firstyears": Eleven candles lit for first-years, and a lantern that said MUM.
- "water": Cold lake water on your fingers, for luck, because the water likes to be asked.
- "toffee": Four toffees, your teeth stuck together, a lantern in one hand. A proper festival.
}
{ knockWay:
- "knock": Three knocks and one through the attic wall, agreeing to something. Biscuits.
- "sing": The herring lullaby through the wall, and Jory's words for it, which scan better.
- "crab": Crabs walk sideways because they're shy. It's true now. Jory made it true.
}
{ lastCard:
- "kept": The Moon card with the bent corner, pressed in your journal where it will stay.
- "tavish": A Moon card in an honest sleeve, kept for the rematch.
- "jory": A Moon card used as a plate, which seemed the right use for it.
- "footnote": A Moon card carried off by a raven, to a deck nobody has ever seen.
}
{ classWay:
- "stair": The Tuesday stair, a door that said NOT THIS ONE, and excellent hair.
- "kitchen": Jory's shortcut through the kitchen, and a dishcloth you never did give back.
- "race": Harbour rules on the stairs, and the littlest herring, thrilled to be one.
- "tilly": Tilly's books on the stairs, one about boats eating moths, and gulls all the way up.
}
{ coinWay:
- "returned": A lucky coin in a crack in the stairs, and Jory's face when he got it back.
- "kept": A borrowed lucky coin, clinking with the sea glass through a whole duel.
}
{ ravenWay:
- "fed": Toast given to a raven, who then brought you your post. Twice.
- "grabbed": A raven, a piece of toast, and a tug of war the whole table watched.
- else: A question about a raven, and the headmaster not knowing whose gift he was.
}
{ puddingWay == "gave":
    Jam roly-poly pushed across to a homesick boy, and a spoon waved for you at the duel.
}
{ letterHome == "truth":
    Mum will say that's not what a letter's for. She'll read it four times. Dad, twice.
- else:
    Mum will say that's not what a letter's for. Then she'll read it four times.
}
->->

// The hour before the duel, spent as she likes.
=== duel_eve ===
{ currentRoom:
- "Store": An hour before the duel. You come out of the store with nothing to do with your hands.
- "Library": An hour before the duel. The library was too quiet to think in. Your hands want a job.
- "ExerciseRoom": An hour before the duel. Your legs have had their go. Now your hands want one.
- "Workshop": An hour before the duel. Your fingers smell of the workshop's oil and want a job.
- else: An hour before the duel. Your hands want something to do.
}
* Practise shuffling in the attic until your thumbs ache
    ~ duelEve = "shuffle"
    -> go("Bedroom", 1) ->
    You shuffle on the bed. You drop the deck. You shuffle. You drop it on the floor.
    -> enter("Jory", "happy") ->
    Jory: I heard the thud from across the hall. Thud means practice. Can I watch? #happy
    Pimsy: You can help. Try to distract me. #happy #happy
    Jory sings the whole of a sea shanty, loudly and wrong. You get through the deck twice.
    Jory: You didn't drop it! Not once! Even on the bit about the mermaid's knees! #surprised
    -> leave("Jory") ->
    ~ Skills += 1
* Go and sit on the steps by the lake, and think about nothing
    ~ duelEve = "lake"
    The lake is gold with the late sun, and the boats are coming in, one by one.
    You count them. Six. Seven. Dad always says count the boats and your head goes quiet.
    It does. By the eighth, you don't care who wins. By the ninth, you want to win a bit.
    A gull lands on the step below. It might be the same gull. It has that look.
    ~ Luck += 1
* Find Elowen and ask her what the rules of Fizzlepop actually are
    ~ duelEve = "rules"
    -> go("Store", 1) ->
    The store is shut for the festival, but Elowen is inside, labelling the lantern stock.
    -> enter("Elowen", "surprised") ->
    Elowen: Nobody has ever asked me that. I've had them ready for two years. #surprised
    She produces a card from her hat, written on both sides, very small, with a diagram.
    Elowen: Rule six. A drawn game is not a lost game. Tavish always forgets rule six. #neutral
    Pimsy: Why do you know all this? You don't play. #surprised #neutral
    Elowen: Someone has to know the rules of everything. In case. #happy
    -> leave("Elowen") ->
    ~ Smarts += 1
* Write a quick note home, in case you win and forget to
    ~ duelEve = "note"
    You write DUEL TONIGHT, WISH ME LUCK, and then, below, IF I LOSE, DON'T TELL DAD.
    Then you cross that out, because Dad would want to know either way. He'd be proud of both.
    You put a drawing of Tavish on the back, with a very large nose. It's for Mum.
    ~ Charm += 1
- ->->

// The first night's pages, written from what she did that day.
=== day_one_pages ===
{ joryWake:
- "foghorn": You write that Jory says you snore, and that you argued, and that he liked it.
- "lullaby": You write that Jory slept like a seal on a warm rock. He told you. In detail.
- "biscuit": You write that the first thing you ate here came out of a boy's ear. It was ginger.
}
{ firstSeat:
- "lumo": You draw Duchess in the margin, from memory, with her antennae just so.
- "tavish": You draw the sad little boat from your lecture notes. Yours has a happier face.
- "quenby": You copy out Quenby's note, RUN FASTER, and underline it, and then add WHY.
}
{ lectureAnswer:
- "boats": You write that you knew the answer about the boats, because of course you did.
- "owls": You write that the owls would like a word. You suspect they'll have it.
- "shoe": You write that Morwen lost a shoe in the lake. It seems important. It's in a case.
}
{ dinnerSeat:
- "jory": You write that a roll can be a gift and a test, and that you passed.
- "lumo": You write that a moth sat on your finger, and that Lumo looked at you oddly after.
- "team": You write that you arm-wrestled the skyball captain. Your elbow agrees.
- "cards": You write that you lost your first hand of Fizzlepop in one go. You'll learn.
}
->->

// The second night's pages.
=== day_two_pages ===
{ puddingWay:
- "saved": You open the journal on your knees, eat the saved pudding, and write the day down.
- "gave": You open the journal on your knees. The small boy and the pudding go in first.
- else: You open the journal on your knees and write the day down before it can get away.
}
{ alchemyPartner:
- "lumo": Lumo chopped the moonroot into stars. You write that they asked it first.
- "jory": Jory set his sleeve on fire and thanked you for his hat. That's most of a page.
- "nessa": Nessa gave you a tick in the margin. You draw the tick. It's a good tick.
}
{ draughtAnswer:
- "moonwater": Vells said good. You write it in capitals, then smaller, in case she sees.
- "stern": Your shoes are still green. You draw them, in green, which is the only pencil you have.
- "fire": More fire is never the answer. You write it down a fourth time, for luck.
}
{ afterDefence:
- "nets": Ferrin lost his eyebrows to a comet once. You write that they grew back thicker.
- "frost": You write about the frost spell and the chalk mark, and what happened to it.
- "window": You write about the boat on the lake that wasn't Dad's. You keep that bit short.
}
{ duelAccept:
- "on": Tomorrow, the duel. You write SPARE SLEEVE and circle it twice.
- "biscuits": Tomorrow, the duel, for Jory's biscuits, forever. You write FOREVER. It looks big.
- "proxy": Tomorrow, the duel, which you never agreed to. You write JORY, and a frowning face.
}
->->

// The second morning, from breakfast to the alchemy lesson.
=== way_to_class ===
{ ravenWay:
- "fed": It's Tuesday, and the stairs move. Footnote sits on the banister to see which way.
- "grabbed": It's Tuesday, and the stairs move. You're still picking a feather off your spoon.
- else: It's Tuesday, and on Tuesdays the stairs move. Everybody else seems to know where to.
}
* Ride the moving stair and see where it goes
    ~ classWay = "stair"
    The stair swings out over the hall with you on it, slow as a barge, and stops at a wall.
    The wall has a door. The door has a sign. The sign says NOT THIS ONE. You ride back.
    You arrive at the lecture hall late, from an unusual direction, with excellent hair.
    ~ Moxie += 1
* Follow Jory's shortcut through the kitchens
    ~ classWay = "kitchen"
    Jory's shortcut goes through the kitchen, the scullery, a larder and a cupboard.
    The cook throws a dishcloth at him. He catches it, bows, and hands it to you.
    You arrive early, smelling of onions, holding a dishcloth you don't know what to do with.
    ~ JoryReputation += 1
* Race the first-years to the top, Saltmere harbour rules
    ~ classWay = "race"
    Harbour rules mean no pushing, no biting, and shouting LAST ONE'S A HERRING as you go.
    They have never heard of harbour rules. They learn fast. One of them bites a bit anyway.
    You win by a step. The littlest boy is the herring. He seems thrilled about it.
    ~ Fitness += 1
* Stop and help a girl who has dropped her books on the stairs
    ~ classWay = "tilly"
    ~ metTilly = 1
    Her books go everywhere. One is about moths. One is about boats eating moths.
    You gather them up and she tells you her name, which is Tilly, and that she's from Pellow.
    Pellow is three towns along the coast from Saltmere. You talk about gulls all the way up.
    ~ Charm += 1
- { noticeDone == "lost":
    -> lucky_coin ->
}
->->

// The lucky coin from the lost property list, found on the way to class.
=== lucky_coin ===
On the last flight of stairs, something glints in the crack between two stones.
It's a coin with a hole in it, worn smooth. Lost, a lucky coin. Reward of biscuits.
* Run and give it back to Jory before class
    ~ coinWay = "returned"
    You catch Jory at the top of the stairs and hold it up. He goes pale, then pink.
    -> enter("Jory", "surprised") ->
    Jory: My COIN! Where was it? No. No questions asked. I said so. In writing. #surprised
    Jory: The reward is biscuits. I'm good for it. I'm good for it by Lantern Night. #happy
    He hangs it back on the string with his whistle, and pats it, and you both go in.
    ~ JoryReputation += 2
    -> leave("Jory") ->
* Keep it in your pocket a day, for luck, and give it back after the duel
    ~ coinWay = "kept"
    You put it in your pocket beside the sea glass. They clink, like old friends.
    It isn't stealing. It's borrowing luck. Mum would say that's worse. Mum isn't here.
    ~ Luck += 2
- ->->


// Mum's knitted lantern cover, before the last afternoon.
=== lantern_cover ===
{ parcelWay == "home":
    The knitted cover is still in your hands, lumpy and blue. It smells of home. Of fish.
- else:
    The knitted cover is still in your hands, lumpy and blue and smelling faintly of fish.
}
* Try it on a lantern frame, to see if it fits
    ~ coverWay = "fold"
    It doesn't fit. It's far too big. It would fit a lantern the size of a small cow.
    You fold it in four and it fits perfectly. Mum would say that was the plan all along.
    You put it in your pocket, folded in four, ready.
* Hold it up to the window and look through the stitches
    ~ coverWay = "light"
    The light comes through in little blue dots, uneven, like stars nobody has named.
    Mum can't knit. Everyone knows Mum can't knit. She must have sat up for weeks.
    You put it in your pocket very carefully, as if it might break.
* Show it to Jory, who has been hovering
    ~ coverWay = "jory"
    Jory holds it up to his face. It covers his whole head. He looks like a very blue sheep.
    Jory: It's the best thing I've ever worn. Tell your mum I said so. Tell her I'm a fan. #happy
    You take it back and put it in your pocket. Jory keeps looking at the pocket fondly.
- ->->

// Lantern Night: where she stands on the hill before the lanterns go.
=== on_the_hill ===
{ lanternFor:
- "home": The whole school is spread across the hill. Your lantern says SALTMERE. You hold it high.
- "Jory": The whole school is spread across the hill. Somewhere in it, Jory is eating a toffee.
- else: The whole school is spread across the hill, holding its breath and its lanterns.
}
* Climb to the very top, where the wind is
    ~ hillSpot = "top"
    At the top the wind tugs at your lantern like a dog on a lead. You hold on.
    Below you the whole valley is dark except for the lake, which has the sky in it.
    If you squint, it looks like the sea. You squint. It does.
* Help the first-years who can't get their candles lit
    ~ hillSpot = "firstyears"
    The littlest ones have used all their matches on the grass. You light eleven candles.
    { metTilly:
        Tilly, from the stairs, says thank you in a very small voice. Her lantern says MUM.
    - else:
        A small girl says thank you in a very small voice. Her lantern says MUM.
    }
    You show her how to hold it from the bottom, where it's cool. She holds it very well.
* Go down to the water's edge, away from the crowd
    ~ hillSpot = "water"
    The lake laps at your boots. It's colder than the sea and quieter, and it doesn't smell.
    You dip your fingers in it anyway, the way you do at home before the boats go out.
    For luck. Dad always says the water likes to be asked.
* Stand by the food tent, where the smell of toffee is
    ~ hillSpot = "toffee"
    The toffee is free, and warm, and sticks your teeth together. You have three.
    The cook from the kitchen gives you a fourth, with a wink, for luck.
    You hold your lantern in one hand and your toffee in the other, like a proper festival.
- ->->

// The noticeboard outside the lecture hall, after Jory's tour.
=== noticeboard ===
{ lectureAnswer:
- "owls": On the noticeboard outside, someone has pinned up a drawing of an owl, looking cross.
- "shoe": On the noticeboard outside, a notice says LOST, ONE SHOE. It is very old and very yellow.
- else: Outside the hall is a noticeboard so full that some notices are pinned to other notices.
}
* Sign up for the skyball trials, in big letters
    ~ noticeDone = "trials"
    You write PIMSY, SALTMERE, FAST under Quenby's heading. There are only four names.
    Two of them are Quenby. One is crossed out. One just says NO, in somebody else's writing.
    You feel, for the first time, a little bit like someone who belongs on a list.
    ~ Fitness += 1
* Read the lost property list from top to bottom
    ~ noticeDone = "lost"
    Lost, one shoe, brown, left. Lost, one raven, answers to Footnote, do not approach.
    Lost, my patience, signed E. Found, one tooth, not mine, please collect, signed Vells.
    Lost, a lucky coin, no questions asked, reward of biscuits. The writing looks like Jory's.
    ~ Smarts += 1
* Pin up a notice of your own
    ~ noticeDone = "crab"
    You tear a page from your notebook and write WANTED, ONE CRAB, FOR COMPANY. SALTMERE.
    It is a very silly notice. You pin it up anyway, between Lantern Rules and Choir.
    By teatime somebody has written underneath it, in green, WILL A MOTH DO?
    ~ Charm += 1
* Look for the scholarship notice with your name on it
    ~ noticeDone = "star"
    It's there, at the bottom, small. SCHOLARSHIP, FIRST YEAR. Pimsy, of Saltmere.
    Somebody has drawn a tiny star next to your name. You don't know who. It isn't printed.
    You stand and look at it until the bell goes, and then a little longer.
    ~ Moxie += 1
- ->->

// Washing up after alchemy, before the spell defence.
=== clean_up ===
{ draughtAnswer:
- "moonwater": The sink has one tap. It only does cold, and angrily. You don't mind. Vells nodded.
- "stern": The sink has one tap, cold and angry. It does nothing at all for green shoes.
- else: The sink has one tap. It only does cold, angrily. You hold your singed fringe under it.
}
* Scrub your cauldron until you can see your face in it
    You scrub until your arms ache. Your face looks back at you, stretched and round.
    It looks, if you're honest, like Dad's face when he's been out all night. You like that.
    Vells, passing, looks in and says nothing, which from Vells is a sort of praise.
* Scrub somebody else's cauldron, which has a jelly in it
    The jelly is alive. Or at least it's very opinionated. It climbs your sleeve.
    You coax it into a jar, the way you'd coax a crab into a pot. It goes quite quietly.
    You label the jar JELLY, FRIENDLY, and leave it on Vells's desk. She keeps it.
* Flick soap bubbles at Jory when Vells isn't looking
    Jory gets one on the nose. He gets you back on the ear. Soon the whole sink is snowing.
    Vells turns round. Everyone is scrubbing innocently, up to the elbows in foam.
    -> enter("Vells", "angry") ->
    Vells: Foam is not a punishment. Foam is a warning. #angry
    -> leave("Vells") ->
- ->->

// Pudding on the second night, after the challenge.
=== stew_pudding ===
{ duelAccept:
- "biscuits": Pudding comes round. Jam roly-poly. Jory offers you his, for the biscuits. You refuse.
- "proxy": Pudding comes round. Jam roly-poly. Jory hides behind his, in case you're still cross.
- else: Pudding comes round. It's jam roly-poly, which is apparently a tradition and a weapon.
}
* Eat it slowly and listen to the table talk about the duel
    ~ puddingWay = "listen"
    The table talks of nothing but tomorrow. Some say Tavish always wins. Some say cheats do.
    Somebody says the Saltmere girl might surprise him. You keep your head down and eat jam.
    The jam is very good. It tastes faintly of being talked about. You find you don't mind.
* Give yours to the boy next to you, who looks like he needs it
    ~ puddingWay = "gave"
    He's a first-year, smaller than you, and he's been crying into his stew. Homesick.
    You push your bowl across. He looks at it, and then at you, and eats the lot.
    Pimsy: It gets better. It's already better. Look, pudding. #happy
* Save it in a napkin for later, the harbour way
    ~ puddingWay = "saved"
    You wrap it corners-in. Jory says that's the most Saltmere thing he's ever seen.
    He wraps his too, badly. His napkin leaks jam onto his knee all the way upstairs.
- ->->

// After astronomy, one question for Amsel before the lanterns.
=== ask_amsel ===
{ starAnswer:
- "heron": The others roll up their star charts. Amsel, watering a pot of darkness, winks. Heron.
- "kettle": The others roll up their charts. Amsel has written KETTLE, SEE SALTMERE in his atlas.
- else: The others are rolling up their star charts. Amsel is watering a small pot of darkness.
}
* Pimsy: Do stars ever get homesick?
    Amsel: The old books say the Lantern Star was homesick once. For the sea. #neutral
    Amsel: So every fishing town built it a window. Now it's never far from home. #happy
    Pimsy: That's the nicest thing I've heard all week. And I've heard a lot of nice things. #happy #happy
    Amsel: Then it has been a good week. Write that down before you forget it. #happy
    Amsel: Now go. Make your lantern. Give it a window to come home to. #happy
* Pimsy: What's in the pot?
    Amsel: Night. A small one. I grow it for the first-years who can't sleep. #neutral
    Amsel: You put it by your pillow and it gets dark exactly as dark as you need. #happy
    He gives you a seedling of it in an eggcup. It is very dark and very quiet. It's lovely.
    Amsel: Now go and make your lantern. Keep the night out of the sun. #neutral
    ~ AmselReputation += 1
* Pimsy: Can you see Saltmere from the library roof?
    Amsel: On a clear night, with the big glass, one light. The harbour lamp. #neutral
    Amsel: I look for it sometimes. I like to know the boats are in. #happy
    Pimsy: That's my mum's light. Well, the town's. But Mum trims it on Thursdays. #happy #surprised
    Amsel: Then I shall think of her on Thursdays. #happy
    Amsel: Go. Make your lantern. I'll look for it from the roof tonight. #happy
- ->->

// The first night: Jory through the attic wall.
=== wall_knock ===
{ dinnerSeat:
- "jory": Through the wall, the boy who saved you two rolls knocks. One, two more, one. A question.
- "cards": Through the thin wall comes a knock, three and one, like a card player tapping for a deal.
- else: Through the thin wall comes a knock. Then two more. Then one. It sounds like a question.
}
* Knock back, three and one, whatever it means
    ~ knockWay = "knock"
    You knock three and one. Silence. Then a burst of knocking, very fast and very pleased.
    You don't know the code. You have probably agreed to something. Biscuits, likely.
* Sing him a bit of the Saltmere lullaby, the one about the herring
    ~ knockWay = "sing"
    You sing the first verse, softly. Through the wall, Jory joins in on the chorus. Wrongly.
    He's made up his own words. They're about biscuits. They scan better than the real ones.
* Tell him, through the wall, that crabs walk sideways because they're shy
    ~ knockWay = "crab"
    A long pause. Then Jory's voice, muffled, says that's the best fact he's ever heard.
    Then, after another pause, he asks whether that's true. You tell him it is now.
- ->->

// The night owl takes the letter home.
=== owl_post ===
* Give the owl a crust from your pocket, for the long way
    It takes the crust as if it were owed, and eats it looking at you, as owls do.
    Then it hops to the sill, considers the dark, and goes, the letter flapping in its claws.
* Ask it to fly the lake way, past the boats
    It looks at you for a long time. Owls don't take requests. Then it goes the lake way.
    You watch its shadow cross the water until it's lost among the lights.
* Kiss the envelope, for luck, the way Mum does
    You kiss it on the stamp, where Mum always does. The owl waits, politely embarrassed.
    When it's gone, there's a smudge of ink on your lip. You leave it there till morning.
- ->->

// The last card of the duel, still on the table.
=== last_card ===
{ duelResult:
- "won": The last card, the one that won it, is still face up. It's a Moon. It has a bent corner.
- "lost": The last card, the one that lost it, is still face up. A Moon, with a bent corner.
- else: The last card is still face up on the table. It's a Moon. It has a bent corner.
}
* Keep it, for the journal
    ~ lastCard = "kept"
    You slip it into your pocket. Tavish sees, and says nothing, and looks pleased.
    Later it goes between the pages of your journal, where it will stay for years.
* Give it back to Tavish, with a bow
    ~ lastCard = "tavish"
    Tavish takes it, and bows back, lower. He tucks it into his sleeve. The honest sleeve.
    Tavish: I'll keep it for the rematch. It's lucky. For one of us. #happy
* {ravenWay == "fed"} Give it to Footnote, who has been watching from the mantelpiece
    ~ lastCard = "footnote"
    Footnote takes it in his beak with great care and flies off over everyone's heads.
    Tavish: That raven has had three of my aces this term. Now a Moon. He's building a deck. #surprised
    You suspect he is. You suspect Osric's office is full of cards. It would explain a lot.
* Give it to Jory, for the biscuit fund
    ~ lastCard = "jory"
    Jory holds it up like a trophy. He says he'll frame it. He says he'll sell it.
    In the end he eats a biscuit off it, like a plate. It seems the right use for it.
- ->->

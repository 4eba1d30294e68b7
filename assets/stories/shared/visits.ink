// What happens in each place the map can send the player to. Scenes pick up
// where each thread stands through the event counters; both protagonists
// share them, with their own lines where their voices differ.

=== visit(room) ===
{ room:
- "Courtyard":      -> visit_courtyard
- "ExerciseRoom":   -> visit_exercise
- "TeacherOffice":  -> visit_office
- "Infirmary":      -> visit_infirmary
- "Kitchen":        -> visit_kitchen
- "Library":        -> visit_library
- "RecRoom":        -> visit_recroom
- "Store":          -> visit_store
- "TowerGarden":    -> visit_tower
- "Workshop":       -> visit_workshop
- "PracticeField":  -> visit_field
- "HerbGarden":     -> visit_herbs
- "Overlook":       -> visit_overlook
}
-> resume

// ---------------------------------------------------------------- Library

=== visit_library ===
The library hushes you before you have said a word.
>>> sound: pageturn
// Nessa works here in the evenings; on the first afternoon she is still in class.
{ nessaevent % 2 == 1 && not (day == 1 && time == "Afternoon"):
    -> nessa_library
}
-> amsel_library

=== amsel_library ===
{ amselevent:
- 0: -> first
- 1: -> atlas
- 2: -> sisters
- else: -> study
}
= first
A lamp drifts over to light your way, then waits, politely.
-> enter("Amsel", "neutral") ->
~ meet(Amsel)
{ PLAYER == "Pimsy":
    Amsel: Ah. A new reader. The shelves have been expecting you. #neutral #mood: surprised
- else:
    Amsel: Miss Ashcombe. Back among the shelves. They missed you over the summer. #neutral #mood: surprised
}
{ PLAYER == "Pimsy":
    -> riddle_pimsy
- else:
    -> riddle_ozenne
}

// Each protagonist gets her own riddle: Ozenne has heard the easy ones.
= riddle_pimsy
Amsel: Answer me a small riddle, and I'll find you a good chair. #happy
Quiz: What has pages but no words, and is read by everyone?
+ A blank book
    Amsel: True, and rather sad. #sad
    Amsel: I keep one on the top shelf. Every year somebody writes a word in it. #neutral
    Amsel: Last year's word was PUDDING. I have hopes for this year. #happy
+ A calendar
    Amsel: Yes. Its pages are days. We each read it once. #happy
    Amsel: Some of us read it faster than others. I try to take my time. #neutral
    Amsel: The library has no clocks, you'll notice. That is not an accident. #happy
+ The future
    Amsel: Oh, very good. Unwritten, and yet we all turn it. #happy
    Amsel: I had a student once who tried to read ahead. She's a fortune teller now. #neutral
    Amsel: Very successful. Terribly unhappy. Read one page at a time, is my advice. #happy
- -> first_after

= riddle_ozenne
Amsel: You know the toll. A riddle at the door, and a harder one for a returning reader. #happy
Quiz: The more of me you take, the more you leave behind. What am I?
+ Footsteps
    Amsel: The usual answer, and a good one. Yours are very quiet, I've noticed. #happy
    Amsel: Readers who walk softly are either very kind or planning something. #neutral
    Amsel: I shan't ask which. The window seat is free. #happy
+ Chances
    Amsel: Take one, and all the others are left behind you. That's a sad answer. #sad
    Amsel: And a true one, at your age. At mine, one learns there are always more. #neutral
    Amsel: The shelves agree with me. They are full of second chances, mostly in poetry. #happy
+ Home
    Amsel: Oh. Every step you take from it, more of it is behind you. #sad
    Amsel: I wasn't expecting that from a riddle about boots. #neutral
    Amsel: The chair by the fire, I think. It's the one that feels most like somewhere. #happy
- -> first_after

= first_after
Amsel: They are all right, of course. Riddles are generous like that. #happy
~ Smarts += 1
~ AmselReputation += 1
~ amselevent += 1
Amsel: Come back when the shelves are quiet. They talk more then. #neutral
Amsel: And mind the third aisle. The poetry has been restless since the thunderstorm. #neutral
-> leave("Amsel") ->
You read until the light goes gold. It is nice, being somewhere that shushes.
The lamp hovers at your shoulder all the while, turning pages before you ask.
When you get up to leave, it dims a little, the way a dog's tail stops wagging.
-> resume

= atlas
-> enter("Amsel", "happy") ->
Amsel: You again. The atlas of the sky has been asking for you. #happy
>>> show: book
A great book lies open, its stars inked in silver, joined by faint lines.
Every star has a name beside it in tiny brown ink. Some of the names are crossed out.
Amsel: Astronomers argue. The stars do not. They simply carry on being where they are. #neutral
Amsel: That one, low in the north, is the Lantern Star. #neutral
Amsel: Sailors steer home by it. Remember that. Ask me why later. #neutral
{ PLAYER == "Pimsy":
    Pimsy: My dad calls it the Kettle. It's always on when you get home. #happy #happy
- else:
    Ozenne: Our family crest has it. Nobody ever told me what it meant. #surprised #happy
}
{ lumoevent > 0:
    -> moth ->
}
>>> hide: book
~ amselevent += 1
~ AmselReputation += 1
~ AmselComments3 = "Showed you the Lantern Star in the atlas of the sky."
-> leave("Amsel") ->
You leave with stars in your eyes and dust on your sleeves.
On the stairs you try to remember the shape of the Heron, and get it mostly right.
-> resume

= moth
-> enter("Lumo", "surprised") ->
~ meet(Lumo)
Lumo: Oh! Sorry. I was... under the table. Looking for a moth. #surprised
Lumo: She's called Duchess. She likes the star atlas. #happy
~ lumoevent += 1
~ LumoReputation += 1
+ Help Lumo look for the moth
    You find Duchess on the spine of a book about comets.
    Lumo: You found her! She never lets anyone find her. #happy
    Lumo: She's chosen you. I'm sorry. It means she'll sit on your homework now. Forever. #happy
    ~ LumoReputation += 1
    ~ Luck += 1
+ Stay with the atlas
    Lumo: I'll... leave you to it. The stars are very good company. #neutral
    ~ Smarts += 1
- -> leave("Lumo") ->
->->

= sisters
-> enter("Amsel", "neutral") ->
Amsel: You asked me, once, why the Lantern Star. Sit. It's a short story. #neutral
Amsel: Ada and Morwen lit the lanterns. But Morwen's own boat was out there. #sad
Amsel: She didn't light one for herself. She lit one for whoever was lost. #neutral
Amsel: By morning every boat was home. Hers last. Steering by the one star left. #happy
Amsel: The lanterns had all burned out by then. Only the star was left to steer by. #neutral
Amsel: That is why we fly them towards it. To say thank you. And to keep it company. #happy
+ Ask whether the story is true
    Amsel: All the important parts. The rest I improved. Librarians do. #happy
    ~ Smarts += 1
+ Ask who Amsel lights a lantern for
    Amsel: Every year, for a reader who never returned a book. Forty years. #sad
    Amsel: I do hope she's well. I'd like the book back. #happy
    ~ Charm += 1
    ~ AmselReputation += 1
- ~ amselevent += 1
~ AmselReputation += 1
~ AmselComments3 = "Told you how the last boat came home by the Lantern Star."
-> leave("Amsel") ->
Outside, the real star is coming out, exactly where the story left it.
-> resume

= study
{~You find a corner and study until the words stop wriggling.|You read about comets until you are fairly sure you could be one.|A book about moths falls open on your lap. You take the hint.|You fall asleep on a treatise about soup. You wake up knowing soup.}
~ Smarts += 1
{ Smarts >= 5:
    -> enter("Amsel", "happy") ->
    Amsel: You read like someone catching up with themselves. #happy
    ~ AmselReputation += 1
    -> leave("Amsel") ->
}
~ amselevent += 1
-> resume

=== nessa_library ===
A fortress of books has been built on the biggest table.
From inside it comes the scratch of a pencil and, now and then, a small cross word.
-> enter("Nessa", "neutral") ->
{ not (Acquaintances ? Nessa):
    ~ meet(Nessa)
}
{ nessaevent:
- 1: -> tables
- 3: -> asleep
- else: -> working
}
= tables
{ PLAYER == "Pimsy":
    -> tables_pimsy
}
-> tables_ozenne

= tables_pimsy
Nessa: You found me! I'm hunting wind tables. Gust ratios. #happy
Nessa: Amsel filed them under Weather, Moods Of. Who does that? #angry
+ Climb the ladder to Weather
    ~ Fitness += 1
    You climb, sneeze, and come down with a fat grey book.
    The ladder creaks the whole way. At the top a sleeping bat opens one eye and closes it.
    Nessa: Don't wake the bat. The bat is in charge of the ladder. #surprised
+ Ask the lamp to help
    ~ Luck += 1
    The lamp sighs and floats to a shelf. The book falls out by itself.
    It lands on Nessa's foot. She says a word that is not in any of the books.
    Nessa: Sorry, lamp. Sorry, foot. Thank you, book. #happy
- Nessa: That's the one! Pimsy, you're a marvel. #happy
~ NessaReputation += 1
-> tables_found

= tables_ozenne
Nessa: Oh. It's you. Come to finish the job? #angry
Nessa: My glider's left wing still smells of your experiment. #angry
+ Apologise properly
    Ozenne: I set fire to your wing. I was careless. I'm sorry. #sad #surprised
    Nessa: You're... actually saying it. Out loud. #surprised
    Nessa: Fine. Sit. Hold this. Don't touch anything flammable. #neutral
    ~ NessaReputation += 2
    ~ Charm += 1
+ Explain what went wrong
    Ozenne: The flux was unstable. Technically, the kiln was at fault. #neutral #angry
    Nessa: Technically, you can leave. #angry
    You don't leave. You find the wind tables instead and put them by her elbow.
    Nessa: ...That doesn't mean you're forgiven. It means you can read. #angry
    ~ NessaReputation -= 1
    ~ Smarts += 1
+ Help her find her book
    You find the wind tables in a minute. She notices.
    Nessa: Fine. Sit. Hold this. Don't touch anything flammable. #neutral
    ~ NessaReputation += 1
    ~ Smarts += 1
- -> tables_found

= tables_found
Nessa: Gust ratio, lift, wingspan... yes, yes, YES. #happy
She scribbles so fast the pencil squeaks. Numbers march down the margin in rows.
Nessa: If the wind off the lake is a nine, she needs a wider tail. Wider! Of course! #happy
>>> sound: pageturn
Nessa: I need to build this now. Workshop. Bye! #happy
~ nessaevent += 1
~ NessaComments3 = "Found the wind tables with you in the library."
-> leave("Nessa") ->
She is gone in a gust of her own, leaving the books to tidy themselves.
-> resume

= asleep
Nessa is asleep on a blueprint, a pencil still in her fist.
+ Let her sleep and tidy up
    You stack her books and put your coat over her shoulders.
    ~ NessaReputation += 1
+ Wake her gently
    Nessa: Mm? I'm awake. I'm extremely awake. #surprised
- Nessa: What if it doesn't fly? On Lantern Night, in front of everyone? #sad #mood: sad
{ PLAYER == "Pimsy":
    -> asleep_reply_pimsy
}
-> asleep_reply_ozenne

= asleep_reply_pimsy
+ Pimsy: Then we'll fish it out of the lake and try again.
    Nessa: We? #surprised
    ~ NessaReputation += 2
    ~ Charm += 1
    -> asleep_reply_end
+ Pimsy: It'll fly. You've checked it about a million times.
    Nessa: One million and six. #happy
    ~ nessaMillion = 1
    ~ NessaReputation += 1
    ~ Smarts += 1
    -> asleep_reply_end

= asleep_reply_ozenne
+ Ozenne: Then it falls, and you build a better one. That is how it works.
    Nessa: That's annoyingly wise. #happy
    ~ NessaReputation += 1
    ~ Smarts += 1
    -> asleep_reply_end
+ Ozenne: I'll be there. I'll stand well back. But I'll be there.
    Nessa: Ha! Good. Stand far back. Cheer loudly. #happy
    ~ NessaReputation += 2
    ~ Charm += 1
    -> asleep_reply_end

= asleep_reply_end
{ PLAYER == "Ozenne":
    -> spring_formula
}
Nessa: Thanks. Really. Now I know what the spring needs. #happy
-> asleep_done

= spring_formula
Nessa: The spring's still wrong. You were always good at flux. Will you look? #neutral
She pushes the blueprint across. The mainspring is drawn in angry pencil.
+ Work the flux formula out with her (Smarts 5)
    -> spring_try
+ Tell her you'd only make it worse
    Ozenne: My formulas set things on fire, Nessa. You know that better than anyone. #sad #sad
    Nessa: ...Yes. Fine. I'll guess. I'm a good guesser. Mostly. #sad
    -> asleep_done

= spring_try
{ Smarts >= 5:
    You write for ten minutes without stopping. A softer coil, a slower release.
    Nessa: That's it. That's the spring. You fixed my spring. Don't let it go to your head. #happy
    ~ springFixed = 1
    ~ NessaReputation += 2
    ~ NessaComments3 = "Worked out the flux formula for the Skylark's spring with you."
- else:
    You write, cross out, and write again. The numbers won't settle.
    Nessa: Close. Closer than me. I'll finish it. Thank you for trying, honestly. #neutral
    ~ NessaReputation += 1
}
-> asleep_done

= asleep_done
~ nessaevent += 1
{ springFixed == 0:
    ~ NessaComments3 = "Told you she's afraid the glider won't fly."
}
-> leave("Nessa") ->
The library lamps dim, one by one, as if they were pleased.
-> resume

= working
{ nessaevent:
- 0:
    Nessa: Oh! Hello. I'm not working on anything. That's a lie. Sit down. #happy
- 2:
    Nessa: Can't talk! Numbers! Lovely numbers! #happy
    You fetch her three books and a biscuit. She eats the biscuit without looking.
- 4:
    Nessa: The spring's in. The wings are glued. I'm checking the glue. #neutral
    You read her the figures aloud while she checks them. Twice. Then a third time.
- else:
    Nessa: I have checked everything. I am now checking the checks. #neutral
    You sit with her in the lamplight while she checks. It is strangely restful.
}
~ NessaReputation += 1
~ nessaevent += 1
-> leave("Nessa") ->
-> resume

// ---------------------------------------------------------------- Workshop

=== visit_workshop ===
The workshop ticks, whirrs and occasionally sighs.
Springs hang from hooks like metal grapes. Something on the bench is quietly smoking.
>>> show: glider
{ PLAYER == "Ozenne":
    -> banned
}
{ nessaevent:
- 0: -> first
- 2: -> test
- 4: -> ready
- else: -> closed
}
= banned
-> enter("Nessa", "angry") ->
Nessa: No. Out. You are banned from my workshop. For life. #angry
Ozenne: I was only going to look. From a safe distance. #sad #angry
Nessa: Look from a safer one. The lake, perhaps. #angry
-> leave("Nessa") ->
>>> hide: glider
You walk back across the grass with as much dignity as you can carry.
-> resume

= first
A clockwork glider hangs from the rafters, wings like a dragonfly's.
-> enter("Nessa", "surprised") ->
~ meet(Nessa)
Nessa: Don't touch that! Or that. Definitely not that. #surprised
Nessa: Sorry. Hi. I'm Nessa. That's the Skylark. She's shy. #happy
Pimsy: She's gorgeous! Does she fly? #happy #happy
Nessa: She will. On Lantern Night. Probably. If the gear train stops jamming. #sad
Nessa: I've rebuilt her three times. The first flew into the lake. The second flew into Vells. #sad
Nessa: The third one hasn't flown at all, which is, honestly, a relief for everyone. #neutral
+ Hand her the small brass spanner
    You pick the one tool that looks as worried as she does.
    Nessa: How did you know? That's exactly the one. #surprised
    ~ Skills += 1
    ~ NessaReputation += 2
+ Make the glider a promise
    Pimsy: Listen, Skylark. You fly for her, and I'll bring you fish. #happy #surprised
    Nessa: She runs on springs. But I'll tell her. #happy
    ~ Charm += 1
    ~ NessaReputation += 1
+ Poke the big red lever
    >>> sound: crash
    The wings flap once, hard. Every tool on the wall falls off.
    Nessa: ...Well. At least we know the wings work. #surprised
    ~ Moxie += 1
    ~ Luck += 1
- Nessa: The lift's all wrong. I need Amsel's wind tables. #neutral
Nessa: I'll be in the library tonight. You could... come. If you want. #happy
~ nessaevent += 1
~ NessaComments3 = "Met you in the workshop with the Skylark."
-> leave("Nessa") ->
>>> hide: glider
You leave with oil on your nose and a new friend. Fair trade.
Halfway back to the castle you realise you're humming. The Skylark's gears had a tune.
-> resume

= test
-> enter("Nessa", "happy") ->
Nessa: Perfect timing! Test flight. Stand there. No, there. Duck. #happy
>>> sound: chime
The Skylark lifts off the bench, circles once, and heads for the rafters.
>>> sound: crash
Then it meets the rafters. The rafters win.
Nessa: It flew! It FLEW! For four seconds! #happy #mood: happy
+ Catch the falling wing
    ~ Fitness += 1
    ~ NessaReputation += 1
    You dive and catch it an inch from the floor.
    Nessa: You caught her! You're on the team. There isn't a team. There is now. #happy
+ Check the spring
    ~ Skills += 1
    ~ Smarts += 1
    The mainspring is wound too tight. You say so. She stares at you.
    Nessa: How did you... you're right. It's like a heart beating too fast. #surprised
    Nessa: Where did you learn springs? #surprised
- Nessa: The spring's too strong. I need the formula for a softer one. #neutral
Nessa: Library again tonight. Honestly, I should just live there. #happy
~ NessaReputation += 1
~ nessaevent += 1
-> leave("Nessa") ->
>>> hide: glider
-> resume

= ready
-> enter("Nessa", "happy") ->
Nessa: She's ready. She's actually ready. Look at her. #happy
The Skylark gleams, wings folded, like it knows a secret.
Nessa: On Lantern Night she'll carry a lantern higher than anyone's. #happy
Nessa: And someone has to launch her with me. Two hands. Yours? #neutral
+ Pimsy: Mine. Absolutely mine.
    Nessa: Good. I was going to sulk if you said no. #happy
    ~ nessaLaunch = 1
    ~ NessaReputation += 2
+ Pimsy: I'll probably drop her in the lake.
    Nessa: Then I'll dive in after both of you. #happy
    ~ nessaLaunch = 1
    ~ NessaReputation += 1
    ~ Moxie += 1
- ~ nessaevent += 1
~ NessaComments3 = "Asked you to launch the Skylark with her on Lantern Night."
-> leave("Nessa") ->
>>> hide: glider
-> resume

// Nessa is in the library while her project is there.
= closed
A note is pinned to the glider's wing. LIBRARY. DO NOT TOUCH. THIS MEANS YOU.
You don't touch. You do admire the wing, which is new and very shiny.
>>> hide: glider
-> resume

// ---------------------------------------------------------------- Practice field

=== visit_field ===
The practice field is all wind, whistles and flying hoops.
>>> show: ball
{ fieldStep:
- 0: -> first
- 1: -> drills
}
{ quenbyHurt:
    -> benched
}
-> trials_eve
= first
Someone is sprinting laps, faster than anyone should before dinner.
Her boots have torn a perfect oval in the grass. She's been at it for hours.
-> enter("Quenby", "neutral") ->
{ Acquaintances ? Quenby:
    Quenby: You came! Right. Time to see if you can actually run. #happy
- else:
    ~ meet(Quenby)
    Quenby: You're on my lane. Either run or move. #angry
    { PLAYER == "Pimsy":
        Pimsy: I can run! I ran from a crab once. A big one. #happy #surprised
    - else:
        Ozenne: I was admiring the view. I'll walk, thank you. #neutral #angry
    }
}
Quenby: One lap. If you keep up, you can stay. #neutral
She hands you a ribbon to tie your hair back, without asking if you want it.
Quenby: The hoops go up after the lap. Nobody's jumped the top one clean this year. #neutral
+ Run like your life depends on it (Fitness 3)
    >>> sound: footsteps
    { Fitness >= 3:
        You keep up. Barely. Your lungs file a complaint.
        Quenby: Huh. Not bad. Not bad at all. #happy
        Quenby: You run like you're being chased. Good. Keep whatever's chasing you. #happy
        At the end of the lap she claps you on the back so hard you nearly do a second one.
        ~ QuenbyReputation += 2
    - else:
        You keep up for half a lap, then lie down in the grass forever.
        Quenby: Ha! Same time tomorrow. You'll be faster. #happy
        She jogs back, stands over you, and blocks out the sun like a small cloud with opinions.
        Quenby: Breathe in through the nose. Out through the mouth. Never out through the ears. #neutral
        ~ QuenbyReputation += 1
    }
    ~ Fitness += 1
+ Trip her with a joke instead
    { PLAYER == "Pimsy":
        Pimsy: Why did the ball quit the team? It kept getting kicked out. #happy #angry
    - else:
        Ozenne: Do you ever run towards anything, or only away? #neutral #angry
    }
    Quenby laughs so hard she misses a step.
    Quenby: Cheat. Fine. You're funny. You can stay. #happy
    Quenby: Nobody's made me lose a step since first year. I'll be thinking about that all night. #angry
    She runs the rest of the lap backwards, to keep an eye on you. She's still faster.
    ~ Charm += 1
    ~ QuenbyReputation += 1
- Quenby: Skyball trials are on Lantern Night. I'm captain. I intend to stay captain. #neutral
Quenby: Come and watch, if you like. Bring a scarf. The wind comes off the lake like a slap. #neutral
~ fieldStep = 1
~ quenbyevent += 1
~ QuenbyComments3 = "Raced you on the practice field."
-> leave("Quenby") ->
>>> hide: ball
-> resume

= drills
-> enter("Quenby", "angry") ->
Quenby is doing drills. Hard ones. She has been doing them for hours.
Quenby: Again. Again. AGAIN. #angry
~ fieldStep = 2
+ Talk her into resting (Charm 4)
    { PLAYER == "Pimsy":
        Pimsy: Quenby, your legs are shaking. Sit down a minute! #sad #angry
    - else:
        Ozenne: You're shaking. Even I know that's bad form. Rest. #neutral #angry
    }
    { Charm >= 4:
        -> rested
    }
    Quenby: Rest is for people who want to lose. #angry
    ~ QuenbyReputation += 1
    ~ Smarts += 1
    -> fall
+ Race her again
    Quenby: That's the spirit! #happy
    ~ Fitness += 1
    ~ Moxie += 1
    -> fall
+ Check the hoop she keeps jumping at (Smarts 4)
    { Smarts >= 4:
        The highest hoop leans. Its post is cracked right through at the base.
        -> rested
    }
    You look the hoops over. They look like hoops. You are no help at all.
    -> fall

// She listens, and the trials go ahead with their captain on her feet.
= rested
Quenby stops, breathing hard, and looks at her shaking legs as if they had lied to her.
Quenby: ...Fine. Five minutes. If I lose the trials, I'm blaming you. #angry
She sits. Two minutes later the highest hoop topples over on its own, with a crash.
>>> sound: crash
Quenby: That was the one I was jumping at. #surprised #mood: surprised
Quenby: Right. I owe you an ankle. I'm keeping both of mine, thanks to you. #happy
~ QuenbyReputation += 2
~ QuenbyComments3 = "Stopped her jumping a broken hoop the day before the trials."
-> leave("Quenby") ->
>>> hide: ball
You walk her back to the castle. She complains the whole way. That's how you know.
-> resume

= fall
Quenby takes a running jump at the highest hoop.
>>> sound: thud
She lands wrong. Her ankle folds. She goes down hard.
Quenby: I'm fine. I'm FINE. Ow. Not fine. #sad #mood: sad
>>> sound: whistle
Coach Ferrin comes thundering across the grass and scoops her up like a sack of flour.
~ quenbyevent += 1
~ quenbyHurt = 1
~ QuenbyComments3 = "Hurt her ankle on the practice field. She's in the infirmary."
-> leave("Quenby") ->
>>> hide: ball
You pick up her ball and carry it in. It feels heavier than it should.
In the infirmary window a light goes on. You hope she's swearing at Vells.
-> resume

= benched
The field is quiet without Quenby shouting on it.
-> enter("Ferrin", "sad") ->
~ meet(Ferrin)
~ fieldStep += 1
{ fieldStep == 3:
    Ferrin: Sprout! Want to throw a few? I need the company. #neutral
    You throw hoops with Ferrin until the sun slides down the sky.
    Ferrin: She'll be back. That one bounces. Like a good ball. #happy
- else:
    Ferrin: You again! The team's running itself ragged without her. #sad
    You help Ferrin pick up a hundred hoops. He tells you about every one.
}
~ Fitness += 1
~ FerrinReputation += 1
-> leave("Ferrin") ->
>>> hide: ball
-> resume

// Quenby on her feet, the evening before the trials.
= trials_eve
-> enter("Quenby", "happy") ->
~ fieldStep += 1
{ fieldStep == 3:
    -> trials_play
}
Quenby is lying flat on the grass, staring at the sky, perfectly still for once.
Quenby: I'm resting. Somebody told me to. Don't tell anyone it's working. #happy
~ QuenbyReputation += 1
-> trials_end

= trials_play
Quenby is running the team through passes, shouting every name twice.
Quenby: You! My lucky hoop inspector. Want to see a real skyball play? #happy
+ Stand in as a defender
    >>> sound: footsteps
    The whole team runs through you. Twice. You are, technically, a defender.
    ~ Fitness += 1
    ~ QuenbyReputation += 1
+ Keep score from the bench
    You keep score. You invent two rules. Quenby adopts one of them.
    ~ Smarts += 1
    ~ QuenbyReputation += 1
- Quenby: On Lantern Night I run the trials on two good legs. Come and watch. #happy
-> trials_end

= trials_end
-> leave("Quenby") ->
>>> hide: ball
-> resume

// ---------------------------------------------------------------- Infirmary

=== visit_infirmary ===
The infirmary is white, quiet and faintly minty.
{ quenbyevent >= 2:
    -> quenby_infirmary
}
-> vells_infirmary

=== vells_infirmary ===
>>> show: tonic
Rows of tonics glow on the shelves, green, gold and one alarming purple.
The beds have corners so sharp you could cut yourself. Vells made them. Probably.
-> enter("Vells", "neutral") ->
{ not (Acquaintances ? Vells):
    ~ meet(Vells)
}
~ vellsStep += 1
{ vellsStep:
- 1:
    Vells: You. Useful hands? Label these. Neatly. Or leave. #neutral
    -> vells_labels
- 2:
    Vells: Back. Good. The tonics have been asking for you. Today, we brew. #neutral
    -> vells_brew
}
{&Vells is asleep in her chair, upright, a ladle held like a sceptre.|Vells is weighing powders on a scale so small it needs its own lamp.|Vells is arguing with a tonic. The tonic is losing.|Vells is writing labels in red ink, and then, when furious, in green.}
{&You tiptoe round her, straighten three bottles and leave a note. THANK YOU FOR THE TONICS.|She hands you a pestle without looking up. You grind until she says stop. She never does.|She lets you hold the funnel. It is the most trust anyone here has ever shown you.|You sweep the floor. She inspects the broom afterwards, in case you have hurt it.}
~ VellsReputation += 1
-> vells_done

= vells_labels
+ Label them neatly
    ~ Skills += 1
    ~ VellsReputation += 1
    You label forty tonics. Vells checks three and grunts. High praise.
    Vells: Your sevens have tails. Good. People who don't give their sevens tails cannot be trusted. #neutral
+ Ask what the purple one does
    Vells: Makes you honest for an hour. Terrible at parties. #neutral
    Vells: I gave some to the headmaster once. He told me my hat was magnificent. It was. #neutral
    ~ Smarts += 1
+ Taste the gold one
    >>> sound: pop
    You hiccup a small cloud of sparks.
    Vells: That's why we label them. #angry
    ~ Moxie += 1
    ~ Luck -= 1
- -> vells_done

= vells_brew
Vells: A sleeping draught for the infirmary. Three drops of poppy. Not four. #neutral
+ Count the drops out loud (Skills 3)
    { Skills >= 3:
        One. Two. Three. The draught turns the blue of a very deep sleep.
        Vells: Correct. I may let you near the poppy again. In a year. #happy
        ~ VellsReputation += 2
        ~ VellsComments3 = "Let you brew a sleeping draught. Three drops. Not four."
    - else:
        One. Two. Three. Fo... Vells catches your wrist.
        Vells: Four drops and the whole school sleeps through Lantern Night. #angry
        ~ VellsReputation += 1
    }
+ Ask why not four
    Vells: Four is for elephants. We have no elephants. Not since the incident. #neutral
    ~ Smarts += 1
    ~ VellsReputation += 1
- -> vells_done

= vells_done
~ vellsevent += 1
-> leave("Vells") ->
>>> hide: tonic
-> resume

=== quenby_infirmary ===
Quenby is in the bed by the window, glaring at her own foot.
-> enter("Quenby", "sad") ->
{ quenbyevent:
- 2: -> bored
- 3: -> scared
- else: -> mending
}
= bored
Quenby: Have you come to laugh? Go on. Get it out. #angry
{ PLAYER == "Pimsy":
    Pimsy: I brought you a pebble from the field. For luck. #happy #surprised
- else:
    Ozenne: I brought you a book. It's about sitting still. #neutral #surprised
}
Quenby: ...That's either really sweet or really rude. #surprised
>>> show: tonic
Quenby: They keep giving me these. Guess which is which, I dare you. #neutral
+ Sniff the green tonic
    You sniff. Mint and regret. Definitely the bone-knitter.
    Quenby: Right! How'd you know? #surprised
    ~ Smarts += 1
    ~ QuenbyReputation += 1
+ Pick one at random (Luck 4)
    { Luck >= 4:
        You pick the sweet one. Quenby demands a share.
        ~ QuenbyReputation += 2
    - else:
        You pick the bitter one. Both of you pull faces for a full minute.
        ~ QuenbyReputation += 1
    }
- Quenby: Thanks for coming. Nobody else did. They're all training. #sad
Quenby: Don't tell them I said that. I told them to train. I'd be furious if they didn't. #angry
Quenby: I'm furious anyway. It's very confusing, being me. #sad
~ quenbyevent += 1
-> leave("Quenby") ->
>>> hide: tonic
-> resume

= scared
Quenby: If I can't run the trials, they'll pick a new captain. #sad #mood: sad
Quenby: Skyball's the only thing I'm good at. #sad
Quenby: My brothers all played. All captains. My mum has a shelf for the cups. #sad
Quenby: There's a gap on the shelf. It's my gap. I was going to fill it this year. #sad
{ PLAYER == "Pimsy":
    -> scared_reply_pimsy
}
-> scared_reply_ozenne

= scared_reply_pimsy
+ Pimsy: You're good at being brave. And at shouting. Both count.
    Quenby: Ha. Ow. Don't make me laugh. #happy
    ~ quenbyBrave = 1
    ~ QuenbyReputation += 2
    -> scared_reply_end
+ Pimsy: Then let someone else lead for once. It won't kill you.
    Quenby: It might. #angry
    ~ QuenbyReputation += 1
    ~ Moxie += 1
    -> scared_reply_end

= scared_reply_ozenne
+ Ozenne: Being good at only one thing is a family trait of mine too.
    Quenby: You? You're good at everything. #surprised
    Ozenne: I'm good at looking it. That's a different skill. #sad
    ~ QuenbyReputation += 2
    -> scared_reply_end
+ Ozenne: Then coach from the bench. Make them win for you.
    Quenby: ...That's actually clever. #happy
    ~ quenbyCoach = 1
    ~ QuenbyReputation += 1
    ~ Smarts += 1
    -> scared_reply_end

= scared_reply_end
Quenby: Come to Lantern Night? I'll be hopping. You can hold me up. #happy
~ quenbyevent += 1
~ QuenbyComments3 = "Asked you to hold her up on Lantern Night."
-> leave("Quenby") ->
-> resume

= mending
{ quenbyevent == 4:
    Quenby is doing sit-ups in bed. Of course she is.
    Quenby: Thirty-eight. Thirty-nine. Hi. Forty. #happy
    You count the rest for her. She does not let you stop at a round number.
- else:
    Quenby is drawing skyball plays on her plaster, upside down, with a quill.
    { PLAYER == "Pimsy":
        Quenby: If I can't run it, I can plan it. This one's called The Saltmere. Lots of shouting. #happy
    - else:
        Quenby: If I can't run it, I can plan it. This one's The Ashcombe. You stand very straight. #happy
    }
}
~ QuenbyReputation += 1
~ Fitness += 1
~ quenbyevent += 1
-> leave("Quenby") ->
-> resume

// ---------------------------------------------------------------- Exercise room

=== visit_exercise ===
The exercise room smells of rope, sweat and enthusiasm.
>>> sound: whistle
-> enter("Ferrin", "happy") ->
{ not (Acquaintances ? Ferrin):
    ~ meet(Ferrin)
}
{ ferrinevent:
- 0: -> first
- else: -> again
}
= first
{ PLAYER == "Pimsy":
    Ferrin: A SPROUT! In MY gym! Splendid! #happy #mood: surprised
- else:
    Ferrin: ASHCOMBE! In my gym! Of her own free will! Splendid! #happy #mood: surprised
}
Ferrin: Twenty star-jumps. Then we'll see what you're made of. #happy
+ Do the star-jumps
    ~ Fitness += 1
    You do twenty. Ferrin counts twenty-five, proudly.
    Ferrin: And five for enthusiasm! Enthusiasm counts double in my gym! #happy
    Ferrin: Forty years I've counted star-jumps. Never once got the same number as the jumper! #happy
    Your legs wobble all the way to the door. Ferrin calls that a good sign.
    He calls most things that.
+ Ask to see the climbing bars
    ~ Skills += 1
    ~ Moxie += 1
    You climb to the top. Getting down is a longer conversation.
    Ferrin talks you down one bar at a time, like a man coaxing a cat out of a tree.
    Ferrin: Left foot! The OTHER left! That's a right! Lovely right! Now a left! #happy
    At the bottom he shakes your hand as if you had come back from a mountain.
    In a way, you have.
- Ferrin: Good! Spell defence tomorrow. Comets. Big ones. Bring your arms! #happy
{ quenbyevent < 2:
    -> enter("Quenby", "neutral") ->
    { not (Acquaintances ? Quenby):
        ~ meet(Quenby)
    }
    { PLAYER == "Pimsy":
        Quenby: Coach, stop shouting at the new ones. They scare. #neutral
    - else:
        Quenby: Coach, stop shouting at Ashcombe. She'll write to somebody. #neutral
    }
    Ferrin: I'm not shouting. This is my inside voice. #surprised
    -> leave("Quenby") ->
}
~ ferrinevent += 1
~ FerrinReputation += 1
-> leave("Ferrin") ->
-> resume

= again
Ferrin: Back for more! That's what I like! #happy
{ ferrinevent % 3:
- 1: -> again_rope ->
- 2: -> again_orbs ->
- else: -> again_shout ->
}
>>> show: weights
{ quenbyevent >= 2:
    Ferrin: Quenby's off her feet. Wretched luck. Go and see her, eh? #sad
}
{ quenbyevent == 1:
    -> spar ->
}
You lift, stretch and run until your legs go wobbly.
~ Fitness += 1
~ FerrinReputation += 1
~ ferrinevent += 1
{ ferrinevent == 3:
    Ferrin: When I was a sprout, I was the slowest on the team. #neutral
    Ferrin: Know what I did? Ran every morning. Still do. Never caught up. #happy
    Ferrin: Doesn't matter. It's the running that counts. #happy
    ~ FerrinComments3 = "Was once the slowest on his team. Still runs every morning."
}
>>> hide: weights
-> leave("Ferrin") ->
-> resume

= again_rope
Ferrin: Rope climb! To the top, ring the bell, come down. Not in that order. #happy
+ Climb fast (Fitness 4)
    { Fitness >= 4:
        >>> sound: bell
        You ring the bell. Ferrin punches the air like you've won a war.
    - else:
        You get halfway and discuss your life choices with the rope.
    }
    ~ Fitness += 1
+ Climb clever, feet first
    You lock your feet the way sailors do and walk up the rope. Ferrin gapes.
    ~ Skills += 1
    ~ FerrinReputation += 1
- ->->

= again_orbs
Ferrin: Practice orbs! Soft ones! Mostly! Catch! #happy
>>> sound: pop
+ Catch them all
    You catch four. The fifth catches you, on the nose. It is mostly soft.
    ~ Fitness += 1
+ Dodge them all
    You dodge so well Ferrin accuses you of being a cat.
    ~ Luck += 1
- ->->

= again_shout
Ferrin: Today's lesson: SHOUTING! A good shout scares off half a comet! #happy
+ Shout as loud as you can
    { PLAYER == "Pimsy":
        You do a Saltmere fish-market bellow. A window rattles somewhere.
    - else:
        You shout. It comes out as a firm remark. Ferrin is moved anyway.
    }
    ~ Moxie += 1
+ Ask what scares off the other half
    Ferrin: Aim, sprout! Aim scares off the other half! #happy
    ~ Smarts += 1
- ~ FerrinReputation += 1
->->

= spar
-> enter("Quenby", "happy") ->
Quenby: You! Good. Hold the pad. I need to hit something that talks back. #happy
+ Hold the pad steady
    Quenby hits it so hard you sit down. She helps you up, grinning.
    ~ Fitness += 1
    ~ QuenbyReputation += 1
+ Tell her she's overdoing it
    { day:
    - 1: Quenby: Trials are in two days. There's no such thing as overdoing it. #angry
    - 2: Quenby: Trials are tomorrow. There's no such thing as overdoing it. #angry
    - else: Quenby: Trials are tonight. There's no such thing as overdoing it. #angry
    }
    Ferrin: There is, sprout. It's called overdoing it. #neutral
    ~ QuenbyReputation += 1
    ~ Smarts += 1
- -> leave("Quenby") ->
->->

// ---------------------------------------------------------------- Rec room

=== visit_recroom ===
Somebody in the rec room is losing at cards, loudly.
>>> show: cards
~ recStep += 1
{ recStep:
- 1: -> first
- 2: -> lesson
- 3: -> quiet
- 4: -> bluff
- else: -> regulars
}
= first
-> enter("Jory", "sad") ->
{ not (Acquaintances ? Jory):
    ~ meet(Jory)
}
Jory: He's taken all my biscuits. All of them. Even the emergency ones. #sad
-> enter("Tavish", "happy") ->
{ Acquaintances ? Tavish:
    Tavish: You again. Cards, luck, charm. Mostly charm. #happy
- else:
    ~ meet(Tavish)
    Tavish: Evening. Tavish. Cards, luck, charm. Mostly charm. #happy
}
Tavish: Care to win the biscuits back for your friend? #happy
Jory: He's been winning since lunch. I think the cards are in love with him. #sad
{ PLAYER == "Pimsy":
    -> first_bet_pimsy
}
-> first_bet_ozenne

= first_bet_pimsy
+ Watch his hands (Skills 2)
    { Skills >= 2:
        There. A card slides out of his cuff like a shy eel.
        Pimsy: You've got a Pizza up your sleeve! #angry #surprised
        Tavish: ...I've never been caught by a first-year. #surprised
        Tavish: Not even by Elowen, and she watches me like a hawk with a clipboard. #surprised
        He slides the biscuits back across the table, one by one, with a little bow for each.
        ~ caughtTavish = 1
        ~ biscuitsWon = 1
        ~ TavishReputation += 1
        ~ JoryReputation += 2
    - else:
        You watch very hard. You see nothing. You lose a biscuit of your own.
        Tavish: Hands are quicker than eyes, Saltmere. Come back when yours are quicker than mine. #happy
        He eats your biscuit slowly, with his eyes closed, making small happy noises. It's cruel.
        ~ Skills += 1
    }
    -> first_bet_end
+ Bet your lucky sea glass (Luck 3)
    ~ betSeaGlass = 1
    Jory: Pimsy, no! #surprised
    { Luck >= 3:
        You win. Tavish looks at the glass like it has betrayed him.
        Tavish: Sea glass. Beaten by sea glass. My dad would laugh himself off his boat. #surprised
        You put the glass back in your pocket. It's warm, as if it enjoyed itself.
        ~ biscuitsWon = 1
        ~ Luck += 1
        ~ JoryReputation += 1
        ~ TavishReputation += 1
    - else:
        You lose, then win it back, then lose it, then Tavish hands it back.
        Tavish: Keep it. I don't rob people on their first night. #neutral
        Tavish: Second night, though. Second night's fair game. Sleep with it under your pillow. #happy
        ~ TavishReputation += 2
    }
    -> first_bet_end

= first_bet_ozenne
+ Ozenne: I'll play. But I shuffle.
    Tavish: Nobody shuffles my deck. #surprised
    Ozenne: Then it isn't a game, is it? It's a recital. #neutral #surprised
    Tavish laughs and hands the deck over. You deal. Jory wins everything.
    Jory: I've never won anything! I won a raffle once but it was a goat and they took it back! #happy
    Tavish watches your hands the whole time, with the look of a man learning a new language.
    ~ biscuitsWon = 1
    ~ JoryReputation += 2
    ~ TavishReputation += 1
    ~ Smarts += 1
    -> first_bet_end
+ Ozenne: No. I don't play with people who cheat.
    Tavish: Cheat is such a loud word. I prefer "improvise". #happy
    Ozenne: Improvise with someone else's biscuits, then. #neutral #happy
    Jory looks from one of you to the other like a man at a tennis match, clutching a crumb.
    ~ Moxie += 1
    ~ TavishReputation -= 1
    -> first_bet_end

= first_bet_end
{ biscuitsWon:
    Jory: Biscuits! My sweet children! #happy
    ~ joryevent += 1
- else:
    Jory: Goodbye, biscuits. I'll remember you as you were. Crumbly. #sad
}
~ tavishevent += 1
{ caughtTavish:
    ~ TavishComments3 = "Caught at cards in the rec room. Didn't seem to mind."
- else:
    ~ TavishComments3 = "Played cards with you in the rec room. Kept his sleeves busy."
}
-> leave("Tavish") ->
-> leave("Jory") ->
>>> hide: cards
-> resume

= lesson
-> enter("Tavish", "neutral") ->
Tavish: Back for a lesson? Fizzlepop. The only game worth cheating at. #happy
>>> sound: shuffle
Tavish: Water, fire, air, earth, pizza. Higher card takes the round. #neutral
Tavish: Bombs beat nearly everything. Don't ask about the pizza. #neutral
Tavish: Tie, and it's a showdown. The pot grows. Nerves break. #happy
Tavish deals you a practice hand face up. Fire, earth, two waters and a bomb.
Tavish: Eight rounds. Most points wins. Count the pot, not the cards. That's the whole game. #neutral
+ Ask why water is special
    Tavish: Water puts out a bomb. Little secret. Don't spread it. #surprised
    ~ waterTip = 1
    ~ Smarts += 1
    ~ TavishReputation += 1
+ Ask about the pizza
    Tavish: I said don't ask. ...Someone's grandmother designed the deck. #sad
    ~ Charm += 1
    ~ TavishReputation += 1
- { PLAYER == "Pimsy":
    { TavishComments2 == "":
        Tavish: One day, Saltmere, you and me. A proper game. #happy
    - else:
        Tavish: Remember all that tomorrow, Saltmere. I'd hate to win too easily. #happy
    }
- else:
    Tavish: You'd be good at this, Ashcombe. You've got the face for it. #happy
}
~ tavishevent += 1
-> leave("Tavish") ->
>>> hide: cards
-> resume

= bluff
-> enter("Tavish", "happy") ->
Tavish: You again. Good. I'll teach you the only trick worth knowing. #happy
Tavish: The bluff. Look bored when you're winning. Look thrilled when you're not. #neutral
>>> sound: shuffle
+ Try looking bored
    { PLAYER == "Pimsy":
        You try. You look like a fish that has seen something upsetting.
    - else:
        You look bored. It is the face you wear at family dinners.
        Tavish: Terrifying. Never make that face at me. #surprised
    }
    ~ Skills += 1
+ Try looking thrilled
    You try. Tavish bursts out laughing and loses the hand on purpose.
    ~ Charm += 1
- Tavish: You've got it. Or it's got you. Hard to tell with bluffs. #happy
Tavish: The trick is to believe it a little yourself. Just a little. Just for the hand. #neutral
~ TavishReputation += 1
~ tavishevent += 1
-> leave("Tavish") ->
>>> hide: cards
-> resume

= regulars
-> enter("Jory", "happy") ->
-> enter("Tavish", "happy") ->
Jory and Tavish are at the card table, arguing about whether pizza beats earth.
They've been at it for an hour. A crowd has formed. Bets are being taken. By Tavish.
Jory: It's PIZZA. Pizza beats everything. Pizza is joy. #happy
Tavish: The card says five. Earth says four. Maths beats joy, Jory. #neutral
+ Side with Jory
    { PLAYER == "Pimsy":
        Pimsy: Pizza's got cheese. Earth's got worms. Case closed. #happy #surprised
    - else:
        Ozenne: I rule in favour of joy. The court is adjourned. #neutral #surprised
    }
    Jory: JUSTICE! #happy
    ~ JoryReputation += 1
+ Side with Tavish
    Tavish: Finally, someone with standards. #happy
    Jory: Traitor. Delicious, delicious traitor. #sad
    ~ TavishReputation += 1
+ Deal yourself in and beat them both (Luck + Skills 6)
    >>> sound: shuffle
    { Luck + Skills >= 6:
        You win three hands running. They stare at you in horrified respect.
        ~ Luck += 1
    - else:
        You lose three hands running, magnificently. They cheer you anyway.
        ~ Charm += 1
    }
- ~ tavishevent += 1
-> leave("Tavish") ->
-> leave("Jory") ->
>>> hide: cards
The fire pops. Someone starts a song. Nobody knows all the words.
Jory knows the most words, sings them loudest, and gets several wrong on purpose.
-> resume

= quiet
The rec room is nearly empty. Tavish is playing cards against himself.
-> enter("Tavish", "sad") ->
Tavish: I'm losing. It's humbling. Sit down before I lose more. #sad
{ PLAYER == "Pimsy":
    Tavish: What's Saltmere like? Honestly. #neutral
    Pimsy: Fish. Wind. Mum singing badly. I miss it every minute. #sad #sad
- else:
    Tavish: Is it true your family has its own wing in the museum? #neutral
    Ozenne: Two. One for the portraits, one for the disappointments. #neutral #surprised
}
Tavish: My folks run a gambling boat. I learned to count before I could walk. #neutral
Tavish: Sometimes I wish I'd learned something that wasn't a trick. #sad #mood: sad
+ Tell him he can
    Tavish: Maybe. You're oddly easy to be honest with. #happy
    Tavish: Don't tell anyone. I've got a reputation. It's mostly made of sleeves. #happy
    ~ TavishReputation += 2
    ~ Charm += 1
+ Deal him a real hand
    >>> sound: shuffle
    You play a fair game. He loses, and laughs like he means it.
    Tavish: First fair game I've played all year. I lost. It was brilliant. Again? #happy
    ~ TavishReputation += 1
    ~ Luck += 1
- ~ tavishevent += 1
~ TavishComments3 = "Told you about his family's gambling boat."
-> leave("Tavish") ->
>>> hide: cards
-> resume

// ---------------------------------------------------------------- Kitchen

=== visit_kitchen ===
The kitchen is warm and smells of bread and mild disobedience.
-> enter("Jory", "happy") ->
{ not (Acquaintances ? Jory):
    ~ meet(Jory)
}
{ boughtSugar:
    Jory: Moon sugar! You legend! Now we can make a Lantern Cake! #happy
- else:
    Jory: You came! No moon sugar? Never mind. Honey is just sugar that went to university. #happy
}
>>> show: cake
Jory: Three eggs, a lot of butter, and one secret ingredient. Love. And salt. #happy
+ Crack the eggs
    ~ Skills += 1
    You crack three eggs. Two of them land in the bowl. Progress.
+ Stir and tell jokes
    { PLAYER == "Pimsy":
        Pimsy: What's a ghost's favourite pudding? Boo-berry pie! #happy #happy
    - else:
        Ozenne: I know one joke. It's about a tax inspector. It's long. #neutral #happy
    }
    Jory laughs so hard he sits down in the flour.
    ~ Charm += 1
- { joryTutored && PLAYER == "Ozenne":
    -> tutored
}
Jory: Can I tell you something? I'm failing Alchemy. Properly failing. #sad
Jory: Everyone thinks I'm the funny one. Funny ones aren't allowed to be scared. #sad #mood: sad
+ Offer to study with him
    Jory: You'd do that? For me and my terrible brain? #surprised
    Jory: Look. Flashcards. With drawings of Vells. Quiz me while it bakes. #happy
    He gets seven out of ten. He runs a lap of the kitchen to celebrate.
    ~ JoryReputation += 2
    ~ Smarts += 1
+ Tell him funny ones are allowed everything
    Jory: ...Put that on the cake. In icing. #happy
    ~ JoryReputation += 2
    ~ Charm += 1
- ~ JoryComments3 = "Told you he's scared of failing Alchemy. Baked you a cake."
-> baked

= tutored
Jory: That B is pinned over my bed. Next to a drawing of you. Is that weird? #happy
Jory: It's weird. I'm keeping it. Next term I'm going for a B plus. #happy
+ Ozenne: Then we start on Monday. Bring the flashcards.
    Jory: You're terrifying. I love it. Monday! #happy
    ~ JoryReputation += 2
    ~ Smarts += 1
+ Ozenne: A B is a B, Jory. Let yourself have it.
    Jory: ...Nobody's ever said that to me. Put that on the cake. #happy
    ~ JoryReputation += 2
    ~ Charm += 1
- ~ JoryComments3 = "Baked a Lantern Cake with you to celebrate his B in Alchemy."
-> baked

= baked
The cake comes out golden and only slightly lopsided.
Jory cuts it into as many slices as there are people he likes. It's a lot of slices.
He wraps one for Elowen, with a note that says SORRY ABOUT THE CRUMBS ON THE STAIRS.
~ joryevent += 1
>>> hide: cake
-> leave("Jory") ->
-> resume

// ---------------------------------------------------------------- Store

=== visit_store ===
The school store sells quills, string, sweets and regret.
>>> sound: bell
-> enter("Elowen", "neutral") ->
{ not (Acquaintances ? Elowen):
    ~ meet(Elowen)
}
Elowen: Welcome to the store. Prices are fixed. I do not haggle. #neutral
The shelves are labelled in her handwriting. Even the sweets are in alphabetical order.
A sign by the till says CREDIT IS NOT A THING. Someone has added, in pencil, YET.
{ PLAYER == "Pimsy":
    Pimsy: Not even a little? I'm very poor and very charming. #happy #neutral
- else:
    Ozenne: I wouldn't dream of it. Haggling is for people with hope. #neutral #neutral
}
+ Buy moon sugar for Jory's cake
    >>> show: sugar
    Elowen: Moon sugar. Two coins. Don't let Jory eat it raw. #neutral
    Elowen: Last year he ate a whole bag raw. He glowed in the dark for a week. #angry
    Elowen: We used him as a night light in the first-years' dormitory. It was very effective. #neutral
    >>> hide: sugar
    ~ storeevent += 1
    ~ boughtSugar = 1
    { Acquaintances ? Jory:
        ~ JoryReputation += 1
    }
+ Buy a sky lantern for Lantern Night
    >>> show: lantern
    Elowen: Good choice. Write a wish on it. A sensible one. #happy
    Elowen: Not like the boy last year who wished for a dragon. He got a very stern letter. #neutral
    The lantern folds flat into your hands, thin as a moth's wing, smelling of paper and wax.
    >>> hide: lantern
    ~ storeevent += 1
    ~ boughtLantern = 1
+ Just browse
    You browse. Elowen watches you browse. It is a lot of pressure.
    You pick up a quill, a ball of string and a sugar mouse, and put each one back exactly.
    Elowen: You put the mouse back facing the wrong way. I'll let it go. This once. #neutral
    ~ Charm += 1
- { boughtSugar:
    Elowen: The kitchen's open after dinner, if you're baking. Clean up after. #neutral
}
{ elowenevent < 3:
    ~ elowenevent += 1
}
{ ElowenComments3 == "":
    { storeevent > 0:
        ~ ElowenComments3 = "Sold you something at the store. Refused, firmly, to haggle."
    - else:
        ~ ElowenComments3 = "Watched you browse the store. Refused, firmly, to haggle."
    }
}
~ ElowenReputation += 1
-> leave("Elowen") ->
-> resume

// ---------------------------------------------------------------- Staff office

=== visit_office ===
The staff office is full of paper, pipe smoke and strong opinions.
>>> show: report
-> enter("Osric", "neutral") ->
{ not (Acquaintances ? Osric):
    ~ meet(Osric)
}
-> enter("Vells", "angry") ->
-> enter("Ferrin", "happy") ->
Vells: A thousand lanterns and not one fire bucket. Again. #angry
Ferrin: The lake IS a fire bucket, Vells! A big one! #happy
Vells: The lake is not portable, Ferrin. #angry
Ferrin: Not with THAT attitude! #happy
-> leave("Ferrin") ->
-> leave("Vells") ->
Osric: Come in. Footnote remembers your toast. He has forgiven you. Mostly. #neutral
{ PLAYER == "Ozenne":
    -> office_ozenne
}
Pimsy: Headmaster, can I ask... am I doing all right? For a scholarship? #sad #neutral
Osric: A scholarship is not a debt, child. It is a guess we made about you. #neutral
Osric: So far, I'd say we guessed rather well. #happy
~ osricevent += 1
+ Thank him
    Osric: Punctuality and gratitude. You'll go far. #happy
    Osric: Not too far, I hope. We'd miss you. Footnote especially. He's a terrible judge of people. #happy
    Footnote, on the bookcase, makes a noise like a door that has been insulted.
    ~ OsricReputation += 1
+ Ask whether the scholarship can be lost
    Osric: Only by giving it back. People rarely do. One tried to give it to her brother. #happy
    Osric: I let her. He was also very good. Saltmere breeds them, apparently. #happy
    Pimsy: Was she from Saltmere too? #surprised #happy
    Osric: She was. She is the harbour-master there now. I believe you know her. She shouts. #happy
    You do know her. Everybody in Saltmere knows her. You never knew she had been here.
    ~ Charm += 1
    ~ OsricReputation += 1
+ Ask about Lantern Night
    Osric: The Lantern Sisters lit a thousand lights to bring the boats home. #neutral
    Osric: We light them for whoever we'd like to see home safe. #happy
    Osric: I light mine for every student who ever left here. It is a very crowded lantern. #happy
    Osric: I write very small. Footnote holds the brush. His handwriting is better than mine. #happy
    ~ Smarts += 1
    ~ OsricReputation += 1
- -> office_end

// The headmaster asks Ozenne what she wants, and she answers.
= office_ozenne
Ozenne: Headmaster, about the prefect nomination. My mother wrote to you. #neutral #neutral
Osric: She did. Eleven pages. I read them all. Twice. #neutral
Osric: What I have not yet read is what you want, Ozenne. #neutral
~ osricevent += 1
+ Ozenne: I want it. For myself. Not because she wrote.
    Osric: Then say so at the nomination, in your own words. Not hers. I will be listening. #happy
    Osric: It is the first thing any Ashcombe has told me she wanted. I shall write it down. #happy
    ~ toldOsric = "want"
    ~ OsricReputation += 1
+ Ozenne: I don't know yet. I'd like the time to find out.
    Osric: Time is the one thing this school has plenty of. Take it. #happy
    Osric: Not knowing is underrated. I did not know what I wanted until I was fifty. #neutral
    Osric: Then I wanted a raven. Look how that turned out. #happy
    ~ toldOsric = "unsure"
    ~ Smarts += 1
+ Ozenne: I want her to stop writing to you about me.
    Osric: Ha! So do I. Perhaps you should tell her. You write a fine letter. #happy
    Osric: Short, I'm told. Your last one to her was four lines. She quoted it. All four. #happy
    ~ toldOsric = "mother"
    ~ Moxie += 1
- -> office_end

= office_end
~ OsricComments3 = "Talked with you in the staff office. Footnote did not bite. Yet."
>>> hide: report
-> leave("Osric") ->
-> resume

// ---------------------------------------------------------------- Tower garden

=== visit_tower ===
The tower garden glows under the moon, every leaf edged in silver.
The stair is steep and narrow. At the top the air is colder and smells of green things.
>>> show: moonflower
-> enter("Lumo", "surprised") ->
{ not (Acquaintances ? Lumo):
    ~ meet(Lumo)
}
~ towerStep += 1
{ towerStep:
- 1: -> first
- 2: -> again
- 3: -> star
}
-> quiet
= first
Lumo: Oh! You came. Nobody comes up here. Except moths. #surprised
Lumo: The moonflowers open at ten. It's nearly... now. #happy
>>> sound: sparkle
One by one the flowers unfold, pale as paper lanterns.
{ PLAYER == "Pimsy":
    Pimsy: Barnacles. That's the prettiest thing I've ever seen. #surprised #happy
- else:
    Ozenne: We have a garden at home. It has never once done that. #surprised #happy
}
Lumo: They only do it for people who wait. #happy
The scent is like cold honey. A moth lands on the nearest flower and sits there, glowing.
Lumo: That's Duchess's cousin. She's a bit of a show-off. Don't tell her I said. #happy
+ Wait with Lumo in silence
    You sit on the warm stones. Neither of you says anything. It is perfect.
    ~ LumoReputation += 2
+ Ask Lumo about the stars
    >>> show: telescope
    Lumo: That's the Lantern Star. And that one's the Heron. And that's... a moth. #happy
    ~ Smarts += 1
    ~ LumoReputation += 1
    >>> hide: telescope
- Lumo: You can come back. If you want. The garden likes you. I... also do. #happy #mood: happy
{ lumoevent < 5:
    ~ lumoevent = 5
}
~ LumoComments3 = "Showed you the moonflowers opening in the tower garden."
-> leave("Lumo") ->
>>> hide: moonflower
-> resume
= star
Lumo: I did something. Don't be cross. I named a star after you. A small one. #surprised #mood: surprised
>>> show: telescope
Lumo: There, by the Heron's foot. It flickers when it's thinking. Like you. #happy
+ Look through the telescope
    It's tiny, and brave, and flickering. You decide it is the best star.
    Lumo: It's in the star atlas now. Amsel let me write it in. In pencil, in case you mind. #happy
    ~ LumoReputation += 1
+ Name one after Lumo in return
    Lumo: You can't just... oh. You did. It's the quiet one. Of course. #happy
    Lumo: Nobody's ever named anything after me. I've named forty moths after other people. #surprised
    ~ LumoReputation += 2
- >>> hide: telescope
~ lumoevent += 1
-> leave("Lumo") ->
>>> hide: moonflower
The flowers close, one by one, as if tucking themselves in.
-> resume

= again
Lumo: You came back. The flowers said you would. #happy
Lumo: On Lantern Night, would you... fly a lantern with me? From up here? #neutral
Lumo: You don't have to. Most people fly them from the grounds. It's louder down there. #neutral
Lumo: Up here it's just the flowers, and the moths, and... well. It's just quieter. #sad
+ Say yes
    Lumo: Oh. Oh, good. I'd practised being sad about it. #happy
    ~ LumoReputation += 2
+ Say you'll think about it
    Lumo: That's all right. Flowers take their time too. #neutral
    ~ LumoReputation += 1
- ~ lumoevent += 1
~ LumoComments3 = "Asked you to fly a lantern with them from the tower."
-> leave("Lumo") ->
>>> hide: moonflower
-> resume

= quiet
Lumo is asleep among the moonflowers, a moth on each eyelid like a pair of coins.
You sit nearby and keep watch until the flowers close. Nobody needs to say anything.
~ LumoReputation += 1
-> leave("Lumo") ->
>>> hide: moonflower
-> resume

// ---------------------------------------------------------------- Courtyard

=== visit_courtyard ===
{ PLAYER == "Pimsy":
    -> first_years
}
The fountain mutters to itself in the middle of the courtyard.
>>> show: noticeboard
~ courtStep += 1
{ courtStep:
- 1: -> posters
- 2: -> truth
- 3: -> fountain
}
-> evening_fountain
= posters
-> enter("Elowen", "neutral") ->
{ not (Acquaintances ? Elowen):
    ~ meet(Elowen)
}
{ day == 3 && time != "Afternoon":
    -> posters_after
}
Elowen is pinning a notice to the board. Exactly level. She checks twice.
Elowen: Prefect nominations close on Lantern Night. I assume you've heard. #neutral
Ozenne: My mother made sure I heard. From three countries away. #neutral #neutral
+ Wish her luck
    Ozenne: Good luck, Elowen. Honestly. #happy #surprised
    Elowen: ...Thank you. I didn't expect that. #surprised
    Elowen: Everyone expects us to hate each other. I don't think I can be bothered. #neutral
    ~ ElowenReputation += 2
+ Point out her notice is crooked
    Elowen: It is NOT. ...Oh. It is. #angry
    She pins it again. It is now crooked the other way. You say nothing. Heroically.
    ~ ElowenReputation -= 1
    ~ Moxie += 1
+ Read the notice
    ~ Smarts += 1
    The prefect must show "wisdom, kindness, and punctuality". Elowen has underlined the last.
- -> posters_end

= posters_after
Elowen is taking down her own notice, corner by corner, exactly level to the last.
Elowen: The speeches are over. Whatever he decides, I said what I meant. #neutral
Ozenne: So did I. It was terrifying. I'd like a medal, or a sandwich. #neutral #neutral
+ Wish her luck for the result
    Ozenne: Good luck, Elowen. I mean it. Even now. #happy #surprised
    Elowen: ...I know you do. That's the annoying part. #surprised
    ~ ElowenReputation += 2
+ Help her fold the notice
    You fold it in four. She refolds it in eight. Neither of you mentions it.
    ~ ElowenReputation += 1
- -> posters_end

= posters_end
~ elowenevent += 1
-> leave("Elowen") ->
>>> hide: noticeboard
-> resume
= truth
-> enter("Elowen", "sad") ->
Elowen is sitting on the fountain's edge, which she once fined Jory for.
Her hat is in her lap. Without it she looks younger, and more tired, and less sure.
Elowen: My parents run a bakery. Nobody gave me a name to lean on. #sad #mood: sad
Elowen: So I'm punctual. And I follow rules. It's all I've got. #sad
Elowen: My dad gets up at four to bake. Every day. He's never once been late. #sad
Elowen: I thought if I was never late either, that would be enough. It isn't, quite. #sad
+ Ozenne: You've got more than that. You've got a spine.
    Elowen: Coming from you, that's... strange. Nice strange. #happy
    ~ ElowenReputation += 2
+ Ozenne: A name is mostly a weight, Elowen. You're lucky.
    Elowen: You don't get to call me lucky. #angry
    Ozenne: No. I suppose I don't. I'm sorry. #sad #sad
    ~ ElowenReputation += 1
- ~ elowenevent += 1
~ ElowenComments3 = "Told you about her parents' bakery, on the fountain's edge."
-> leave("Elowen") ->
>>> hide: noticeboard
-> resume
= fountain
-> enter("Tavish", "happy") ->
{ not (Acquaintances ? Tavish):
    ~ meet(Tavish)
}
Tavish is lying on the fountain's rim, flipping a coin that never lands.
Tavish: Ashcombe. Bet you a secret the coin comes up moons. #happy
Tavish: I've been flipping it since lunch. It hasn't landed once. It's given up on landing. #happy
+ Take the bet (Luck 3)
    { Luck >= 3:
        Moons. Tavish pays up with a secret. He is terrified of geese.
        ~ Luck += 1
    - else:
        Stars. You pay up with a secret. You have never climbed a tree.
        Tavish: Never? We'll fix that. #surprised
    }
    ~ TavishReputation += 1
+ Decline politely
    Ozenne: I don't bet against people who practise. #neutral #happy
    ~ Smarts += 1
- ~ tavishevent += 1
-> leave("Tavish") ->
>>> hide: noticeboard
-> resume

= evening_fountain
{ time == "Afternoon":
    Pigeons have taken the fountain's rim. They watch you like a committee.
- else:
    The fountain is lit from below. Somebody has dropped a wish in it, a single button.
}
{&You sit on the edge and let the water talk for a while. It has a lot to say.|You count the coins in the fountain. Forty-one, and a button, and a very old biscuit.|Jory's voice drifts over the wall, singing about cake. You hum along, quietly.|A moth settles on your sleeve and stays until the bell.}
~ Charm += 1
>>> hide: noticeboard
-> resume

= first_years
You have barely arrived when somebody spots you.
-> enter("Elowen", "neutral") ->
Elowen: The courtyard is for upper years, Pimsy. Rules. #neutral
Pimsy: But the fountain looks so friendly! #sad #neutral
-> leave("Elowen") ->
You trudge back, muttering about first-years and their rights.
-> resume

// ---------------------------------------------------------------- Herb garden

=== visit_herbs ===
{ PLAYER == "Pimsy":
    -> first_years
}
The herb garden smells of mint, thyme and mild mischief.
>>> show: mandrake
~ herbStep += 1
{ herbStep:
- 1: -> mandrakes
- 2: -> lumo_herbs
}
-> weeding
= mandrakes
-> enter("Vells", "neutral") ->
{ not (Acquaintances ? Vells):
    ~ meet(Vells)
}
Vells: Earmuffs. Now. Mandrakes are harvesting themselves today. #angry #mood: surprised
A mandrake rises from the soil, inhales, and considers screaming.
Its little face is screwed up like a baby about to cry, or an old man about to complain.
+ Pull it quickly
    ~ Fitness += 1
    ~ VellsReputation += 1
    Out it comes with a squeak and a splash of mud.
    It glares at you with its little root face, then falls asleep in the basket.
    Vells nods once. From her, that is a whole speech.
+ Sing to it
    ~ Charm += 1
    It stops, confused, and lets itself be lifted. Vells stares at you.
    Vells: Where did you learn that? #surprised
    Ozenne: Nanny. She said every root needs a lullaby. #neutral #surprised
    ~ VellsReputation += 2
- ~ vellsevent += 1
~ VellsComments3 = "Harvested mandrakes with you. Said 'adequate'. Twice."
-> leave("Vells") ->
>>> hide: mandrake
-> resume
= lumo_herbs
-> enter("Lumo", "happy") ->
{ not (Acquaintances ? Lumo):
    ~ meet(Lumo)
}
Lumo is kneeling in the thyme, whispering to a beetle.
Lumo: He's lost. I'm giving directions. #happy
Lumo: He wants the lavender. Everyone wants the lavender. It's very popular with beetles. #happy
+ Kneel down and help
    You point the beetle at the lavender. He seems grateful.
    ~ LumoReputation += 2
+ Ask Lumo why they whisper
    Lumo: Loud voices scare small things. I used to be a small thing. #sad
    ~ LumoReputation += 1
    ~ Smarts += 1
- ~ lumoevent += 1
-> leave("Lumo") ->
>>> hide: mandrake
-> resume

= weeding
The mandrakes are sulking in their pots. One of them is humming, very quietly.
{ time == "Afternoon":
    You weed a row of thyme in the sun until your hands smell of it.
- else:
    You weed a row of thyme by lantern light. The beetles keep you company.
}
~ Skills += 1
>>> hide: mandrake
-> resume

= first_years
You have barely arrived when somebody spots you.
-> enter("Vells", "neutral") ->
Vells: First-year? Not among my mandrakes. They bite. So do I. #angry
Pimsy: Fair. Very fair. Going now. #surprised #angry
-> leave("Vells") ->
You trudge back, muttering about first-years and their rights.
-> resume

// ---------------------------------------------------------------- Overlook

=== visit_overlook ===
{ PLAYER == "Pimsy":
    -> first_years
}
From the overlook the valley rolls out, green, then gold, then blue.
-> enter("Tavish", "surprised") ->
{ not (Acquaintances ? Tavish):
    ~ meet(Tavish)
}
>>> show: sketchbook
~ overlookStep += 1
{ overlookStep:
- 1: -> caught
- 2: -> drawing
}
-> after
= caught
Tavish is on the bench with a sketchbook. He snaps it shut.
There's charcoal on his fingers and a smudge on his nose. He doesn't know about the nose.
Tavish: I wasn't drawing. I was... counting trees. For a bet. #surprised
+ Ozenne: Show me.
    Tavish: Absolutely not. ...Fine. Don't laugh. #sad
    It's the valley. It's beautiful. You don't laugh.
    Every tree is there, and the lake, and a tiny boat with a tiny fisherman asleep in it.
    Tavish: I come here when the rec room's too loud. Which is always. #neutral
    ~ TavishReputation += 2
+ Ozenne: Your secret's safe. I have dozens of my own.
    Tavish: Name one. #happy
    Ozenne: I hate the colour of our family crest. Truly hate it. #neutral #happy
    ~ TavishReputation += 1
    ~ Charm += 1
- ~ tavishevent += 1
~ TavishComments2 = "Goes to the overlook in the afternoons to draw. Secretly."
-> leave("Tavish") ->
>>> hide: sketchbook
-> resume
= drawing
Tavish: You came back. I drew the lake. And... you, a bit. In the corner. #neutral
+ Ozenne: I look very serious.
    Tavish: You always look serious. It's the best thing about you. #happy
    Tavish: I got your eyebrow wrong, though. It goes up on the left when you're trying not to laugh. #happy
    ~ TavishReputation += 2
+ Ozenne: You should show people these.
    Tavish: Cards are safer. Nobody laughs at a winning hand. #sad
    Tavish: My dad saw one once. He said pictures don't pay. Then he bet it in a card game. #sad
    ~ TavishReputation += 1
    ~ Moxie += 1
- Tavish: Fly a lantern with me on Lantern Night? No tricks. I promise. #neutral
~ tavishevent += 1
-> leave("Tavish") ->
>>> hide: sketchbook
-> resume

= after
Tavish is asleep on the bench, sketchbook open on his chest, a pencil behind each ear.
The page shows the valley again and, in the corner, a very serious girl, smiling.
You leave a biscuit on the page and go. He will know who it was from.
~ TavishReputation += 1
-> leave("Tavish") ->
>>> hide: sketchbook
-> resume

= first_years
You have barely arrived when somebody spots you.
-> enter("Tavish", "neutral") ->
Tavish: Saltmere? This is my spot. Nobody comes here. Go on, shoo. #surprised
Pimsy: Fine. But I saw that sketchbook. #happy #surprised
-> leave("Tavish") ->
You trudge back, muttering about first-years and their rights.
-> resume

// Journal pages: what the player knows of each member of the cast.
// Comments3 starts blank and is written when something happens between you.

VAR PimsyDescription = "First-year from the fishing town of Saltmere, here on a scholarship and a prayer. Quick hands, quicker mouth."
VAR OzenneDescription = "Second-year of the old Ashcombe family, expected to be head prefect by spring. Clever, composed, tired of expectations."

VAR OsricDescription = "Headmaster of Moonhollow and its oldest teacher. Teaches the History of Magic as if he had been there. He may have been."
VAR OsricQuote = "Punctuality is a kindness to the future."
VAR OsricComments1 = "Knows every student's name, and their grandmother's."
VAR OsricComments2 = "Keeps a raven called Footnote. It bites."
VAR OsricComments3 = ""

VAR VellsDescription = "Professor of Alchemy. Short temper, shorter sentences, eyebrows regrown at least twice."
VAR VellsQuote = "If it bubbles, step back. If it hums, run."
VAR VellsComments1 = "Marks in red ink. Also in green, when furious."
VAR VellsComments2 = "Supplies the infirmary's tonics. Tastes every batch."
VAR VellsComments3 = ""

VAR FerrinDescription = "Coach of Spell Defence and Fitness. Shouts encouragement at comets, students and furniture alike."
VAR FerrinQuote = "Chin up, wand out, sprout!"
VAR FerrinComments1 = "Has never once used an indoor voice."
VAR FerrinComments2 = "Calls every student 'sprout'. Even the tall ones."
VAR FerrinComments3 = ""

VAR AmselDescription = "Keeper of the library and teacher of Astronomy. Speaks softly and seems to know how things end."
VAR AmselQuote = "Every book is a door. Kindly close it behind you."
VAR AmselComments1 = "Can hear a dog-eared page from three floors away."
VAR AmselComments2 = "Reads the stars every night from the tower."
VAR AmselComments3 = ""

VAR LumoDescription = "Tends the tower garden and talks to it. Quiet, until the subject is moths."
VAR LumoQuote = "The moonflowers open at ten. I could... show you?"
VAR LumoComments1 = "Always has soil under at least one fingernail."
VAR LumoComments2 = "Knows the name of every star and most of the beetles."
VAR LumoComments3 = ""

VAR NessaDescription = "Inventor in residence, unofficially. Her project lives in the workshop or the library, depending on the day."
VAR NessaQuote = "It only exploded a little!"
VAR NessaComments1 = "Talks faster than most people think."
VAR NessaComments2 = "Building a clockwork glider for Lantern Night."
VAR NessaComments3 = ""

VAR JoryDescription = "Class clown, kitchen volunteer, walking snack drawer. Laughs at his own jokes first, and loudest."
VAR JoryQuote = "Why did the potion break up? Too much chemistry."
VAR JoryComments1 = "Has a pocket for every kind of biscuit."
VAR JoryComments2 = "Pretends not to care about grades. Cares a lot."
VAR JoryComments3 = ""

VAR QuenbyDescription = "Captain of the skyball team. Blunt, fast, and allergic to sitting still."
VAR QuenbyQuote = "Keep up or keep out."
VAR QuenbyComments1 = "Runs laps before breakfast. Before sunrise, too."
VAR QuenbyComments2 = "The trials for the team are this week."
VAR QuenbyComments3 = ""

VAR TavishDescription = "Rec-room card shark with a grin that costs extra. Never loses. Says so, anyway."
VAR TavishQuote = "Luck is just skill that hasn't been caught yet."
VAR TavishComments1 = "Shuffles a deck one-handed when nervous."
VAR TavishComments2 = "Nobody knows where he goes in the afternoons."
VAR TavishComments3 = ""

VAR ElowenDescription = "Prefect, candidate for next year's head prefect, and keeper of the school store's ledger. Carries a rulebook and uses it."
VAR ElowenQuote = "Curfew is at ten. I will be counting."
VAR ElowenComments1 = "Has never been late. Not once. She checked."
VAR ElowenComments2 = "Runs the school store from day three of term."
VAR ElowenComments3 = ""

// Opens a character's journal page under the conversation. Lines spoken
// while it is open come as interruptions, so keep them short.
=== open_page(who) ===
~ JournalCharacter = who
~ JournalDetailOpen = 1
->->

=== close_page ===
~ JournalDetailOpen = 0
->->

=== open_index ===
~ JournalOpen = 1
->->

=== close_index ===
~ JournalOpen = 0
->->

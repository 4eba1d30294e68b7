INCLUDE shared/state.ink
INCLUDE shared/journal.ink
INCLUDE shared/map.ink
INCLUDE shared/visits.ink

VAR PLAYER = "Ozenne"
VAR Smarts = 1
VAR Charm = 2
VAR Fitness = 2
VAR Skills = 1
VAR Luck = 3
VAR Moxie = 2

-> start

=== start ===
~ BedroomName = "West Tower Room"
A gull screams outside the attic window.
-> enter("Jory", "happy") ->
Jory: Morning! You snore like a foghorn. #happy
* Ozenne: I do not!
    ~ Moxie += 1
* Ozenne: It's a Saltmere lullaby.
    ~ Charm += 1
- Jory: Come on, Osric hates stragglers. #neutral
~ meet(Jory)
-> go("Classroom", 1) ->
The lecture hall is old, high and full of whispering.
-> enter("Osric", "neutral") ->
~ meet(Osric)
Osric: Sit down, please. #neutral
Quiz: Who founded Moonhollow?
* The Lantern Sisters
    ~ Smarts += 1
    Osric: Correct. #happy
* A very large owl
    Osric: A rumour. Sit. #angry
- -> leave("Osric") ->
The bell rings for free time.
~ clock("Afternoon")
-> open_map

=== dinner ===
-> go("DiningHall", 1) ->
The dining hall clatters with spoons.
~ clock("Evening")
-> open_map

=== night ===
-> go("Bedroom", 1) ->
You fall into bed.
>>> showjournal
~ ending = "skeleton"
The moon watches over Moonhollow.
-> END

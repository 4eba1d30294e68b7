// What happens in each place the map can send the player to.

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

=== visit_courtyard ===
The fountain mutters to itself in the middle of the courtyard.
-> resume
=== visit_exercise ===
The exercise room smells of rope and effort.
-> resume
=== visit_office ===
The staff office is full of paper and opinions.
-> resume
=== visit_infirmary ===
The infirmary is white, quiet and faintly minty.
-> resume
=== visit_kitchen ===
The kitchen is warm and smells of bread.
-> resume
=== visit_library ===
The library hushes you before you say a word.
-> resume
=== visit_recroom ===
Somebody in the rec room is losing at cards, loudly.
-> resume
=== visit_store ===
The store sells quills, string, sweets and regret.
-> resume
=== visit_tower ===
The tower garden glows under the moon.
-> resume
=== visit_workshop ===
The workshop ticks, whirrs and occasionally sighs.
-> resume
=== visit_field ===
The practice field is all wind and whistles.
-> resume
=== visit_herbs ===
The herb garden smells of mint and mischief.
-> resume
=== visit_overlook ===
From the overlook the sea goes on forever.
-> resume

# author: someone
# title: Tags
Opening line. #start
-> scene
=== scene ===
# scene_tag
# second_scene_tag
In the scene.
-> next
=== next ===
= first
#stitch_tag
Stitch content.
-> END

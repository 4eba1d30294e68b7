Choose. #q
* Option one #tagged_one
  After one.
* [Option two #tagged_two] After two. #after_two
* Three [with #t3a] and rest #t3b
- End.
-> END

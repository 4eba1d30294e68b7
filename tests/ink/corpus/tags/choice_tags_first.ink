* Option one #tagged_one
  After one.
* [Option two #tagged_two] After two. #after_two
- End.
-> END

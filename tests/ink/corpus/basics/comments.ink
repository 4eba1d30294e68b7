"What do you make of this?" she asked. // a trailing comment

// Something unprintable...

"I couldn't possibly comment," I replied.
/*
    ... or an unlimited block of text
*/
Text /* inline block */ carries on.
TODO: this author note is not output
Last line.

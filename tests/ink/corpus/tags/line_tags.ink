A line with one tag. #one
A line with two. #first #second
A tag above the line:
#above
The line below the tag.
#  spaced   tag   
Spaces in tags.
Tag #mid text after tag? 
-> END

*   Spaced   choice  text   
    Follows.
*[   Inner spaces   ]   After bracket.
*   Before[ inside ]after
-   Gather   text   .
-> END

Text before divert   -> next
=== next ===
   after divert.
Words {true:-> k2}
=== k2 ===
   more
-> END

LIST items = (knife), (rope), lamp
VAR inventory = (knife, rope)
-> shop
=== shop ===
- (top)
+ {inventory has knife} [Sell knife]
  ~ remove(knife)
+ {inventory hasnt lamp} [Buy lamp]
  ~ inventory += lamp
+ [Leave] -> done
- Inventory: {inventory}. {describe(inventory)}
-> top
=== done ===
Done with {LIST_COUNT(inventory)} items.
-> END
=== function remove(item) ===
~ inventory -= item
=== function describe(l) ===
{ l:
- (): nothing
- else: {LIST_COUNT(l)} things
}

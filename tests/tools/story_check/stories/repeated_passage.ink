// A run passes the clock twice and reads the same two lines both times.
INCLUDE include/base.ink
INCLUDE include/flags.ink
INCLUDE include/cast.ink
INCLUDE include/map.ink
-> clock ->
You wait a while.
-> clock ->
-> END
=== clock
The clock ticks.
The clock tocks.
The hour strikes.
->->

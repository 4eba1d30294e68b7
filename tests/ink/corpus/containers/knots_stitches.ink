-> london
=== london ===
We are in London.
-> london.station
= station
At the station.
-> platform
= platform
On the platform.
-> paris
=== paris ===
= arrival
The first stitch runs when diverting to the knot.
-> paris.hotel
= hotel
The hotel. {london.station} {london.platform} {paris.arrival}
-> END

First #a
<> second #b
Third <> #c
fourth #d
-> END

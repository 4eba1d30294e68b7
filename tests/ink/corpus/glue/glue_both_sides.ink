A<>
<>B
C <> D
E<>   
   <>F
-> END

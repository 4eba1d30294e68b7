-> hall
=== hall ===
You are in the hall.
<- doors
<- windows
* [Stay] You stay.
- -> END
= doors
* [Open the door] The door opens.
  -> END
= windows
The windows rattle.
* [Look out] You look out.
  -> END

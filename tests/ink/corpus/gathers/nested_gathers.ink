* Outer one
  * * Inner one
  * * Inner two
  - - Inner gather.
  * * Inner three
  - - Second inner gather.
* Outer two
- Outer gather.
-> END

- I looked at Monsieur Fogg
* ... and I could contain myself no longer.
  'What is the purpose of our journey, Monsieur?'
  'A wager,' he replied.
  * * 'A wager!'[] I returned.
      He nodded.
      * * * 'But surely that is foolishness!'
      * * * 'A most serious matter then!'
      - - - He nodded again.
  * * 'Ah[.'],' I replied, uncertain what I thought.
  - - After that, we lapsed into silence.
* ... but I said nothing
- We arrived.
-> END

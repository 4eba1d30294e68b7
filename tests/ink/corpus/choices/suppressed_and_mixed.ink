"What's that?" my master asked.
* "I am somewhat tired[."]," I repeated.
  "Really," he responded.
* "Nothing, Monsieur!"[] I replied.
* [Say nothing] Silence.
- -> END

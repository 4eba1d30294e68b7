// A story with nothing to say.
-> END

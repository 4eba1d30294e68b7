Hello, world!
Hello?
Hello, are you there?

A backslash escapes \{braces\}, a \# hash and a \| bar.
Slashes: a/b and c\\d.
Unicode: café, naïve, 日本語, emoji 🙂.
Quotes "double" and 'single'.
Tabs	inside	text.
-> END

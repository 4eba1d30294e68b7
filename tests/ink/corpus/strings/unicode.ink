VAR s = "Grüße, мир, 世界"
{s} {s ? "мир"} {s + "!"}
* [Ça va? ✓] Très bien.
- -> END

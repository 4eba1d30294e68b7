// 'or' has no meaning for strings: a story error after the first line.
VAR s = ""
Before.
{s or 0}
After.
-> END

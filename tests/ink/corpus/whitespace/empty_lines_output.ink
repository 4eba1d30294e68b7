VAR show = false
{show: Shown}
Real line.
{show:
    Hidden block
}
{""}
Another.
{"   "}
End.
-> END

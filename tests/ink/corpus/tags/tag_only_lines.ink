#only_a_tag
#another
Text arrives.
#trailing
-> END

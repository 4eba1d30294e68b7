LIST kettleState = cold, boiling, recently_boiled
LIST doors = (front), back, (side)
{kettleState} [{doors}]
~ kettleState = boiling
{kettleState} {kettleState == boiling} {kettleState == cold}
~ kettleState++
{kettleState}
~ kettleState--
~ kettleState--
{kettleState}
~ kettleState--
[{kettleState}]
{LIST_COUNT(doors)} {LIST_VALUE(boiling)} {LIST_VALUE(side)}

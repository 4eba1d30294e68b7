LIST Acquaintances = Osric, Vells, Ferrin, Amsel, Lumo, Nessa, Jory, Quenby, Tavish, Elowen

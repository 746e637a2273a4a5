chapter 90 A Tiny Tale
events: Wait 1, Remember 2
conditions: IsBrave 1

== Hello
Narrator: One sunny morning, a marble rolled down the hill and came to rest by a cave.
Pellastro: Look, a <color=#FF8A3D>golden</color> marble! I wonder who could have lost it.
  tone impact
  after Wait value=2
Pellastro? Shall we look inside?
* Yes, I am not afraid of the dark! -> Cave
  before Remember id=1 value=1
* No, thank you. -> Cave

== Cave
Tamsen: How brave you are!
  if IsBrave
Tamsen: That is my marble. Thank you!

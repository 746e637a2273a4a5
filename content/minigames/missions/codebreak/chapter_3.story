chapter 3 Code Break
events: ShowLetter 0, Align 1

== Tutorial Start
  before Align id=0
Mr. Quellan: Welcome to Code Break, agent! Our enemies hide their messages in secret codes.
Mr. Quellan: Each number on the screen stands for one letter. The same number is always the same letter.
Mr. Quellan: Let us try one together. Drag the letter I show you onto one of its glowing places.
  after ShowLetter
Mr. Quellan: Well done! Every place with that number is filled in at once.
Mr. Quellan: Now crack the rest of the message before the mistakes run out. Off you go!

== Code Enter In Mistake Start
  before Align id=0
Mr. Quellan: Oops, that letter does not fit there. A tile broke, and you have one mistake fewer.
Mr. Quellan: Look at the words around it, and think which letter would make sense.

== Completed Tutorial Level Start
  before Align id=0
Mr. Quellan: Brilliant work, agent! You are a natural code breaker.

== Completed Clue Level Start
  before Align id=0
Mr. Quellan: You cracked the code and found a clue! Every clue brings us closer to solving the mystery.

== Completed All Clues Start
  before Align id=0
Mr. Quellan: Amazing! You have found every clue that Code Break hides. The other missions still need you!

== Got Full Medals Start
  before Align id=0
Mr. Quellan: You filled in every single letter! Three stars for a top agent.

== Failed Clue Mission Start
  before Align id=0
Mr. Quellan: The alarm went off before we could read the message. Never mind, agent. Try the mission again!

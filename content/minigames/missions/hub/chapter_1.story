chapter 1 Ready for Missions
events: Align 0

== Training Complete Start
  before Align id=0
Mr. Quellan: Well done, agent! Your training is complete.
Mr. Quellan: Now the real clue hunt begins. Every day, a new Daily Mission will take you somewhere new to find a clue.
Mr. Quellan: Collect all 39 clues to solve the great mystery. And when you want more, try the Challenges!

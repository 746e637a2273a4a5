chapter 5 Mine Dive
events: SelectCommand 0, Align 1, Execute 2

== Tutorial Start
  before Align id=0
Mr. Quellan: Welcome aboard, agent! Our little submarine must find the beacon hidden down here.
Mr. Quellan: The submarine does nothing by itself. You give it a program of commands, and it follows them one by one.
Mr. Quellan: Let us start. Pick a command for the submarine.
  after SelectCommand
Mr. Quellan: There it is, in the program! Every arrow moves the submarine one square that way.
Mr. Quellan: Now run the program.
  after Execute
Mr. Quellan: Well done! Keep adding commands and pressing execute until the submarine reaches the beacon.

== Tutorial Attack Start
  before Align id=0
Mr. Quellan: Cracked rocks block the way here, agent. A depth charge can break them!
Mr. Quellan: Put the bomb command in the program beside a cracked rock. Mind the mines, though: a blast sets them off too.

== Tutorial Hidden Mines Start
  before Align id=0
Mr. Quellan: Careful, agent! Some mines here are hidden in the dark water.
Mr. Quellan: The sonar shows them for a little while. Remember where they are, and steer around them.

== Completed Tutorial Level Start
  before Align id=0
Mr. Quellan: Beacon found! You are a born submarine pilot, agent.

== Completed Clue Level Start
  before Align id=0
Mr. Quellan: The beacon led us to a clue! Every clue brings us closer to solving the mystery.

== Completed All Clues Start
  before Align id=0
Mr. Quellan: Amazing! You have found every clue that Mine Dive hides. The other missions still need you!

== Got Full Medals Start
  before Align id=0
Mr. Quellan: Straight to the beacon in the fewest runs! Three stars for a top agent.

== Failed Clue Mission Start
  before Align id=0
Mr. Quellan: The mines got our submarine this time. Never mind, agent. Try the mission again!

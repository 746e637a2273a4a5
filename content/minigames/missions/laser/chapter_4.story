chapter 4 Laser Room
events: WaitForFirstDoor 0, Align 1, PlayStart 2, PlayEnd 3

== Tutorial Start
  before Align id=0
Mr. Quellan: Welcome to the Laser Room, agent! Our droid must reach the access point at the end.
Mr. Quellan: Step it one tile at a time. Wait while a beam is on, and cross when it is off.
Mr. Quellan: Keep moving: the camera moves on by itself, and a droid left behind is lost! Take it through the first door.
  after PlayEnd value=0
  after WaitForFirstDoor
Mr. Quellan: Well done! Now on to the access point, and upload the files.

== Completed Tutorial Level Start
  before Align id=0
Mr. Quellan: Well done, agent! The droid got the files through safely.

== Completed Clue Level Start
  before Align id=0
Mr. Quellan: The droid uploaded the files and found a clue! We are getting closer.

== Completed All Clues Start
  before Align id=0
Mr. Quellan: Amazing! You have found every clue that the Laser Room hides. The other missions still need you!

== Got Full Medals Start
  before Align id=0
Mr. Quellan: Every room, and not a scratch! Three stars for a top agent.

== Failed Clue Mission Start
  before Align id=0
Mr. Quellan: The lasers got the better of our droid this time. Never mind, agent. Try the mission again!

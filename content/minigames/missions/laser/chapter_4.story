chapter 4 Laser Room

== Tutorial Start
Mr. Quellan: Welcome to the Laser Room, agent! Our droid must reach the access point at the end.
Mr. Quellan: Step it one tile at a time. Wait while a beam is on, and cross when it is off.
Mr. Quellan: Keep moving: the camera moves on by itself, and a droid left behind is lost!

== Completed Tutorial Level Start
Mr. Quellan: Well done, agent! The droid got the files through safely.

== Completed Clue Level Start
Mr. Quellan: The droid uploaded the files and found a clue! We are getting closer.

== Completed All Clues Start
Mr. Quellan: Amazing! You have found every clue that the Laser Room hides. The other missions still need you!

== Got Full Medals Start
Mr. Quellan: Every room, and not a scratch! Three stars for a top agent.

== Failed Clue Mission Start
Mr. Quellan: The lasers got the better of our droid this time. Never mind, agent. Try the mission again!

chapter 0 The Agency
events: Brundt 1, Decide 2, Selwic 3, Dravoska 4, Pellion 5, Align 6
conditions: BranchType 1

== Intro Start
  before Align id=0
Mr. Quellan: Welcome to the agency, young agent! I am Mr Quellan, and I have been waiting for you.
Mr. Quellan: Clues to an old mystery are hidden all over the world, and I need a sharp new agent to find them.
Mr. Quellan: Every agent belongs to one of our family branches. Let us find out which one is yours!
-> Question One

== Question One
Mr. Quellan? First question. What would you pack for a secret mission?
* A map and a compass. -> Question Two
  before Selwic
* A torch for dark places. -> Question Two
  before Dravoska
* A telescope to see far away. -> Question Two
  before Pellion
* A long, strong rope. -> Question Two
  before Brundt

== Question Two
Mr. Quellan? Good choice! Now, a locked door stands in your way. What do you do?
* Look for a hidden code. -> Question Three
  before Selwic
* Sneak round to find another way. -> Question Three
  before Dravoska
* Climb up and in through a window. -> Question Three
  before Pellion
* Ask a friend to help me push. -> Question Three
  before Brundt

== Question Three
Mr. Quellan? Last one. What do you like best about an adventure?
* Solving the puzzle. -> Decide
  before Selwic
* Moving without being seen. -> Decide
  before Dravoska
* Seeing new places. -> Decide
  before Pellion
* Being brave for my team. -> Decide
  before Brundt

== Decide
Mr. Quellan: Hmm, let me look at your answers...
  after Decide
-> Selwic Welcome
  if BranchType = 2
-> Dravoska Welcome
  if BranchType = 0
-> Pellion Welcome
  if BranchType = 1
-> Brundt Welcome
  if BranchType = 3

== Selwic Welcome
Mr. Quellan: Selwic! Clever owls who crack every code. Your branch will be proud of you.
-> Training

== Dravoska Welcome
Mr. Quellan: Dravoska! Quiet wolves who slip past any guard. A fine branch for a fine agent.
-> Training

== Pellion Welcome
Mr. Quellan: Pellion! Eagles who see the whole world from above. Nothing will escape your eyes.
-> Training

== Brundt Welcome
Mr. Quellan: Brundt! Strong bears who never give up. Your team can always count on you.
-> Training

== Training
Mr. Quellan: Every new agent starts with training. There are three lessons: the Laser Room, Code Break and Mine Dive.
Mr. Quellan: Finish all three, and your first Daily Mission will be waiting. Good luck, agent!

chapter 19 The Quoranth Chase
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, WaveGoodbye 6, ShowClue 8, ShakeClue 9, TrapEscapes 10, TrapJumpsOut 11, BothRunOff 12, LookDown 13, ToTrap 14, ToDefault 15, ToPellastro 16, BarsHidden 17, BarsShown 18, FrameHidden 19, WaveForHelp 20

== Tutorial Start
  before StoryPlay
  before Align id=2
Pellastro: Hello! I'm Pellastro, and I'm off to find the Quoranth, the greatest cheese in the whole world!
  before ToTrap value=0.2
Trap Pellastro: Ha ha! I found the treasure map first, cousin! Catch me if you can!
  after WaveGoodbye value=0.3
Trap Pellastro: See you at the other side of the pits!
  after TrapEscapes
  after ToDefault value=0
Pellastro: Oh no, Trap has the map! A deep pit is in my way, but the stepping stones can help.
Pellastro: Tap the clue button to see my word. Then tap the stones to spell it, and I will hop across!
  before ShakeClue
  after StoryCompleted

== Picked Wrong Letter First Time Start
  before StoryPlay
  before Align id=0
Pellastro: Whoops! That stone crumbled away. Each wrong stone costs one of my tries.
Pellastro: Read the clue again and look for the right letter. You can do it!
  before ShakeClue
  after StoryCompleted

== Completed First Word Start
  before StoryPlay
  before Align id=0
Pellastro: Hooray, a whole word! The stones held me all the way across.
Pellastro: On to the next pit. A new word is waiting!
  after StoryCompleted

== Passed First Level Start
  before StoryPlay
  before Align id=0
Pellastro: Phew, what a path! Every try makes us better at spelling.
Pellastro: Trap is still ahead of us. Shall we keep on chasing him?
  after StoryCompleted

== Caught Up To Trap 1 Start
  before StoryPlay
  before Align id=2
  before ToTrap value=0.2
Trap Pellastro: You again? These pits are full of tricky stones, cousin!
  after WaveGoodbye value=0.2
Pellastro: Tricky stones don't scare me. I know my letters!
  after TrapEscapes
Pellastro: Let's find the right stones and follow him!
  before ToDefault value=0
  after StoryCompleted

== Caught Up To Trap 2 Start
  before StoryPlay
  before Align id=2
  before ToTrap value=0.2
Trap Pellastro: Still hopping after me? I can smell the Quoranth from here!
  after WaveGoodbye value=0.2
Pellastro: Wait for me, Trap! That cheese is for sharing!
  after TrapEscapes
Pellastro: Off we go, one letter at a time!
  before ToDefault value=0
  after StoryCompleted

== Caught Up To Trap 3 Start
  before StoryPlay
  before Align id=2
  before ToTrap value=0.2
Trap Pellastro: These words are getting longer. You will never keep up!
  after WaveGoodbye value=0.2
Pellastro: Longer words just mean longer hops.
  after TrapEscapes
Pellastro: Here I come, Trap!
  before ToDefault value=0
  after StoryCompleted

== Level 10 Trap Chase Start
  before StoryPlay
  before Align id=2
  before ToTrap value=0.2
Trap Pellastro: This is the very last path. The Quoranth is just past these pits!
Pellastro: Then let's see who gets there first!
  after TrapEscapes
Pellastro: Last path, best spelling. Let's go!
  before ToDefault value=0
  after StoryCompleted

== Level 10 Trap Caught Start
  before StoryPlay
  before Align id=2
  before WaveForHelp
Trap Pellastro: Help! Help! I ran too fast and fell into a hole!
  before LookDown
Pellastro: Hold on, Trap! Grab my paw and jump!
  after TrapJumpsOut
Trap Pellastro: You saved me, cousin. I'm sorry I ran off with the map.
  before ToPellastro value=0
Pellastro: That's all right. The Quoranth is big enough for both of us!
Trap Pellastro: Then let's go and find it together!
  after BothRunOff
  after StoryCompleted

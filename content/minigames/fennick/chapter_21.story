chapter 21 Professor Wendel's Clay Workshop
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, ShowHelp 6, WaitForPower 7, WaitForClay 8, WaitForCollision 9, ShowEraser 10, HighlightClear 11, BouncePlay 12, BounceBlueprintLevel 13, RevealBlueprintLevel 14, HudHidden 15, HudShown 16, HudOut 17, FrameHidden 18, FrameShown 19, RemoveClay 20, WaitForClayAgain 21, ShowDrawPathAgain 22

== Tutorial Start
  before StoryPlay
  before PauseGame
  before Align id=0
  before HudOut
Professor Wendel: Welcome to my workshop! I'm Professor Wendel, and I build marvellous machines.
Professor Wendel: My red ball and my blue ball are best friends, but they are stuck apart. Let's help them meet!
  after HudShown
Professor Wendel: First, my racing car will give the red ball a push.
  after ShowHelp label="set car launcher"
  after WaitForPower
Professor Wendel: Full power, well done! But look, there is a hole on the way.
Professor Wendel: Draw a bridge of clay inside the dotted outline. Drag your finger or the mouse across the gap.
  after ShowHelp label="draw clay"
  after WaitForClay
Professor Wendel: What a fine clay bridge! Clay is precious, so the less you use, the more stars you earn.
Professor Wendel: Now press the big play button and watch what happens.
  after BouncePlay
  after ShowHelp label="make balls collide"
  after WaitForCollision

== Tutorial Failed Collision Start
  before StoryPlay
  before Align id=0
Professor Wendel: So close! Press stop, change your clay, and try again.
  after ShowDrawPathAgain
  after WaitForClayAgain
  after StoryStop

== Tutorial Clay Not Drawn In Area Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: Oops, that clay is not inside the dotted outline.
Professor Wendel: Tap here to switch to the eraser. Then tap a clay line to take it away.
  after ShowEraser
Professor Wendel: Or press the clear button to take away all of your clay at once.
  after HighlightClear
  after RemoveClay
Professor Wendel: Now draw your bridge inside the outline again.
  after ShowDrawPathAgain
  after WaitForClayAgain
  after StoryCompleted

== Run Out Of Clay Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: Oh dear, the clay pot is empty!
Professor Wendel: Rub out a line with the eraser, or clear it all, to get your clay back.
  after HighlightClear
  after StoryCompleted

== Unlocked Simple Machine Level Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: Look, a special level has opened up! It is full of simple machines.
  after RevealBlueprintLevel
Professor Wendel: Pass it to collect a blueprint part. Two parts make a whole machine plan!
  after BounceBlueprintLevel
  after StoryCompleted

== Completed All Levels Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: You did it! Every level in my workshop is passed.
Professor Wendel: You are a true inventor. Why not go back and try for three stars everywhere?
  after StoryCompleted

== Got Full Stars Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: Three stars! You hardly used any clay at all.
Professor Wendel: That is clever thinking. Keep it up!
  after StoryCompleted

== Visited Character Customise First Time Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: This is my dressing room for balls!
Professor Wendel: Pick a ball, then choose its eyes, its mouth and a fun extra. New looks arrive as you pass levels.
  after StoryCompleted

== Visited Interesting Things First Time Start
  before StoryPlay
  before PauseGame
  before Align id=0
Professor Wendel: These are my blueprints of simple machines, like levers, wheels and ramps.
Professor Wendel: Collect both parts of a blueprint to see how its machine works.
  after StoryCompleted

chapter 12 The Lockdown Maze
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, HideHud 6, ShowHud 7, WaitForExit 8, WaitForFailSafe 9, ShakeMap 10, ShakeClock 11, PointAtWren 12, PointAtMap 13, ClearPointers 14
conditions: GoldPrompt 1, SilverPrompt 2, BronzePrompt 3, AllCompleted 4, IsTouch 5

== Tutorial Start
  before StoryPlay
  before Align id=0
Morvik 101: Beep boop! Welcome to the training maze, explorer. I am Morvik 101, your helper robot.
Morvik 101: The maze is going into lockdown! When the clock runs out, every door slams shut.
  before ShakeClock
Morvik 101: To open the way out, you must switch on every fail-safe lever hidden in the maze.
Morvik 101: Tap a glowing arrow on the floor, or press an arrow key, and Wren will run that way. Find your first fail-safe!
  if IsTouch = 0
  before PointAtWren
  after WaitForFailSafe
Morvik 101: Tap a glowing arrow on the floor, and Wren will run that way. Find your first fail-safe!
  if IsTouch = 1
  before PointAtWren
  after WaitForFailSafe
Morvik 101: Brilliant! You switched on a fail-safe. The exit gate stays shut until all of them are on.
  before ClearPointers
  before PauseGame
Morvik 101: Lost? The map button shows the whole maze. Now find the rest, then run for the gate!
  before PointAtMap
  after ClearPointers
  after ResumeGame
  after StoryCompleted

== Got Gold Medals Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: Whirr! You escaped with time to spare. That is a gold-medal dash!
Morvik 101: My circuits are glowing with pride. Can you do it again even faster?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Bronze Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: You have escaped the Easy maze! Your map-reading is getting sharp.
Morvik 101: The Medium maze is bigger, with more fail-safes to find. Ready for it?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Silver Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: The Medium maze could not hold you! Beep beep hooray!
Morvik 101: Only the Hard maze is left: the biggest vault of all. Do you dare?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Gold Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: You escaped the Hard maze! No lockdown can stop you now.
Morvik 101: You are a true survival expert. I will tell every robot I know!
  after ResumeGame
  after StoryCompleted

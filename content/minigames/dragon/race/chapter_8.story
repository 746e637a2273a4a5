chapter 8 Vessa's Dragon Race
events: Align 0, PractiseLap 2, StoryStop 5, StoryPlay 6, ResumeGame 7, PauseGame 8, StoryEnded 9, ControlsHelp 10, HideBars 11, ShowBars 12, WaitObstacle 13, WaitBoost 14, WaitLap 15, HighlightControls 16, HideBackground 18, ShowBackground 19, BoostHelp 20, ObstacleHelp 21, InsertPlace 22, ShowHud 23
conditions: IsTouch 1, IsDemo 2

== Tutorial Start
  before StoryPlay
  before Align id=0
Vessa: Hello, I'm Vessa! Today you will race the fastest dragons in the sky.
Vessa: Hold the climb button to fly up, and the dive button to fly down.
  if IsTouch = 1
  after HighlightControls
Vessa: Hold the up arrow key to fly up, and the down arrow key to fly down.
  if IsTouch = 0
Vessa: Let's fly a practice lap. Ready? Here comes the countdown!
  after ShowHud
  after StoryStop
  after PractiseLap
  after ControlsHelp
  after WaitObstacle
Vessa: Rocks ahead! Fly over them. Bumping into a rock slows you down.
  before PauseGame
  after ResumeGame value=0
  after StoryStop
  after ObstacleHelp
  after WaitBoost
Vessa: See the golden rings? Fly right through them to zoom ahead!
  before PauseGame
  after ResumeGame value=0
  after StoryStop
  after BoostHelp
  after WaitLap
Vessa: You finished the lap in {num} place. Well flown!
  before InsertPlace
  before PauseGame
  before StoryPlay
Vessa: Now you are ready for a real race. Good luck!
  after ResumeGame value=0
  after StoryEnded

== Hit Obstacle Start
  before PauseGame
  before StoryPlay
  before Align id=0
Vessa: Ouch! Rocks and storm clouds slow you down. Climb or dive around them!
  after ResumeGame value=0.2
  after StoryEnded

== Got Gold Medals Start
  before StoryPlay
  before Align id=0
Vessa: First place and a gold medal! You are the fastest dragon in the sky.
  after StoryEnded

== Finished Demo Race Start
  before StoryPlay
  before Align id=0
Vessa: You came {num}! Dragons love a good race.
  before InsertPlace
Vessa: Come and race with me again soon!
  after StoryEnded

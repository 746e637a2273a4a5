chapter 11 The Star Camp
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, HighlightStar 6, HighlightStarMap 7, MoveToConstellation 8, HideHud 9, ShowHud 10, NameConstellation 11, TutorialDone 12
conditions: GoldPrompt 1, SilverPrompt 2, BronzePrompt 3, AllCompleted 4

== Tutorial Start
  before StoryPlay
  before Align id=0
Morvik 101: Beep boop! Welcome to the star camp, explorer. When the campfire is low, the sky lights up.
Morvik 101: Long ago, people joined the stars into pictures called constellations. Tonight you will find them!
  before MoveToConstellation
  before NameConstellation
Morvik 101: Look at these stars. They make [name]. Let us draw it together!
  after ResumeGame
  after HighlightStar
Morvik 101: Great line! Keep joining its stars, one to the next, until the whole picture glows.
Morvik 101: Drew a line you did not mean? Tap it and it goes away. Stuck? The star map shows every shape to find.
  after HighlightStarMap
Morvik 101: You found it! See how its picture shines over the stars?
Morvik 101: Now I will light up a fresh sky for you. Find every constellation on the star map, fast as you can!
  after TutorialDone
  after StoryCompleted

== Got Gold Medals Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: Whirr! You found every star picture in record time. That is a gold-medal sky!
Morvik 101: Even the owls are impressed. Can you beat your own time?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Bronze Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: You have mapped every Easy sky! Your star eyes are getting sharp.
Morvik 101: On Medium there are more constellations to find, and more stars to hide them. Ready?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Silver Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: Every Medium sky is done! Beep beep hooray!
Morvik 101: Only the Hard skies are left, full of stars from edge to edge. Do you dare?
  after ResumeGame
  after StoryCompleted

== Completed All Levels Gold Start
  before StoryPlay
  before PauseGame
  before Align id=0
Morvik 101: You found every constellation in every sky. You are a true star navigator!
Morvik 101: With skills like yours, you could find your way home on the darkest night.
  after ResumeGame
  after StoryCompleted

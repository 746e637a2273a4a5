chapter 7 Vessa's Hide and Seek
events: Align 0, ShowHiddenItem 1, StoryPlay 2, StoryStop 3, PauseGame 4, ResumeGame 5, StoryEnded 6

== Tutorial Start
  before StoryPlay
  before Align id=0
Vessa: Welcome to my hiding place! Lots of things are hidden here, and I need your sharp eyes.
Vessa: Drag the picture to look around. The list at the bottom shows what to find.
Vessa: Look, here is one! Tap it to find it.
  after StoryStop
  after ShowHiddenItem
Vessa: Well spotted! Some things hide behind doors and leaves, so tap those to peek inside.
Vessa: Stuck? The hint button shows you one, but it adds ten seconds. Tapping everywhere freezes the picture!
  after StoryEnded

== Find The Dragon Start
  before PauseGame
  before StoryPlay
  before Align id=0
Vessa: You found them all! But my friend the dragon is hiding here too.
Vessa: Watch for an eye that opens somewhere in the picture, and tap it before it moves away!
  after ResumeGame value=0.2
  after StoryEnded

== Found The Dragon Start
  before PauseGame
  before StoryPlay
  before Align id=0
Vessa: You found the dragon! Nobody can hide from you.
Vessa: Play again to find everything even faster and win a gold medal.
  after ResumeGame value=0.2
  after StoryEnded

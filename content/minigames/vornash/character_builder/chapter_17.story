chapter 17 The Character Workshop
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, ScrollMenu 6, HighlightMachine 7, SetName 8, SetRemaining 9, HideBars 10, ShowBars 11, ShowDragPrompt 12, ShowDragHelp 13, ShowReviewHelp 14
conditions: CharacterContent 1, IsDemo 2, IsTouch 3

== Select Character Start
  before StoryPlay
  before PauseGame
  before Align id=0
Chief: Welcome to the workshop! Here we build our friends from their pieces.
Delpha Rooke: Slide the cards to see who we can make. Pick one and press Build!
  after ScrollMenu
  after ResumeGame
  after StoryCompleted

== Remember Character Appearance Start
  before StoryPlay
  before PauseGame
  before Align id=0
Delpha Rooke: This is {name}. Look closely and remember every piece!
  if CharacterContent = 0
  before SetName
Delpha Rooke: Here is {name}. Try to remember how each piece looks and where it goes.
  if CharacterContent = 1
  before SetName
Delpha Rooke: Meet {name}! Take a good look: soon you will put a piece back yourself.
  if CharacterContent = 2
  before SetName
Delpha Rooke: When you have it, tap the button below.
  after ShowReviewHelp
  after ResumeGame
  after StoryCompleted

== Making Character Start
  before StoryPlay
  before PauseGame
  before Align id=0
Chief: Now drag the pieces from the sides onto {name}, right where they belong.
  before SetName
  after HighlightMachine
Chief: Turn a piece with the arrow keys if it is tilted.
  if IsDemo = 0
  if IsTouch = 0
Chief: Turn a piece with two fingers if it is tilted.
  if IsDemo = 0
  if IsTouch = 1
Chief: Off you go!
  after ShowDragPrompt
  after ShowDragHelp
  after ResumeGame
  after StoryCompleted

== First Piece Added Start
  before StoryPlay
  before Align id=0
Delpha Rooke: Great! Just {info} to go.
  before SetRemaining
  after StoryCompleted

== First Character Completed Start
  before StoryPlay
  before PauseGame
  before Align id=0
Chief: All done! Now the machine checks how close each piece is.
  after ResumeGame
  after StoryCompleted

== First Character Made Perfect Start
  before StoryPlay
  before Align id=1
Chief: Perfect! You built it exactly right.
  after StoryCompleted

== First Character Made Good Start
  before StoryPlay
  before Align id=1
Chief: Nicely done! A few pieces were a little off. Can you get them perfect next time?
  after StoryCompleted

== First Character Made Bad Start
  before StoryPlay
  before Align id=1
Delpha Rooke: Not quite! Remember where each piece goes and try again.
  after StoryCompleted

== Unlocked All Characters Start
  before StoryPlay
  before PauseGame
  before Align id=0
Chief: Wow, you can build every character now! Can you give them all three stars?
  after ResumeGame
  after StoryCompleted

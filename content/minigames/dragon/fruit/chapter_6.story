chapter 6 Vessa's Fruit Feast
events: Align 0, ShowMatch 1, HighlightHint 2, ShowHint 3, StoryStop 4, StoryPlay 5, PauseGame 6, ResumeGame 7, StoryEnded 8

== Tutorial Start
  before StoryPlay
  before Align id=0
Vessa: Mmm, fruit! Let's squeeze some juice for the feast.
Vessa: Swap two fruit that stand side by side to make a line of three the same. Tap one, then its neighbour, or slide it over.
Vessa: Look, these two make a line. Swap them!
  after StoryStop
  after ShowMatch
Vessa: Splash! Every line pours juice into the bar. Fill it to the top before it runs dry!
Vessa: Stuck? The hint button shows a move, but it costs a little juice.
  before HighlightHint
  after StoryEnded

== Slow Match Making Start
  before PauseGame
  before StoryPlay
  before Align id=0
Vessa: Can you find a line? Here is one for you.
  before ShowHint
Vessa: The juice drains while you look, so keep matching!
  after ResumeGame value=0.2
  after StoryEnded

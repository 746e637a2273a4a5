chapter 20 The Great Bank Chase
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, SetName 6, WaitForGameStart 7, WaitForFirstHill 8, FrameHidden 9, FrameShown 10, HudHidden 11, HudShown 12, ShowCollect 13, HideCollect 14, LiftMessages 15, DropMessages 16
conditions: IsTouch 1

== Tutorial Start
  before StoryPlay
  before PauseGame
  before Align id=2
Chief: Alarm at the bank! Dr. Gribble is on his way to rob it, and he wants every last coin!
Delpha Rooke: Then we race him there! Our buggy drives all by itself.
  after WaitForGameStart
Delpha Rooke: Here comes the first hill. Going downhill is where we win time!
Delpha Rooke: Hold the drop button as you roll down a slope to zobo-dive and zoom ahead!
  if IsTouch = 1
Delpha Rooke: Hold the spacebar as you roll down a slope to zobo-dive and zoom ahead!
  if IsTouch = 0
  after WaitForFirstHill
  before FrameShown
Delpha Rooke: Great dive! Now grab the lightning bolts. Sixty of them fill your power bar.
  before ShowCollect
Chief: A full power bar stops Dr. Gribble in his tracks for a while. Go, go, go!
  after HideCollect
  after ResumeGame
  after StoryCompleted

== Zobo Pow Filled Start
  before StoryPlay
  before PauseGame
  before Align id=3
Dr. Gribble: What? My feet are stuck! That power bar of yours is not fair!
Delpha Rooke: Ha! That will hold him up. Keep driving!
  after ResumeGame
  after StoryCompleted

== Dr Gribble Robbing Bank Start
  before StoryPlay
  before Align id=3
Dr. Gribble: Drat! You caught me with my hands in the cash!
Chief: You saved some of the money. Next time, dive down the hills to get here even sooner!
  after StoryCompleted

== Dr Gribble Robbed Bank Start
  before StoryPlay
  before Align id=3
Dr. Gribble: Too slow! I have every last coin. Ha ha ha!
Delpha Rooke: Don't worry. Dive down the hills and grab the bolts, and we will beat him next time.
  after StoryCompleted

== Dr Gribble Robbery Prevented Start
  before StoryPlay
  before Align id=3
Dr. Gribble: You got here first? Oh, bother! Not one coin for me!
Chief: Well done! The bank is safe, and every coin is still in it.
  after StoryCompleted

== Completed All Levels Start
  before StoryPlay
  before Align id=2
Chief: Every bank in town is safe, thanks to you!
Delpha Rooke: Dr. Gribble has run out of banks to rob. What a chase!
  after StoryCompleted

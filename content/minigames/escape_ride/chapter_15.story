chapter 15 Escape from Quelmont
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, WaitForGameStarted 9, ShowVorpuffHere 10, WaitForVorpuffRemoved 11, HideHud 12, ShowHud 13, WaitForJump 14, WaitForLaser 15, HighlightAcceleration 16, HighlightSpin 17, ShowLaserHere 18, AccelerationKeys 19, SpinKeys 20, HighlightTapVorpuff 21, FrameHidden 22, FrameShown 23, BarsHidden 24
conditions: IsTouch 1

== Tutorial Start
  before StoryPlay
  before PauseGame
  before HideHud
  before Align id=0
Mr. Tarvish: Well done, Agent! You found Mr. Brellock's secret plans. Now get out of Quelmont Factory, fast!
Mr. Brellock: Ho ho! Nobody escapes from my factory. My lasers and my Vorpuffs will stop you!
Dr. Quincel: Don't listen to him. I built this motorbike myself, and it is super fast. Let's ride!
  after ShowHud
  after ResumeGame
  after WaitForGameStarted
Dr. Quincel: You're on your own now! Hold the UP arrow key to speed up. Hold the DOWN arrow key to slow down.
  if IsTouch = 0
  before PauseGame
  after ResumeGame
  after AccelerationKeys
  after WaitForJump
Dr. Quincel: You're on your own now! Hold the UP button at the bottom right to speed up. Hold the DOWN button next to it to slow down.
  if IsTouch = 1
  before PauseGame
  after ResumeGame
  after HighlightAcceleration
  after WaitForJump
Dr. Quincel: A ramp! Up in the air, press the LEFT arrow key to flip backwards and the RIGHT arrow key to flip forwards.
  if IsTouch = 0
  before PauseGame
  after ResumeGame
  after SpinKeys
  after WaitForLaser
Dr. Quincel: A ramp! Up in the air, hold the LEFT button at the bottom left to flip backwards and the RIGHT button to flip forwards.
  if IsTouch = 1
  before PauseGame
  after ResumeGame
  after HighlightSpin
  after WaitForLaser
Mr. Brellock: Zap! My laser robots drop out of the ceiling and aim right at you!
  before PauseGame
  before ShowLaserHere
Dr. Quincel: They are slow to aim. Keep riding and the beam will miss you!
Mr. Tarvish: Look out for Vorpuffs too! They jump onto your bike and nibble it.
  before ShowVorpuffHere
Mr. Tarvish: If a Vorpuff lands on your bike, press SPACE to knock it off!
  if IsTouch = 0
  after ResumeGame
  after HighlightTapVorpuff
  after WaitForVorpuffRemoved
Mr. Tarvish: If a Vorpuff lands on your bike, tap the Vorpuff sign to knock it off!
  if IsTouch = 1
  after ResumeGame
  after HighlightTapVorpuff
  after WaitForVorpuffRemoved
Dr. Quincel: Bye bye, Vorpuff! You are a natural, Agent.
  before PauseGame
Mr. Tarvish: Now ride through the exit door and out of the factory. Go, go, go!
  after ResumeGame
  after StoryCompleted

== First Time Crashed Start
  before StoryPlay
  before PauseGame
  before Align id=0
Dr. Quincel: Ouch! Don't worry, Agent. I'm sending you a brand new motorbike.
Mr. Tarvish: You start again at the last flag you passed. Tap the screen to get going sooner!
  if IsTouch = 1
Mr. Tarvish: You start again at the last flag you passed. Press any key to get going sooner!
  if IsTouch = 0
  after ResumeGame
  after StoryCompleted

== Systems Offline Start
  before StoryPlay
  before PauseGame
  before Align id=1
Dr. Quincel: Three crashes in a row? Let me help. I have switched off the factory's computers!
Dr. Quincel: The clock, the lasers and the saws stop until you reach the next flag.
Mr. Brellock: Hey! Who turned off my machines?
  after ResumeGame
  after StoryCompleted

== Level Complete Start
  before StoryPlay
  before Align id=0
Mr. Tarvish: Great escape, Agent! You made it through the exit door.
Dr. Quincel: Do more wheelies, big jumps and flips next time, and you will earn more stars!
  after StoryCompleted

== Got Full Stars Start
  before StoryPlay
  before Align id=0
Dr. Quincel: Three stars! That was the best riding I have ever seen!
Mr. Brellock: Grr! How does that rider do all those flips?
  after StoryCompleted

== Beat Level Score Record Start
  before StoryPlay
  before Align id=0
Mr. Tarvish: A new best score! You beat your own record, Agent.
  after StoryCompleted

== Completed All Levels Start
  before StoryPlay
  before Align id=0
Mr. Tarvish: You escaped from every part of Quelmont Factory. Amazing!
Mr. Brellock: My lasers, my saws, my Vorpuffs... and you got past them all!
Dr. Quincel: Time for a rest, Agent. You really earned it!
  after StoryCompleted

== First Lift Start
  before StoryPlay
  before PauseGame
  before Align id=0
Dr. Quincel: A lift! Stop at the edge and wait until the lift comes over to you.
Dr. Quincel: Ride on, let it carry you across, and ride off at the other side.
  after ResumeGame
  after StoryCompleted

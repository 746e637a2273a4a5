chapter 13 The Fire Rescue
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, HideHud 6, ShowHud 7, WaitForMoveToPosition 8, WaitForExtinguisherCollected 9, WaitForFiresPutOut 10, WaitForBombCollected 11, WaitForMoveToExit 12, FrameHidden 13, FrameShown 14, BarsHidden 15, BarsShown 16, HighlightHealth 17, HighlightExtinguisher 18, ShowBombs 19, WaitForAllBombsCollected 20, HideHighlights 21, ShowMoveArea 22, ShowExtinguisherArea 23, WaitForAlarmRing 24
conditions: GoldPrompt 1, SilverPrompt 2, BronzePrompt 3, AllCompleted 4

== Tutorial Start
  before Align id=0
Morvik 101: Beep boop! Welcome to fire school, rescuer. I am Morvik 101, your helper robot.
Morvik 101: First, let us walk. Go and stand on the glowing ring.
  before ShowMoveArea
  after WaitForMoveToPosition
Morvik 101: Well done! To fight fires you need an extinguisher. Here is the cabinet.
  before ShowExtinguisherArea
  after WaitForExtinguisherCollected
Morvik 101: Got it! The blue bar above you shows the foam left in it.
  before HighlightExtinguisher
Morvik 101: Listen! When the bell rings, fire breaks out on the floor.
  after HideHighlights
  after WaitForAlarmRing
Morvik 101: Fire! Walk close to it and keep still: the foam puts it out.
  after WaitForFiresPutOut
Morvik 101: The fire is out! The red bar is your health. Smoke and flames hurt, so keep away from them.
  before HighlightHealth
Morvik 101: Barrels must never burn, or they go bang! Carry each one to the bin of its colour.
  after HideHighlights
  after ShowBombs
  after WaitForBombCollected
Morvik 101: One safe! Now put the other barrel in the bin too.
  after WaitForAllBombsCollected
Morvik 101: Every barrel is safe and every fire is out, so the door is open. Walk out!
  after WaitForMoveToExit
Morvik 101: You did it! You are ready for your first room. Off you go!
  after StoryCompleted

== Got Gold Medals Start
Morvik 101: Whirr! A gold medal! You saved that room faster than any robot could.
Morvik 101: My circuits are glowing with pride. Can you win gold in every room?

== Completed All Levels Bronze Start
Morvik 101: You saved every room on Easy! The fire crew is proud of you.
Morvik 101: On Medium the fire spreads faster and burns harder. Ready to try?

== Completed All Levels Silver Start
Morvik 101: Every room saved on Medium! Beep beep hooray!
Morvik 101: Only Hard is left, where the fire never waits. Do you dare?

== Completed All Levels Gold Start
Morvik 101: You saved every room on Hard! No fire can beat you now.
Morvik 101: You are a true fire rescue hero. I will tell every robot I know!

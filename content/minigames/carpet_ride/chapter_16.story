chapter 16 The Magic Carpet Ride
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, HideHud 6, ShowHud 7, HighlightWish 8, TouchControlsMessage 9, ShowScore 10, MoveToTargetMessage 11, ShowGems1 12, ShowGems2 13, WaitForGems1 14, WaitForGems2 15, CameraToSpawner 16, WaitForTarget 17, CameraToTarget 18, CameraFollowRider 19, FrameHidden 20, FrameShown 21, BarsHidden 22, WakeSpawners 23, WaitForSpawnerFire 24, CollectGemsMessage 25, ShowComboScore 26, RiderHudHidden 27, RiderHudShown 28, WaitForWish 29, WishRingHidden 30, WishRingShown 31, WishLocked 32, WishUnlocked 33
conditions: IsTouch 1

== Tutorial Start
  before StoryPlay
  before PauseGame
  before Align id=1
  before WishLocked
  before WishRingHidden
Maelis: Hello there! I'm Maelis, and this is my flying carpet. Welcome to Sundhar's cave!
Maelis: The cave is full of fruit gems, but first, let's learn to fly. Can you reach the glowing ring?
  after CameraToTarget
  after MoveToTargetMessage
  after WaitForTarget
Maelis: You're a natural! Now look, fruit gems! Fly through them to collect them.
  before PauseGame
  before ShowGems1
  after ResumeGame
  after CollectGemsMessage
  after WaitForGems1
Maelis: Yummy! Every gem adds to your score. Take gems one after another, and your combo and streak grow.
  before PauseGame
  before ShowScore
  before ShowComboScore
  after ResumeGame
  after ShowGems2
  after CollectGemsMessage
  after WaitForGems2
Maelis: Oh no, a cave nasty! It spits glowing balls. Bumping into it, its balls or the rock costs you time.
  before PauseGame
  before CameraToSpawner
  after CameraFollowRider
  after ResumeGame
  after WakeSpawners
  after WaitForSpawnerFire
Maelis: When things get tricky, make a wish! Hold it down, and the whole cave slows right down.
  before PauseGame
  before WishUnlocked
  before WishRingShown
  after ResumeGame
  after HighlightWish
  after WaitForWish
Maelis: Wonderful! A wish fills up again after a few seconds. Now fly through the last gem, and off we go!
  after StoryCompleted

== First Time Crashed Start
  before StoryPlay
  before PauseGame
  before Align id=0
Maelis: Ouch! A bump costs five seconds, and your combo and streak start again.
Maelis: For a moment after a bump you sparkle, and nothing can hurt you. Fly on!
  after ResumeGame
  after StoryCompleted

== Level Complete Start
  before StoryPlay
  before Align id=0
Maelis: Hooray, you passed the level! The next cave is open for you now.
  after StoryCompleted

== Got Full Stars Start
  before StoryPlay
  before Align id=0
Maelis: Three stars! What a wonderful flyer you are.
  after StoryCompleted

== Beat Level Time Record Start
  before StoryPlay
  before Align id=0
Maelis: That's your best score ever in this cave. Well done!
  after StoryCompleted

== Completed All Levels Start
  before StoryPlay
  before Align id=0
Maelis: You have flown through every cave! Sundhar's fruit gems are safe with you.
Maelis: Can you earn three stars in every single one?
  after StoryCompleted

chapter 9 Vessa's Sleeping Darts
events: Align 0, ShowRing 1, WaitRing 2, WaitHit 3, StoryPlay 4, StoryStop 5, ResumeGame 6, PauseGame 7, StoryEnded 8
conditions: BullsEyeHit 1

== Tutorial Start
  before StoryPlay
  before Align id=0
Vessa: Hello, I'm Vessa! My blowpipe shoots sleeping darts, and today we are aiming at wooden targets.
Vessa: Press anywhere, pull back away from the target and let go. The farther you pull, the harder I blow!
Vessa: The dots show where the dart will fly. Try to hit the target now!
  after StoryStop
  after WaitHit
Vessa: Right in the middle! That is a bullseye, the best shot of all.
  if BullsEyeHit = 1
Vessa: A hit! The nearer the middle, the more points. A dart right in the middle is a bullseye.
  if BullsEyeHit = 0
Vessa: Every shot you don't need earns bonus points. Let's play for real now!
  after StoryEnded

== Hit Bullseye Start
  before PauseGame
  before StoryPlay
  before Align id=0
Vessa: Bullseye! That target is done, and every shot you had left is a bonus.
  after ResumeGame value=0.2
  after StoryEnded

== Bonus Score Ring Start
  before StoryPlay
  before Align id=0
  before ShowRing
Vessa: Look, a ring of fire! A dart that flies through it turns into a fire dart.
Vessa: A fire dart is worth double points. Aim through the ring!
  after StoryStop
  after WaitRing
Vessa: Whoosh! Now hit the target with your fire dart.
  after StoryEnded

== Got Gold Medals Start
  before StoryPlay
  before Align id=0
Vessa: A gold medal! You are the sharpest shot in the whole meadow.
  after StoryEnded

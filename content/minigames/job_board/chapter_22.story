chapter 22 Babysitter Heroes
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, WaitForJobReady 6, PromptHolvers 7, PromptTapJob 8, WaitForJobCompleted 9, WaitForCash 10, WaitForNextJob 11, PointAtMarbletons 12, PromptMarbletons 13, WaitForMarbletonsJob 14, FamilyName 17, ShowJobsBook 18, FrameHidden 19, FrameShown 20, BarsHidden 21, ShowSitters 22, AddNextJob 23, PromptTapSlot 24, PointAtDelavins 26, PromptDelavins 27, FadeOut 29, FadeIn 30, FadedOut 31, WaitForExpiringJob 32, WaitForJobProgress 33, WaitForKidKitJob 34, SpeedUpNextJob 35, JobToStory 36, JobToSlot 37, SelectLastJob 38, PointAtQuantrells 39, HighlightTavina 40, PromptQuantrells 41, WaitForPromptedJob 42, JobsPause 44, JobsResume 45, JobLocked 46, JobUnlocked 47, ShowHelp 48, HideHelp 49, JobToBook 50
conditions: JobStatus 1

== Tutorial Start
  before StoryPlay
  before PauseGame
  before Align id=0
Jovette Arndell: Hello there! I'm Jovette, and welcome to the Babysitter Heroes club!
Tavina Merlowe: And I'm Tavina! Families all over Wendlow call us when they need someone to look after their little ones.
Jovette Arndell: This is our job board. Families call in on the left, and we sitters wait on the right.
  after ShowJobsBook
Jovette Arndell: Listen, the phone is ringing already! Let's see who is calling.
  after ResumeGame
  after SpeedUpNextJob
  after AddNextJob
  after PromptTapSlot
  after WaitForJobReady
Jovette Arndell: It's the [name] family! They need a sitter for their little boy.
  before FamilyName
Jovette Arndell: Drag me onto their job card, and I'll be right over.
  after PromptHolvers
  after WaitForJobProgress
Jovette Arndell: Off I go! The ring fills up while I babysit.
Jovette Arndell: You can help me finish faster. Keep tapping the job card!
  after PromptTapJob
  after WaitForJobCompleted
Tavina Merlowe: Well done! The family paid us, and the coins went up to our cash at the top.
Tavina Merlowe: Some families ask for me too. Here I am!
  before ShowSitters
  before HighlightTavina
Tavina Merlowe: Another family is calling. Let's get ready.
  after AddNextJob
  after WaitForNextJob
Tavina Merlowe: The Quantrells' card has two empty circles: they need both of us. Drag Jovette and me onto their job.
  after PromptQuantrells
  after WaitForJobProgress
Jovette Arndell: Perfect teamwork! Tap the job to finish it faster.
  after WaitForJobCompleted
Tavina Merlowe: You're a natural! Send the right sitter to each family and you'll earn lots of cash and stars.
Jovette Arndell: Let's go and babysit for real!
  after StoryCompleted

== Sitter Not Available Start
  before StoryPlay
  before PauseGame
  before Align id=0
Tavina Merlowe: The Marbletons always ask for Perelle Jo, but she is busy right now.
Tavina Merlowe: You can wait for her to finish, or send another sitter. Only the one they asked for brings the bonus!
  after ResumeGame

== New Family Kid Kits Start
  before StoryPlay
  before PauseGame
  before Align id=0
Jovette Arndell: A new family! The Delavins children love painting and playing outside.
Jovette Arndell: They want a sitter and some kid kits too. Here are our kid kits!
  after ResumeGame
  after PromptDelavins
  after WaitForKidKitJob
Tavina Merlowe: Wonderful! Kid kits make every job more fun. Watch what each family likes.
  after StoryCompleted

== Job Expiring Start
  before StoryPlay
  before PauseGame
  before Align id=0
Tavina Merlowe: Oh no, a family has waited a long time! Their job card is flashing.
Tavina Merlowe: Quick, drag a sitter onto the flashing job before they give up!
  if JobStatus = 0
Tavina Merlowe: Quick, drag a sitter and a kid kit onto the flashing job before they give up!
  if JobStatus = 1
Tavina Merlowe: Everybody is busy! Tap the running jobs to finish them faster, so a sitter is free in time.
  if JobStatus = 2
Tavina Merlowe: Go, go, go!
  after ResumeGame
  after WaitForExpiringJob
Jovette Arndell: They couldn't wait any longer. Next time, send a sitter a little sooner!
  after StoryCompleted

== Completed All Levels Start
  before StoryPlay
  before PauseGame
  before Align id=0
Jovette Arndell: You've finished every day on the job board! Every family in Wendlow knows your name.
Tavina Merlowe: You're a true Babysitter Hero! Play any day again to earn even more stars.
  after ResumeGame

== Got Full Stars Start
  before StoryPlay
  before PauseGame
  before Align id=0
Tavina Merlowe: Three stars! Every family was happy today.
Jovette Arndell: That's what we call a perfect day of babysitting!
  after ResumeGame

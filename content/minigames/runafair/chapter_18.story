chapter 18 Tamsen's Book Fair
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, WaitForCustomer 6, MarkCounter 7, MarkStand 9, WaitForNextBook 10, FetchAnotherBook 11, MarkTill 12, MarkDash 14, MarkAction 15, WaitForTouchMove 16, PlayLevel 17, StartTutorial 18
conditions: GoldToEarn 1, SilverToEarn 2, BronzeToEarn 3, CustomerHadBooks 5, TouchControls 6

== Tutorial Start
  before StoryPlay
  before Align id=1
  before StartTutorial
Tamsen: Welcome to the book fair! I'm Tamsen, and today you are helping me run my bookshop.
  format 2
Tamsen: Drag your finger across the shop floor to walk. Give it a try!
  if TouchControls = 1
  format 2
  after WaitForTouchMove
Tamsen: Walk with the arrow keys or W, A, S and D. Space is your action key.
  if TouchControls = 0
  format 2
Tamsen: The doors are opening. Here comes our very first customer!
  before Align id=0
  format 1
  after WaitForCustomer
Tamsen: Our customer would like two Vornash books, but the Vornash case is empty. Let's order one at the counter.
  format 1
  after MarkCounter
Tamsen: Here it is! Now put the book into the Vornash case, so that our customer can find it.
  format 1
  after MarkStand
Tamsen: One book is not enough. Let's fetch another one!
  format 1
  after WaitForNextBook value=0.5
  after FetchAnotherBook
Tamsen: Our customer has both books and is waiting at the till. Let's go and serve!
  before Align id=1
  format 2
  after MarkTill
Tamsen: A high five, and a happy customer! That is how we run the fair.
  format 2
Tamsen: Now the shop opens for real. Serve as many customers as you can before the clock runs out!
  format 2
  after PlayLevel
  after StoryCompleted

== First Customer Frustrated Start
  before StoryPlay
  before PauseGame
  before Align id=1
Tamsen: Oh dear, that customer has waited a long time and is getting cross.
  format 3
Tamsen: Fill the cases and serve them at the till before they lose their patience!
  format 3
  after ResumeGame
  after StoryCompleted

== First Customer Gets Angry Start
  before StoryPlay
  before PauseGame
  before Align id=1
Tamsen: Oh no! That customer waited too long, threw the books on the floor and stomped out.
  format 3
Tamsen: Keep your customers happy and serve them quickly, and they will leave with a smile.
  format 3
  after ResumeGame
  after StoryCompleted

== Earned First Bronze Medal Start
  before StoryPlay
  before Align id=1
Tamsen: A bronze medal! The easy shop is in good hands with you.
  format 3
Tamsen: The medium shop is busier. Serve enough customers there for a silver medal!
  format 3
  if SilverToEarn = 1
Tamsen: The hard shop is the busiest of all, and it holds the gold medal.
  format 3
  if GoldToEarn = 1
  after StoryCompleted

== Earned First Silver Medal Start
  before StoryPlay
  before Align id=1
Tamsen: A silver medal! You kept the whole shop running.
  format 3
Tamsen: Are you ready for the hard shop? Its customers come quicker than ever, and the gold medal waits there.
  format 3
  if GoldToEarn = 1
Tamsen: Have you earned the bronze medal in the easy shop yet?
  format 3
  if BronzeToEarn = 1
  after StoryCompleted

== Earned First Gold Medal Start
  before StoryPlay
  before Align id=1
Tamsen: A gold medal! You are the best bookseller the fair has ever had.
  format 3
Tamsen: There is still a silver medal waiting for you in the medium shop.
  format 3
  if SilverToEarn = 1
Tamsen: And the easy shop still has a bronze medal for you.
  format 3
  if BronzeToEarn = 1
Tamsen: Thank you for helping me run the fair!
  format 3
  after StoryCompleted

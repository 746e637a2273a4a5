chapter 13 The Fire Rescue
events: Align 0, StoryPlay 1, StoryStop 2, StoryCompleted 3, PauseGame 4, ResumeGame 5, HideHud 6, ShowHud 7, WaitForMoveToPosition 8, WaitForExtinguisherCollected 9, WaitForFiresPutOut 10, WaitForBombCollected 11, WaitForMoveToExit 12, FrameHidden 13, FrameShown 14, BarsHidden 15, BarsShown 16, HighlightHealth 17, HighlightExtinguisher 18, ShowBombs 19, WaitForAllBombsCollected 20, HideHighlights 21, ShowMoveArea 22, ShowExtinguisherArea 23, WaitForAlarmRing 24
conditions: GoldPrompt 1, SilverPrompt 2, BronzePrompt 3, AllCompleted 4

== Tutorial Start
Morvik 101: Beep boop! Welcome to fire school, rescuer. I am Morvik 101, your helper robot.
Morvik 101: In every room, fires break out on the floor, and the barrels must not burn or they go bang!
Morvik 101: Carry each barrel to the bin of its colour. Stand by the red cabinet to get an extinguisher, and walk close to a fire to spray it.
Morvik 101: With every barrel safe and every fire out, the doors open. Walk out and the room is saved!
Morvik 101: Keep away from the flames: they hurt. Now off you go to your first room!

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

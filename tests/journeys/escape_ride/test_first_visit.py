"""A first visit to the escape ride: whatever level is picked, the tutorial track plays with its
story, which waits at its three marked spots and for a Vorpuff knocked off, and level 1 follows.
With keys the story names the arrow keys and Space; on a touch screen it lights up the buttons it
speaks of and points into the Vorpuff prompt, which a tap works."""

from lumtree import island, minigames, start

from escape_ride import ride

BIKE = "Dudu.Gorvane.EscapeQuelmont.Motorbike"
VORPUFF = "Dudu.Gorvane.EscapeQuelmont.Vorpuff"
# Where along the track the story's spots stand: the loading bay is 24 long, and the tutorial's
# spots stand 4, 24 and 50 into it.
SPOTS = {"trackEntered": 28, "tutorialJump": 48, "tutorialLasers": 74}


def shown_lines(player):
    """The story's line on screen, and the tutorial's captions."""
    return [text["text"] for text in player.ask("look")["texts"] if len(text["text"]) > 30]


def read_while_talking(player, heard, touch=False):
    """Presses Space, or taps, through the story's lines while it shows them, keeping what it
    said."""
    for _ in range(60):
        if not minigames.story_talks(player):
            return
        for line in shown_lines(player):
            if line not in heard:
                heard.append(line)
        if touch:
            player.tap("story/Canvas/Background")
        else:
            player.key("Space")
        player.wait(0.3)
    player.fail("the story did not stop talking")


def countdown_shows(player):
    return any("Start Countdown" in text.path for text in player.look().readable)


def throttle(player, down, touch=False):
    """Holds or lets go of the Up key, or of the Go button with a finger of its own."""
    if not touch:
        player.ask("key", "Up", "down" if down else "up")
    elif down:
        player.press("Go", finger=1)
    else:
        player.release(finger=1)


def ride_until_the_story_talks(player, limit=40, touch=False):
    """Rides on with the throttle held; the bike's place when the story speaks again."""
    throttle(player, True, touch)
    waited = 0
    while waited < limit and not minigames.story_talks(player):
        player.wait(0.1)
        waited += 0.1
    throttle(player, False, touch)
    assert minigames.story_talks(player), "the story never spoke again"
    return ride.along(player)


def test_a_first_visit_rides_the_tutorial_with_its_story_and_then_level_one(stage):
    player = island.guest(stage)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    player.wait_for_text("Pick a level")
    player.tap("Back", under="Level Menu")
    for difficulty in ("Easy", "Medium", "Hard"):
        player.wait_for(difficulty)
    player.check_layout()
    player.tap("Medium", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    player.wait_for_text("Pick a level")
    player.tap("1", under="Level Menu")
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)
    player.tap("Agent Vello")
    player.tap("Ride!")

    # The tutorial's track, whatever was picked, and its story before the gate.
    player.wait_until(lambda: player.get(ride.GAME, "levelData")["isTutorial"], "the tutorial")
    player.wait_until(lambda: minigames.story_talks(player), "the story", 30)
    player.check_layout()
    # The countdown waits unseen while the story talks, where it stood frozen at 3 behind it, and
    # counts on once the story is read.
    assert not countdown_shows(player), "the countdown stands behind the story"
    heard = []
    read_while_talking(player, heard)
    assert any("Quelmont Factory" in line for line in heard), heard
    player.wait_until(lambda: countdown_shows(player), "the countdown after the story", 5)
    assert player.get(minigames.STORY, "lockCount") > 0, "it waits for the rider"

    # No ride is under way while the tutorial teaches: the pause screen shows its restart and its
    # levels switched off, and a tap on them leaves it open.
    player.tap("Hud/HUD/Play/Options")
    player.wait_for_text("Paused")
    for button in ("Restart", "Levels"):
        assert minigames.looks_off(player, f"Options Menu/Panel/Body/Buttons/{button}"), button
        player.tap(button, under="Options Menu")
        player.wait(1)
        assert player.sees("Paused") and player.get(ride.GAME, "levelData")["isTutorial"]
    player.tap("Keep playing")
    player.wait_for_no_text("Paused")

    # Each marked spot: the story speaks as the rider reaches it and not before.
    for spot, x in SPOTS.items():
        reached = ride_until_the_story_talks(player)
        assert abs(reached - x) < 3, f"the story spoke at {reached}, not at {spot}"
        player.check_layout()
        read_while_talking(player, heard)
        if spot == "tutorialJump":
            player.key("Left", hold=0.2)
    assert any("UP arrow key" in line for line in heard), heard
    assert any("LEFT arrow key" in line for line in heard), heard
    assert any("laser" in line.lower() for line in heard), heard
    assert any("press SPACE to knock it off" in line for line in heard), heard

    # The Vorpuff in the dip clings on; Space knocks it off, and the story speaks a second later.
    player.ask("key", "Up", "down")
    player.wait_until(lambda: (player.get(BIKE, "attachedVorpuffsCount") or 0) > 0,
                      "a Vorpuff on the bike", 20)
    assert not minigames.story_talks(player)
    player.ask("key", "Up", "up")
    # Its prompt takes turns with the call to hurry, each whole on its panel.
    for call in ("HIT SPACE TO SHAKE THEM OFF!", "QUICK, BEFORE THEY BREAK THE BIKE!"):
        player.wait_for_text(call, timeout=6)
        player.check_layout()
    for _ in range(40):
        if not player.get(VORPUFF, "isAlive"):
            break
        player.key("Space")
        player.wait(0.1)
    knocked = player.clock
    player.wait_until(lambda: minigames.story_talks(player), "the story after the Vorpuff", 5)
    assert player.clock - knocked >= 0.8, "the story waits a second after the knock"
    read_while_talking(player, heard)
    assert any("Bye bye, Vorpuff" in line for line in heard), heard
    assert any("exit door" in line for line in heard), heard
    player.wait_until(lambda: not minigames.is_story_playing(player), "the story's end")

    # Through the exit door, and three seconds later level 1 loads.
    player.ask("key", "Up", "down")
    player.wait_until(lambda: ride.session(player)["isCompleted"], "the tutorial's exit", 30)
    player.ask("key", "Up", "up")
    done = player.clock
    player.wait_until(lambda: player.get(ride.GAME, "levelData")["id"] == 0, "level 1", 10)
    assert 2.8 <= player.clock - done <= 3.8
    player.wait_for_text("TO START", timeout=30)
    player.check_layout()


def test_on_a_touch_screen_the_tutorial_lights_up_the_buttons_and_a_tap_knocks_the_vorpuff_off(stage):
    player = start.guest_on_island(stage, platform="android")
    ride.open_from_launcher(player)
    ride.through_menus(player, level=1, rider="Mr Torvin")
    player.wait_until(lambda: minigames.story_talks(player), "the story", 30)
    heard = []
    read_while_talking(player, heard, touch=True)

    # At the first spot the Go and Brake buttons name themselves, until the throttle is used.
    ride_until_the_story_talks(player, touch=True)
    read_while_talking(player, heard, touch=True)
    assert any("UP button at the bottom right" in line for line in heard), heard
    player.wait_for_text("Hold to ride!")
    player.wait_for_text("Hold to brake!")
    player.check_layout()
    for _ in range(2):
        ride_until_the_story_talks(player, touch=True)
        read_while_talking(player, heard, touch=True)
    assert any("hold the LEFT button" in line for line in heard), heard
    assert any("tap the Vorpuff sign" in line for line in heard), heard

    # Riding on, with a finger on Go, as the story asks under the laser robots, while another
    # taps the Vorpuff off.
    throttle(player, True, touch=True)
    player.wait_until(lambda: (player.get(BIKE, "attachedVorpuffsCount") or 0) > 0,
                      "a Vorpuff on the bike", 20)
    player.wait_for("TAP HERE TO SHAKE THEM OFF!")
    player.wait_until(lambda: player.objects("Tutorial Pointer"), "the arrow at the prompt", 2)
    # The finger over the Vorpuff keeps clear of the lean buttons' captions on a square screen.
    player.check_layout_at_every_size()
    for _ in range(20):
        if not player.get(VORPUFF, "isAlive"):
            break
        player.tap("TAP HERE TO SHAKE THEM OFF!")
    throttle(player, False, touch=True)
    assert not player.get(VORPUFF, "isAlive"), "the taps knocked it off"
    player.wait_until(lambda: minigames.story_talks(player), "the story after the Vorpuff", 5)
    read_while_talking(player, heard, touch=True)
    assert any("Bye bye, Vorpuff" in line for line in heard), heard
    player.wait_until(lambda: not player.objects("Tutorial Pointer"), "the arrow to go", 3)

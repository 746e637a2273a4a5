"""The laser-room game from the hub: the training, the challenges in stars, a daily mission's clue,
and a run that loses its lives, pauses, restarts and quits."""

from lumtree import minigames
from missions import codebreak, hub, laser

MANAGER = "Dudu.MissionLaser.MissionLaserGameManager"


def session(player):
    return player.get(MANAGER, "sessionData")


def see_after_any_story(player, text):
    """Reads a story that may come first, once, and then sees the text."""
    player.wait_until(lambda: player.sees(text) or minigames.is_story_playing(player), text, 60)
    if not player.sees(text):
        hub.read_until(player, text)


def play_challenge(player, number):
    player.tap(f"Level {number}", under="Laser Room")
    player.wait_for_text("ALL ROOMS")
    player.tap("Got it!")
    laser.play_level(player, 1, number - 1)
    see_after_any_story(player, "3 Stars")
    player.tap("Next")
    player.wait_for_text("Today's Mission")


def test_the_training_steps_the_droid_to_the_terminal(stage):
    player = hub.reach_the_training(stage)
    player.tap("Laser Room")
    player.wait_for_text("Use arrow keys, up, down, left and right to move in that direction")
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    hub.read_until(player, "Wait while a beam is on")
    minigames.read_story(player, until=lambda: not player.sees("Mr. Quellan"))
    laser.play_level(player, 0, 0)
    hub.read_until(player, "The droid got the files through safely.")
    minigames.read_story(player, until=lambda: player.sees("Agent Training"))
    player.wait_for_text("1/3")


def test_the_training_is_played_by_swipes_on_a_touch_screen(stage):
    player = hub.reach_the_training(stage, platform="android")
    player.tap("Laser Room")
    player.wait_for_text("Swipe in any direction to move forwards, backwards, left, or right")
    player.tap("Screens/Instructions/Panel/Close")
    hub.read_until(player, "Wait while a beam is on")
    minigames.read_story(player, until=lambda: not player.sees("Mr. Quellan"))
    laser.play_level(player, 0, 0, swipe=True)
    hub.read_until(player, "The droid got the files through safely.")


def test_every_challenge_is_won_in_stars_and_opens_the_next(stage):
    player = hub.reach_the_clue_hunt(stage)
    play_challenge(player, 1)
    assert player.control("Level 2", under="Laser Room").enabled
    play_challenge(player, 2)
    play_challenge(player, 3)


def test_the_lives_and_rooms_read_as_labels_with_their_numbers(stage):
    """Each counter of the bar is a label and its number, two texts: at every size the number
    stands a space after its label, "Lives 3" as the other games' counters read, never a wide
    gap apart."""
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Level 1", under="Laser Room")
    player.tap("Got it!")
    laser.wait_for_control(player)
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        view = player.look()
        for counter in ("Lives", "Rooms"):
            label = next(text for text in view.texts if text.is_under(f"{counter}/Label"))
            number = next(text for text in view.texts if text.is_under(f"{counter}/Value"))
            gap = number.rect[0] - (label.rect[0] + label.rect[2])
            assert 1 <= gap <= number.rect[3] / 2, (
                f"{label.text!r} and {number.text!r} stand {gap:.0f} px apart at {size}")
    player.check_layout()


def reach_the_laser_mission(stage):
    """Wins the first day's code-breaking mission; the next day's is the laser game's."""
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Play", under="Available")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    codebreak.solve(player)
    hub.read_until(player, "New clue found!")
    player.tap("OK")
    player.wait_for_text("1/39")
    player.quit()
    stage.skip(days=1)
    player.start()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)
    player.tap("Play", under="Available")
    hub.read_until(player, "CLUE #2")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    return player


def test_todays_laser_mission_lost_stays_open(stage):
    player = reach_the_laser_mission(stage)
    laser.wait_for_control(player)
    player.wait_until(lambda: session(player)["isCompleted"], "every life lost behind the camera", 240)
    hub.read_until(player, "Try the mission again!")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_for_text("Today's Mission")
    player.wait_for_text("1/39")
    assert player.control("Play", under="Available").enabled, "a lost mission stays open"


def test_todays_laser_mission_wins_its_clue(stage):
    player = reach_the_laser_mission(stage)
    laser.play_level(player, 2, 0)
    hub.read_until(player, "New clue found!")
    player.wait_for_text("Owl Feather")
    player.check_layout()
    player.tap("OK")
    player.wait_for_text("2/39")


def test_a_hit_costs_a_life_a_restart_gives_them_back_and_falling_behind_fails(stage):
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Level 1", under="Laser Room")
    player.tap("Got it!")
    laser.wait_for_control(player)
    way = laser.way(1, 0)
    beam = next(token for token in way if token.startswith("wait:"))
    laser.follow(player, way[:way.index(beam)])
    name = beam.split(":", 2)[2]
    player.wait_until(lambda: player.get("Dudu.MissionLaser.Laser", "isActive", of=name), "the beam", 30)
    player.key("Up")
    player.wait_until(lambda: session(player)["attempts"] == 1, "a life lost", 10)
    player.wait_for_text("2")

    player.key("Escape")
    player.tap("Restart")
    player.wait_for_text("ALL ROOMS")
    assert session(player)["attempts"] == 0
    player.tap("Got it!")
    laser.wait_for_control(player)
    player.wait_until(lambda: session(player)["attempts"] == 2, "the droid left behind twice", 120)
    player.wait_for_text("Last chance!")
    # The warning stands below the room, clear of the droid and the way ahead, at every size.
    player.wait(0.5)
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.1)
        _, y, _, height = player.object("Last Chance/Content").rect
        droid = player.objects(component=laser.DROID)[0].point
        assert y + height < droid[1], f"the last chance's warning lies over the droid at {size}"
    player.check_layout()
    player.wait_until(lambda: session(player)["isCompleted"], "the last life", 120)
    player.wait_for_text("Try Again")
    player.tap("Quit")
    minigames.wait_until_back(player)

    player.restart()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)
    player.wait_for_text("Today's Mission")
    assert not minigames.is_story_playing(player), "the visit goes on from the record kept"

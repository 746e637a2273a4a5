"""The dart game: from the portal on the dragons' island, through the tutorial, to a gold medal."""

import pytest
from PIL import Image

from lumtree import island, minigames

from dragon import darts


def read_stories(player):
    """Reads the story that is telling, unless it has hidden itself to let the player shoot."""
    if minigames.is_story_playing(player) and not darts.story_waits(player):
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player)
                             or darts.story_waits(player))


def play_run(player):
    """Shoots every target until the run is reported, aiming at the middle of each."""
    while not player.sees("Replay"):
        if minigames.is_story_playing(player) and not darts.story_waits(player):
            read_stories(player)
            continue
        if not darts.is_ready(player):
            player.wait(0.25)
            continue
        darts.shoot_at(player, darts.current_target(player))


def learn(player):
    """From the portal through the title, the lesson and the tutorial's shot, to the first run."""
    minigames.enter_portal(player, "Dart Targets Portal")
    player.wait_for_text("Blow sleeping darts at the targets!")
    player.check_layout()
    player.tap("Play")
    darts.through_lesson(player)
    assert darts.session(player)["totalScore"] == 0
    player.wait(2)
    assert player.text_of("Hud/Right/Score/Value") == "0"


def test_the_titles_mission_stands_inside_its_board_on_every_screen(stage):
    """The mission's four lines keep clear of the edges of the dark board behind them."""
    player = island.guest(stage, scene="SKRL_island")
    minigames.enter_portal(player, "Dart Targets Portal")
    player.wait_for_text("Blow sleeping darts at the targets!")
    player.wait(2)
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        scale = int(size.split("x")[1]) / 768
        bx, by, bw, bh = player.object("Objectives Card/Panel/Board").rect
        text = next(t for t in player.look().texts if t.path.endswith("Objectives Card/Panel/Info"))
        tx, ty, tw, th = text.rect
        # Screen rects stand from their lower left corner.
        assert ty - by >= 8 * scale and (by + bh) - (ty + th) >= 6 * scale, \
            f"the mission touches its board's edge at {size}: {text.rect} in {(bx, by, bw, bh)}"
        assert tx - bx >= 8 * scale and (bx + bw) - (tx + tw) >= 8 * scale, size
    player.check_layout_at_every_size()


@pytest.mark.parametrize("options", [{}, {"platform": "android"}], ids=["mouse", "touch"])
def test_the_tutorial_then_three_meadows_win_gold(stage, options):
    player = island.guest(stage, scene="SKRL_island", **options)
    learn(player)
    play_run(player)
    assert player.objects("Stats/Gold")
    assert int(player.text_of("Stats/Score")) >= 700
    # Behind the leaderboard the level is ready again, and waits for a replay.
    assert not darts.session(player)["isStarted"]
    player.tap("Quit")
    minigames.wait_until_back(player)


@pytest.mark.parametrize("size", [(1280, 720), (2560, 1080)], ids=["1280x720", "2560x1080"])
def test_a_pull_shows_its_power_whole_and_its_flight_in_a_row_of_dots_however_strong(stage, size):
    player = island.guest(stage, size=size)
    minigames.launch(player, "Dart Targets")
    player.tap("Play")
    darts.through_lesson(player)
    for power in (14, 50):
        darts.wait_to_aim(player)
        darts.pull(player, 30, power)
        player.wait(0.5)
        player.check_layout()
        # The first shot of a run has no earlier path on the meadow: every dot is this aim's.
        dots = [dot for dot in player.objects("Path Dot") if dot.onScreen]
        assert len(dots) >= 4, f"a pull of {power} shows {len(dots)} dots"
        # Letting go over the ring where the pull began puts the shot away.
        ring = player.project(darts.vector(player.get(darts.AIMING, "pressedPosition")))
        player.move((ring.x, ring.y))
        player.wait(0.3)
        player.release()


def test_a_dart_followed_up_close_flies_over_the_meadow_with_no_sky_beneath_the_hills(stage):
    # The widest screen shows the most of the meadow's foot as the camera follows a high dart.
    player = island.guest(stage, scene="SKRL_island", size=(2560, 1080))
    minigames.launch(player, "Dart Targets")
    player.tap("Play")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    darts.wait_to_aim(player)
    darts.pull(player, 60, 10)
    player.wait(1.5)
    player.release()
    for moment in range(4):
        player.wait(0.2)
        picture = Image.open(player.shot(player.data / f"flight-{moment}.png")).convert("RGB")
        width, height = picture.size
        sky = picture.getpixel((width // 3, 150))
        # The lowest fifth of the screen is turf, earth or hill wherever the camera looks.
        skies = sum(picture.getpixel((x, y)) == sky
                    for y in range(height * 4 // 5, height, 8) for x in range(0, width, 8))
        assert skies == 0, f"{skies} spots of sky beneath the hills at {0.2 * (moment + 1):.1f} s"


def miss(player):
    """A dart straight into the ground in front of the dragon."""
    darts.wait_to_aim(player)
    darts.shoot(player, -25, 12)


def test_a_missed_target_ends_the_run_and_the_best_score_stays_on_the_device(stage):
    player = island.guest(stage, scene="SKRL_island")
    learn(player)
    darts.wait_to_aim(player)
    darts.shoot_at(player, darts.current_target(player))
    player.wait_until(lambda: darts.session(player)["totalScore"] == 200, "the first bullseye")
    for _ in range(2):
        miss(player)
    player.wait_for_text("Last chance!")
    # A missed shot's cross stands in its card's corner, clear of the shot's score.
    player.check_layout_at_every_size(apart=[("Cover/Fail", "Cover/Score/Value")])
    miss(player)
    player.wait_for("Replay")
    assert player.objects("Stats/Bronze") and player.text_of("Stats/Score") == "200"
    # A replay from the leaderboard starts a fresh run from the start of the level.
    player.tap("Replay")
    player.wait_until(lambda: darts.session(player)["isStarted"], "the run to start again")
    assert darts.session(player)["totalScore"] == 0
    assert player.text_of("Hud/Right/Best/Value") == "200"
    # The best score's trophy and the targets' picture stand clear of their words.
    player.check_layout_at_every_size(apart=[("Best/Trophy", "Best/Word"),
                                             ("Progress/Target", "Progress/Done")])
    player.key("P")
    player.wait_for_text("Paused")
    player.check_layout()
    player.tap("Restart")
    player.wait_until(lambda: not darts.session(player)["isStarted"], "the run to be restarted")
    player.wait_until(lambda: darts.session(player)["isStarted"], "the restarted run")
    player.key("Escape")
    player.wait_for_text("Paused")
    player.tap("Quit", under="Options Menu")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("Cancel")
    player.wait_for_no_text("Are you sure you want to quit?")
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)

    player.restart()
    island.wait_until_free(player)
    minigames.enter_portal(player, "Dart Targets Portal")
    player.wait_for_text("Blow sleeping darts at the targets!")
    player.tap("Play")
    # Neither the lesson nor the tutorial comes again, and the best score is there.
    player.wait_until(lambda: darts.session(player)["isStarted"], "the run to start")
    assert not player.sees("How to play")
    assert player.text_of("Hud/Right/Best/Value") == "200"

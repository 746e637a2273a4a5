"""A miss, a pause, a restart and a quit; the progress is there after a restart of the program."""

from lumtree import island, minigames

from ball_puzzle import balls

RED = "Level/Environment/Red Ball"
BLUE = "Level/Environment/Blue Ball"


def test_a_miss_resets_the_level_and_a_pass_is_kept_across_a_restart(stage):
    """Played by touch: the clay follows the finger."""
    player = balls.through_tutorial(stage, platform="android")
    balls.wait_to_play(player)
    assert player.text_of("Clay Left/Value") == "100%"

    start = player.object(RED).position
    balls.draw(player, (-4, -2.5), (-3, -2.8))
    used = balls.session(player)["clayUsed"]
    assert used > 0
    player.wait_until(lambda: player.text_of("Clay Left/Value") != "100%", "the ring to show the clay used")
    balls.press_play(player)
    player.wait(4)
    assert player.object(RED).position != start, "the red ball rolled"
    assert not balls.session(player)["isCompleted"], "the balls missed"
    balls.press_stop(player)
    player.wait(0.5)
    assert player.object(RED).position == start, "back where it started"
    assert balls.session(player)["clayUsed"] == used, "the clay stays"

    player.tap("Draw Mode")
    player.wait_until(lambda: player.objects(component="Fennick.ClayEraser"), "the eraser")
    player.drag(balls.point(player, -3.5, -2.2), balls.point(player, -3.5, -3.1), seconds=0.5)
    player.wait_until(lambda: balls.session(player)["clayUsed"] < 1e-3, "the clay to be rubbed out")
    player.wait_until(lambda: player.text_of("Clay Left/Value") == "100%", "the ring to fill again")
    player.tap("Draw Mode")
    balls.draw(player, (-4, -2.5), (-3, -2.8))
    assert balls.session(player)["clayUsed"] > 0
    player.tap("Clear")
    player.wait_until(lambda: balls.session(player)["clayUsed"] < 1e-3, "the clay to be cleared")
    assert not player.objects(component="Fennick.ClayPath")

    player.tap("Hud/Top/Options")
    player.wait_for_text("Paused")
    player.wait(1)
    player.check_layout()
    before = player.object("Level/Environment/Blue Ball").position
    player.wait(2)
    assert player.object("Level/Environment/Blue Ball").position == before, "play stands still"
    player.tap("Objectives")
    player.wait_for_text("% or more")
    player.wait(1)
    player.check_layout()
    player.tap("Got it!", under="Screens")
    player.tap("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    player.tap("Restart")
    player.wait_for_text("Pick a level", timeout=30)
    balls.pick_level(player, 1)
    player.wait_until(lambda: balls.session(player)["isStarted"] and balls.session(player)["clayUsed"] == 0,
                      "the level to start again", 40)

    balls.play_solution(player, 0)
    player.wait_for_text("Blueprint part found!", timeout=40)
    player.wait(1.5)
    player.check_layout()
    # Got it! stands just under the card, not far below at the screen's foot.
    card = player.object("Blueprint Unlocked/Container/Panel/Card").rect
    x, y, width, height = player.control("Got it!").rect
    assert 0 <= card[1] - (y + height) < 50, "Got it! just under the card"
    # Escape closes the find as its Got it! does.
    player.wait_until(lambda: player.can_tap("Got it!"), "Got it! to take a tap")
    player.key("Escape")
    player.wait_for_no_text("Blueprint part found!")
    balls.read_stories(player, 4)
    balls.wait_for_result(player)
    player.check_layout()
    assert balls.session(player)["stars"] == 3
    player.tap("Main Menu")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    balls.come_back(player)
    balls.start_from_title(player)
    player.wait_for_text("Pick a level")
    assert balls.is_open(player, 2) and not balls.is_open(player, 3), "the second level is open"
    assert balls.level(player)["id"] == 1, "the next level is picked"




def rolled(player, seconds=1.51):
    """Where the balls are that long after play, which is not a whole number of physics steps, so
    that where the steps fall among the frames shows."""
    player.wait(seconds)
    return [player.object(RED).position, player.object(BLUE).position]


def test_the_tutorial_rolls_alike_however_long_the_island_ran_before_it(stage):
    def tutorial(player):
        minigames.enter_portal(player, "Super Collider Portal")
        balls.start_from_title(player)
        balls.pick_level(player, 1)
        player.wait_for_text("How to play")
        player.tap("Screens/Instructions/Panel/Close")
        minigames.read_story(player)
        balls.pull_car(player)
        balls.read_on(player)
        balls.draw(player, (-1.8, -0.6), (0.6, -0.6), (3.0, -0.6))
        balls.read_on(player)
        player.tap(balls.PLAY)
        return rolled(player, 0.51)

    minigames.check_alike_however_long_the_island_ran(stage, tutorial)


def test_a_level_rolls_alike_whether_or_not_the_tutorial_ran_before_it(stage):
    """The tutorial's last collision slows time down and back up; the next level steps alike."""
    def first_level(player):
        balls.wait_to_play(player)
        balls.draw(player, (-4, -2.5), (-3, -2.8))
        balls.press_play(player)
        return rolled(player)

    player = balls.through_tutorial(stage)
    after_the_tutorial = first_level(player)
    balls.come_back(player)
    balls.start_from_title(player)
    balls.pick_level(player, 1)
    assert first_level(player) == after_the_tutorial

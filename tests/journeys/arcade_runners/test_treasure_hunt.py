"""The treasure hunt from its portal on Cheddar Cove: a recorded run through three levels to gold,
with the trophy it won there after the game starts again; and from the launcher card: help, a level
found through to its way out and the next season's longer one, the options' end, a replay, a new
hunt from a way out, and a run that the rats end; and a level found through on a touch screen. A
level played alike goes alike however long the island ran before it."""

from lumtree import island, minigames

from arcade_runners import treasure_bot
from arcade_runners.platform_run import STEP, tap_and_watch_scenes
from arcade_runners.treasure_bot import explorer, points, start_level

START = "QNBY_GAM_THUN_TreasureStart"
# The runs are built from this seed, whatever the island drew before.
RUN_SEED = 3
# The on-screen buttons of a touch screen.
ARROWS = ("Left", "Right", "Up", "Jump")


def jump(player, touch=False):
    if touch:
        player.tap("Screen/HUD/Jump", finger=1)
    else:
        player.key("Space")


def walk_to_the_way_out(player, timeout=40, touch=False):
    """Walks to the glowing door along its row, by the arrow key or by a finger held on the arrow
    button, jumping back up whenever the explorer has fallen below it."""
    door = player.object("Door").position
    way = "Left" if door[0] < explorer(player)[0] else "Right"
    if touch:
        player.press(f"Screen/HUD/{way}", finger=0)
    else:
        player.ask("key", way, "down")
    end = player.clock + timeout
    low = 0
    while not treasure_bot.way_out(player):
        if player.clock > end:
            player.fail("the explorer never reached the way out")
        x, y, _ = explorer(player)
        low = low + 1 if y < door[1] - 1.2 else 0
        if low > 4:
            jump(player, touch)
            player.wait(0.25)
            jump(player, touch)
            low = 0
        player.wait(STEP)
    if touch:
        player.release(finger=0)
    else:
        player.ask("key", way, "up")


def test_a_recorded_run_finds_gold_through_three_levels_and_the_trophy_stays(stage):
    player = island.guest(stage, scene="PLST_island", seed=RUN_SEED)
    minigames.enter_portal(player, "Treasure Hunt Portal")
    player.wait_for_text("Climb for treasure before the light goes!")
    player.check_layout()
    player.tap("Play")
    levels, score = treasure_bot.gold_run(player)
    assert levels >= 3 and score >= 200
    player.wait_for("Replay", timeout=10)
    player.wait_for_text(str(score))
    assert player.sees("GOLD")
    player.check_layout()
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    player.restart()
    island.wait_until_free(player)
    minigames.open_trophies(player)
    player.wait_for_text("Rat Hopper")


# Where the title's cave is drawn, as shares of its width and of its height from the foot: the
# top of the lower left ledge, and the left rail of the ladder that stands on it.
LEDGE_TOP = 260 / 900
LADDER_LEFT = 224 / 1600
# The top of the lower right ledge, and its left end; the rat's feet stand this share of its
# picture's height above the picture's foot, where its tail curls below them.
RAT_LEDGE_TOP = (900 - 560) / 900
RAT_LEDGE_LEFT = 1262 / 1600
RAT_FEET = 0.21


def test_the_title_bag_and_rat_rest_on_their_ledges(stage):
    """The cave stretches with the screen: at every size the money bag stands on the lower left
    ledge, left of the ladder, and neither floats above it nor hides the ladder; the rat stands
    on the lower right ledge, neither above it nor sunk into it."""
    player = island.guest(stage, seed=RUN_SEED)
    minigames.launch(player, "Treasure Hunt")
    player.wait_for_text("Climb for treasure before the light goes!")
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        cave_x, cave_y, cave_width, cave_height = player.object("Menu/Cave").rect
        x, y, width, height = player.object("Menu/Treasure").rect
        ledge = cave_y + cave_height * LEDGE_TOP
        assert abs(y - ledge) <= height * 0.08, (
            f"the bag's foot stands {y - ledge:.0f} px off its ledge at {size}")
        assert cave_x <= x and x + width <= cave_x + cave_width * LADDER_LEFT, (
            f"the bag spans {x:.0f} to {x + width:.0f} px, over the ladder at {size}")
        x, y, width, height = player.object("Menu/Rat").rect
        feet, ledge = y + height * RAT_FEET, cave_y + cave_height * RAT_LEDGE_TOP
        assert abs(feet - ledge) <= height * 0.05, (
            f"the rat's feet stand {feet - ledge:.0f} px off its ledge at {size}")
        assert cave_x + cave_width * RAT_LEDGE_LEFT <= x + width / 2, f"the rat stands off its ledge at {size}"
    player.check_layout()


def test_a_level_leads_to_the_next_and_the_options_end_a_run(stage):
    player = island.guest(stage, seed=RUN_SEED)
    minigames.launch(player, "Treasure Hunt")
    player.wait_for_text("Climb for treasure before the light goes!")
    player.check_layout()
    player.tap("Help")
    # The first page's heading names all that its words teach.
    player.wait_for_text("Walk, jump and climb")
    player.check_layout_at_every_size()
    player.tap("Window/Next")
    player.wait_for_text("Find the treasure")
    player.tap("Window/Close")

    player.tap("Play")
    start_level(player, 0)
    player.check_layout()
    # Keys stand in for the arrow and jump buttons, which a desktop does not show.
    assert not any(player.can_tap(f"Screen/HUD/{name}") for name in ARROWS)
    player.key("Space")
    player.wait(0.8)
    walk_to_the_way_out(player)
    player.check_layout()
    player.tap("Next level")
    start_level(player, 1)

    player.tap("Options")
    player.wait_for_text("Paused")
    player.check_layout()
    player.tap("End game")
    player.wait_for("Replay", timeout=10)
    player.tap("Replay")
    start_level(player, 0)
    assert points(player) == 0

    # From a way out, a new hunt begins again through the start screen.
    player.key("Space")
    player.wait(0.8)
    walk_to_the_way_out(player)
    player.check_layout()
    tap_and_watch_scenes(player, "Start over", START)
    start_level(player, 0)
    assert points(player) == 0

    # Up on the first row, the rat that patrols it wears the explorer's hearts away.
    player.key("Space")
    player.wait(0.8)
    treasure_bot.meet_the_rats(player)
    player.wait_for("Replay", timeout=10)
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)


def test_the_count_behind_a_runs_result_reads_what_the_run_scored(stage):
    """The run's points start again from nothing as it ends; the count in the corner, behind
    the result, still reads the score that the result gives."""
    player = island.guest(stage, seed=RUN_SEED)
    minigames.launch(player, "Treasure Hunt")
    player.tap("Play")
    start_level(player, 0)
    player.key("Space")
    player.wait(0.8)
    walk_to_the_way_out(player)
    player.tap("Next level")
    start_level(player, 1)
    player.key("Space")
    player.wait(0.8)
    treasure_bot.meet_the_rats(player)
    player.wait_for("Replay", timeout=10)
    minigames.settle_result(player)
    assert player.text_of("Points/Value") == player.text_of("Stats/Score") != "0"


def test_a_level_is_found_through_on_a_touch_screen(stage):
    player = island.guest(stage, platform="android", seed=RUN_SEED)
    minigames.launch(player, "Treasure Hunt")
    player.tap("Play")
    start_level(player, 0)
    assert all(player.can_tap(f"Screen/HUD/{name}") for name in ARROWS)
    jump(player, touch=True)
    player.wait(0.8)
    walk_to_the_way_out(player, touch=True)
    player.check_layout()
    player.tap("Next level")
    start_level(player, 1)
    player.tap("Options")
    player.tap("Quit", under="Options Panel")
    minigames.wait_until_back(player)


def test_a_level_goes_alike_however_long_the_island_ran_before_it(stage):
    def first_level(player):
        minigames.launch(player, "Treasure Hunt")
        player.wait_for_text("Climb for treasure before the light goes!")
        player.tap("Play")
        start_level(player, 0)
        player.ask("key", "Right", "down")
        player.wait(1.51)
        return explorer(player), [rat.position for rat in player.objects("Rat")]

    minigames.check_alike_however_long_the_island_ran(stage, first_level, seed=RUN_SEED)

"""The survival maze from the island's portal: the lesson, each maze escaped, and a run lost; a run
goes alike however long the island ran before it."""

import re

import pytest
from lumtree import island, minigames
from lumtree.view import overlap

from brinkwell import maze

# A medal's bare name in capitals, as a program would write it, rather than words for a child.
RAW_MEDALS = {"NONE", "BRONZE", "SILVER", "GOLD"}
# Metres from the explorer's feet to the top of the head.
EXPLORER_HEIGHT = 1.5


def test_every_maze_is_escaped_from_the_lesson_on_and_pays_by_difficulty(stage):
    player = island.guest(stage, scene="BRKW_island")
    minigames.enter_portal(player, "Maze Escape Portal")
    maze.start_from_title(player)
    player.check_layout_at_every_size()
    player.wait_for_text("0/1 PASSED")
    maze.choose_difficulty(player, "Easy")
    maze.finish_tutorial(player)
    player.wait_for_text("FAIL-SAFES TO ACTIVATE")
    player.check_layout_at_every_size()
    for difficulty, medal, scene in (("Easy", "Bronze", "BK_Maze_01"),
                                     ("Medium", "Silver", "BK_Maze_02"),
                                     ("Hard", "Gold", "BK_Maze_03")):
        if difficulty != "Easy":
            maze.replay(player, difficulty)
        assert maze.level_scene(player) == scene
        maze.check_map_markers_apart(player)
        maze.escape(player, maze.Maze(scene))
        minigames.read_story(player)
        maze.wait_for_results(player)
        shown = player.texts()
        assert player.sees(medal), shown
        assert not RAW_MEDALS & {text.strip() for text in shown}, f"a medal in words: {shown}"
        # The time taken gives the tenths of the board's whole seconds over it, in its words.
        time, taken = (shown[shown.index(label) + 1] for label in ("Your time", "Time taken"))
        assert taken.startswith(time[:-1].rstrip() + ".") and taken.endswith(" s"), shown
        assert maze.session(player)["resultType"] == 2
        # The clock has slid away from behind the leaderboard's title.
        height = player.look().size[1]
        player.wait_until(lambda: player.object("Hud/Top").rect[1] >= height,
                          "the clock to leave the top of the screen", 5)
    player.check_layout_at_every_size()
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.wait_for_trophy(player, "Pathfinder", timeout=60)


def test_a_lost_run_closes_the_doors_and_a_pass_is_kept_after_a_restart(stage):
    player = maze.first_easy_run(stage)
    total = maze.session(player)["totalTime"]
    player.wait(total - 9)
    assert player.sees("LOCKDOWN IN")
    player.wait(12)
    assert player.get("Brinkwell.BrinkwellLockdownDoors", "isClosed")
    maze.wait_for_results(player)
    results = player.texts(under="Results")
    assert "Try Again" in player.texts(under="Results/Viewport/Content/Message"), results
    assert "message" not in results, "the result rows read as words for the child"
    assert not RAW_MEDALS & {text.strip() for text in results}, f"a medal in words: {results}"
    assert maze.session(player)["resultType"] == 1

    maze.replay(player, "Easy")
    assert not player.get("Brinkwell.BrinkwellLockdownDoors", "isClosed"), "open for the new run"
    player.tap("Map Button")
    player.wait_for_text("Maze Map")
    player.tap("Find Me")
    player.wait_for_text(":")
    player.wait(1)
    player.check_layout_at_every_size()
    player.tap("Find Me")
    player.wait_for_text("recharge time has expired")
    assert maze.session(player)["findMeUseCount"] == 1
    player.tap("Back")
    player.wait_until(lambda: not player.objects("Map Menu") and maze.standing(player), "the map to close")
    assert player.get(maze.GAME, "timesLookedAtMap") == 1
    # Escape closes the map as its Back does.
    player.tap("Map Button")
    player.wait_until(lambda: player.control("Close Map").enabled, "the map to open")
    player.key("Escape")
    player.wait_until(lambda: not player.objects("Map Menu") and maze.standing(player),
                      "Escape to close the map")
    assert player.get(maze.GAME, "timesLookedAtMap") == 2
    player.tap("Hud/Top/Options")
    player.wait_for_text("Keep playing")
    player.check_layout()
    held = maze.session(player)["passedTime"]
    player.wait(3)
    assert maze.session(player)["passedTime"] == held, "the clock stands still while paused"
    player.tap("Restart")
    maze.wait_for_new_run(player)
    assert maze.session(player)["passedTime"] < 2
    maze.escape(player, maze.Maze("BK_Maze_01"))
    minigames.read_story(player)
    maze.wait_for_results(player)
    player.tap("Quit")
    minigames.wait_until_back(player)

    player.restart(scene="BRKW_island")
    island.wait_until_free(player)
    minigames.enter_portal(player, "Maze Escape Portal")
    maze.start_from_title(player)
    player.wait_for_text("COMPLETE")
    maze.choose_difficulty(player, "Easy")
    maze.wait_for_run(player)
    assert not player.objects("Screens/Instructions"), "the lesson is given once"
    player.tap("Hud/Top/Options")
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)


# Words that tell of a keyboard, which a touch screen has not.
KEY_WORDS = re.compile(r"\b(keys?|space ?bar|space)\b", re.IGNORECASE)


def test_a_touch_screens_lesson_tells_of_taps_and_names_no_key(stage):
    """On a phone the lesson's page and Morvik's words tell the child to tap the arrows, and name
    no key that the phone has not."""
    player = island.guest(stage, scene="BRKW_island", platform="android")
    minigames.enter_portal(player, "Maze Escape Portal")
    maze.start_from_title(player)
    maze.choose_difficulty(player, "Easy")
    player.wait_for_text("How to play")
    heard = []

    def no_keys(player):
        texts = player.texts()
        heard.extend(texts)
        keys = [text for text in texts if KEY_WORDS.search(text)]
        assert not keys, f"a phone is told of keys: {keys}"

    no_keys(player)
    assert player.sees("Tap a glowing arrow on the floor.")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player, touch=True, each_line=no_keys)
    assert any("Tap a glowing arrow" in text for text in heard), "Morvik told of the arrows"


def to_the_first_fail_safe(stage):
    """A first Easy run, past the lesson, to the first fail-safe, where Morvik speaks of it."""
    player = maze.first_easy_run(stage)
    lever = maze.switches(player)[0]
    maze.walk_to(player, maze.Maze("BK_Maze_01"), (lever.position[0], lever.position[2]),
                 lambda: maze.session(player)["switchUnlockCount"] > 0)
    player.wait_until(lambda: minigames.story_talks(player), "Morvik to speak of the fail-safe", 10)
    return player


def test_the_clock_stands_still_while_morvik_speaks_of_the_first_fail_safe(stage):
    """Morvik's words on the lesson's first fail-safe wait for the child to read them on, and the
    lockdown's clock waits with them, so that a slow reader loses no time to him."""
    player = to_the_first_fail_safe(stage)
    held = maze.session(player)["passedTime"]
    player.wait(5)
    assert maze.session(player)["passedTime"] == held, "the clock runs while Morvik speaks"
    minigames.read_story(player, each_line=lambda player: check_every_size(player, hud_in_sight))
    player.wait(2)
    assert maze.session(player)["passedTime"] > held, "the clock runs again once he has done"


def test_the_finger_at_the_map_button_stays_until_the_map_opens(stage):
    """Morvik's story covers the map button of which he speaks: once he has done, the finger stands
    over the button in sight, its words whole on every screen, until the child opens the map."""
    player = to_the_first_fail_safe(stage)
    minigames.read_story(player)
    player.wait_until(lambda: not minigames.story_talks(player) and player.can_tap("Map Button"),
                      "the map button to come back")
    button = player.control("Map Button").rect
    finger = player.object(MAP_FINGER)
    assert finger.onScreen and button[0] <= finger.point[0] <= button[0] + button[2], \
        "the finger stands away from the map button"
    assert finger.point[1] > button[1], "the finger stands under the map button"
    player.check_layout_at_every_size(whole=["Map Button"], also=lambda size: player.sees(MAP_TIP)
                                      or player.fail(f"the finger's words are gone at {size}"))
    player.tap("Map Button")
    player.wait_until(lambda: player.control("Close Map").enabled, "the map to open")
    player.wait(1)
    assert not player.objects(MAP_FINGER), "the finger stays once the map is open"


def test_morvik_speaks_of_the_map_button_beside_it_in_sight(stage):
    """As Morvik speaks of the map, its button and the finger at it stand over his story, clear of
    its bars and of his words, where the story hid the button of which he spoke."""
    player = to_the_first_fail_safe(stage)
    seen = []

    def map_line(player):
        if "map button" in player.text_of(f"{MORVIK}/Holder/Bubble/Words"):
            seen.append(True)
            check_every_size(player, map_button_in_sight)

    minigames.read_story(player, each_line=map_line)
    assert seen, "Morvik never spoke of the map button"
    assert not over_stories(player), "the map button stays over the stories once Morvik has done"


def over_stories(player):
    """Whether the map button is drawn by a canvas of its own, sorted apart from the HUD's."""
    return bool(player.objects("Map Button", component="Canvas")) \
        and player.get("Canvas", "overrideSorting", of="Map Button")


def map_button_in_sight(player, size):
    __tracebackhide__ = True
    if not over_stories(player):
        player.fail(f"the story hides the map button at {size}")
    button = player.object("Map Button").rect
    story = [f"story/Canvas/Frame/{bar}" for bar in ("Top Bar", "Bottom Bar")]
    story += [f"{MORVIK}/{part}" for part in MORVIK_PARTS]
    for path in story:
        if overlap(button, player.object(path).rect):
            player.fail(f"the map button lies under {path} at {size}")
    if not player.object(MAP_FINGER).onScreen:
        player.fail(f"the finger at the map button is off the screen at {size}")
    player.check_layout()


MAP_FINGER = "Map Button/Tutorial Pointer"
MAP_TIP = "Tap the map to see the whole maze!"


# Morvik's message: his face, his name, his words and the arrow that reads on.
MORVIK = "story/Canvas/Messages/Left/Character Message/Content"
MORVIK_PARTS = ("Portrait", "Name Tag", "Holder/Bubble", "Holder/Bubble/Next")


def check_every_size(player, check):
    __tracebackhide__ = True
    for size in minigames.SIZE_IDS[1:] + minigames.SIZE_IDS[:1]:
        player.ask("resize", size)
        player.wait(0.3)
        check(player, size)


def hud_in_sight(player, size):
    """Fails when Morvik's message lies over a button or a word of the maze's HUD, as the map
    button and the finger at it of which he speaks, which the run shows behind his words."""
    __tracebackhide__ = True
    parts = [player.object(f"{MORVIK}/{part}").rect for part in MORVIK_PARTS]
    look = player.look()
    for thing in look.texts + look.targets:
        if thing.path.startswith("Hud/") and any(overlap(part, thing.rect) for part in parts):
            player.fail(f"Morvik's words lie over {thing.path} at {size}: "
                        f"{player.text_of(f'{MORVIK}/Holder/Bubble/Words')!r}")


def inside(point, rect):
    return rect[0] <= point[0] <= rect[0] + rect[2] and rect[1] <= point[1] <= rect[1] + rect[3]


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_note_as_a_run_begins_stands_clear_of_the_explorer(stage, size):
    player = maze.first_easy_run(stage, size=size)
    player.wait_for_text("FAIL-SAFES TO ACTIVATE")
    note = player.object("Level Start Message").rect
    x, y, z = player.object("Character").position
    for point in ((x, y, z), (x, y + EXPLORER_HEIGHT, z)):
        assert not inside(player.project(point).point, note), "the note covers the explorer"
    player.check_layout()


def test_a_run_goes_alike_however_long_the_island_ran_before_it(stage):
    def first_run(player):
        minigames.enter_portal(player, "Maze Escape Portal")
        maze.start_from_title(player)
        maze.choose_difficulty(player, "Easy")
        maze.finish_tutorial(player)
        player.wait_until(lambda: maze.standing(player), "the explorer to stand", 30)
        start = player.object("Character").position
        # Whichever ways the junction leaves open, the explorer sets off along one.
        for way in ("Up", "Left", "Right", "Down"):
            player.key(way)
            player.wait(0.3)
        player.wait(1.2)
        return start, player.object("Character").position

    minigames.check_alike_however_long_the_island_ran(stage, first_run, scene="BRKW_island")

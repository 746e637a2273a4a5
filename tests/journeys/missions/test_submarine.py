"""The submarine game from the hub: the training's lessons, the challenges in stars, the dive's
banners clear of the field, a life lost and given back by a restart, progress kept after the
program restarts, and today's mission lost and then won."""

import pytest
from lumtree import minigames
from lumtree.view import overlap
from missions import codebreak, hub, laser, submarine


def see_after_any_story(player, text):
    """Reads a story that may come first, once, and then sees the text."""
    player.wait_until(lambda: player.sees(text) or minigames.is_story_playing(player), text, 60)
    if not player.sees(text):
        hub.read_until(player, text)


def open_challenge(player, number):
    """Its objectives, or Mr Quellan's lesson the first time a section holds something new."""
    player.tap(f"Level {number}", under="Mine Dive")
    player.wait_until(lambda: player.sees("OR FEWER") or minigames.is_story_playing(player),
                      "the objectives or a lesson", 60)
    if minigames.is_story_playing(player):
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
        return
    player.check_layout()
    player.tap("Got it!")


def play_challenge(player, number):
    open_challenge(player, number)
    submarine.play_level(player, 1, number - 1)
    see_after_any_story(player, "3 Stars")
    player.tap("Next")
    player.wait_for_text("Today's Mission")


WALL = "Dudu.Minedive.Wall"
# Seconds between two looks at a banner, which is at rest once it stands where it stood.
BANNER_STEP = 0.2


def field(player):
    """The screen rect of the section's rocks, walls and all, as (x, y, width, height)."""
    points = [wall.point for wall in player.objects(component=WALL)]
    columns = sorted({round(x) for x, _ in points})
    half = min(b - a for a, b in zip(columns, columns[1:])) / 2
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return (min(xs) - half, min(ys) - half, max(xs) - min(xs) + 2 * half,
            max(ys) - min(ys) + 2 * half)


def banner_at_rest(player, text, banner):
    """Once the banner that shows the text has risen into place, its screen rect."""
    player.wait_for_text(text, timeout=30)
    last = None
    while (now := player.object(banner).rect) != last:
        last = now
        player.wait(BANNER_STEP)
    return now


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_dives_banners_stand_clear_of_the_field(stage, size):
    player = hub.reach_the_clue_hunt(stage, size=size)
    open_challenge(player, 1)
    first, _ = submarine.way(1, 0)
    rect = banner_at_rest(player, "SECTION 1", "Section Start/Content")
    assert not overlap(rect, field(player)), "the section's number lies over the field"
    player.check_layout()
    for commands in first:
        submarine.execute(player, commands)
    rect = banner_at_rest(player, "BEACON SECTOR", "Find Beacon/Content")
    assert not overlap(rect, field(player)), "the beacon's banner lies over the field"
    submarine.wait_to_program(player)
    sink_in_the_mine_field(player, 2)
    submarine.wait_to_program(player)
    sink_in_the_mine_field(player, 1)
    rect = banner_at_rest(player, "Last chance!", "Last Chance/Content")
    assert not overlap(rect, field(player)), "the last chance's warning lies over the field"


SONAR = "Dudu.Minedive.MinediveSonarButton"


def sink_in_the_mine_field(player, lives_left):
    """Into the mine below the second section's way in."""
    submarine.execute(player, submarine.INTO_A_MINE)
    player.wait_until(lambda: submarine.session(player)["attempts"] == 3 - lives_left, "a life lost", 30)
    player.wait_for_text(f"0{lives_left}")


# Mr Quellan's message: his face, his name and his words.
QUELLAN = "story/Canvas/Messages/Left/Character Message/Content"
QUELLAN_PARTS = ("Portrait", "Name Tag", "Holder/Bubble")
# What his lessons speak of, which stays in sight while he speaks.
SPOKEN_OF = ("Game/Hud/Content/Program Panel", "Game/Hud/Content/Commands",
             "Game/Hud/Content/Execute")


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_mr_quellans_lessons_leave_the_program_the_commands_and_the_submarine_in_sight(stage, size):
    checked = []

    def in_sight(player):
        parts = [player.object(f"{QUELLAN}/{part}").rect for part in QUELLAN_PARTS]
        things = [(name, player.object(name).rect) for name in SPOKEN_OF]
        x, y = player.object(None, component=submarine.SUBMARINE).point
        things.append(("the submarine", (x - 20, y - 15, 40, 30)))
        for name, rect in things:
            assert not any(overlap(part, rect) for part in parts), (
                f"Mr Quellan hides {name} at {size[0]}x{size[1]}: "
                f"{player.text_of(f'{QUELLAN}/Holder/Bubble/Words')!r}")
        checked.append(1)

    player = hub.reach_the_training(stage, size=size)
    player.tap("Mine Dive")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player, each_line=in_sight)
    first, *_ = submarine.way(0, 0)[0]
    submarine.press(player, first)
    minigames.read_story(player, until=lambda: player.sees("once the program is ready."),
                         each_line=in_sight)
    assert len(checked) == 5, "his lessons before the first run"


def test_the_training_programs_the_submarine_to_the_beacon(stage):
    player = hub.reach_the_training(stage)
    player.tap("Mine Dive")
    player.wait_for_text("Press the arrow buttons to put commands into the program")
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    hub.read_until(player, "Select a command, from the commands menu.")
    player.wait(1)
    player.check_layout()
    first, *rest = submarine.way(0, 0)[0]
    submarine.press(player, first)
    hub.read_until(player, "once the program is ready.")
    player.tap("Execute")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    for commands in rest:
        submarine.execute(player, commands)
    hub.read_until(player, "You are a born submarine pilot")
    minigames.read_story(player, until=lambda: player.sees("Agent Training"))
    player.wait_for_text("1/3")


def test_every_challenge_is_won_in_stars_and_opens_the_next(stage):
    player = hub.reach_the_clue_hunt(stage)
    play_challenge(player, 1)
    assert player.control("Level 2", under="Mine Dive").enabled
    play_challenge(player, 2)
    play_challenge(player, 3)


def test_the_sonar_shows_the_hidden_mines_once_for_each_use(stage):
    player = hub.reach_the_clue_hunt(stage)
    for number in (1, 2):
        play_challenge(player, number)
    open_challenge(player, 3)
    *before, hidden = submarine.way(1, 2)
    for section in before:
        for commands in section:
            submarine.execute(player, commands)
    submarine.wait_to_program(player)
    player.wait_for_text("Hidden mines ahead")
    player.wait_until(lambda: player.can_tap("Sonar") and player.get(SONAR, "isReady"),
                      "the sonar button refilled after the first pulse", 60)
    player.wait_for_text("x3")
    player.tap("Sonar")
    player.wait_until(lambda: submarine.session(player)["sonarUsed"] == 1, "a use counted", 10)
    player.tap("Sonar")
    player.wait(1)
    assert submarine.session(player)["sonarUsed"] == 1, "no second use while the pulse lasts"
    player.wait_for_text("x2", timeout=30)
    for commands in hidden:
        submarine.execute(player, commands)
    player.wait_until(lambda: submarine.session(player)["isCompleted"], "the beacon collected", 60)


def test_a_sunk_submarine_costs_a_life_a_restart_gives_it_back_and_progress_is_kept(stage):
    player = hub.reach_the_clue_hunt(stage)
    open_challenge(player, 1)
    first, _ = submarine.way(1, 0)
    for commands in first:
        submarine.execute(player, commands)
    submarine.wait_to_program(player)
    sink_in_the_mine_field(player, 2)
    submarine.wait_to_program(player)
    player.check_layout()

    player.key("Escape")
    player.tap("Restart")
    player.wait_for_text("OR FEWER")
    assert submarine.session(player)["attempts"] == 0
    player.tap("Got it!")
    player.wait_for_text("03")
    player.wait_until(lambda: submarine.session(player)["isStarted"], "play again", 30)
    player.key("Escape")
    player.tap("Quit")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("QUIT")
    player.wait_for_text("Today's Mission")
    open_challenge(player, 1)
    submarine.play_level(player, 1, 0)
    see_after_any_story(player, "3 Stars")
    player.tap("Next")
    player.wait_for_text("Today's Mission")
    hub.quit_hub(player)

    player.restart()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)
    player.wait_for_text("Today's Mission")
    assert player.control("Level 2", under="Mine Dive").enabled, "the star is kept"


def win_todays_mission(player, stage, solve):
    player.tap("Play", under="Available")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    solve()
    hub.read_until(player, "New clue found!")
    player.tap("OK")
    player.wait_until(lambda: player.sees("Today's Mission"), "the clue hunt", 30)
    player.quit()
    stage.skip(days=1)
    player.start()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)


def test_todays_submarine_mission_lost_stays_open_and_then_wins_its_clue(stage):
    player = hub.reach_the_clue_hunt(stage)
    win_todays_mission(player, stage, lambda: codebreak.solve(player))
    win_todays_mission(player, stage, lambda: laser.play_level(player, 2, 0))
    player.tap("Play", under="Available")
    hub.read_until(player, "CLUE #3")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    first, _ = submarine.way(2, 0)
    for commands in first:
        submarine.execute(player, commands)
    for lives_left in (2, 1):
        submarine.wait_to_program(player)
        sink_in_the_mine_field(player, lives_left)
    player.wait_for_text("Last chance!")
    submarine.wait_to_program(player)
    submarine.execute(player, submarine.INTO_A_MINE)
    player.wait_until(lambda: submarine.session(player)["isCompleted"], "the last life", 30)
    hub.read_until(player, "Try the mission again!")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_for_text("Today's Mission")
    player.wait_for_text("2/39")
    assert player.control("Play", under="Available").enabled, "a lost mission stays open"

    player.tap("Play", under="Available")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    submarine.play_level(player, 2, 0)
    hub.read_until(player, "New clue found!")
    player.wait_for_text("Wax Seal")
    player.check_layout()
    player.tap("OK")
    player.wait_for_text("3/39")

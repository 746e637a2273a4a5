"""A rider who passes the last level of Easy for the first time hears that every level is done,
and "Next level" leads to the level menu of Medium, its first level chosen and the rest locked; the
pass of that level there leads on to the next level of Medium, and after a restart of the program
the ride opens on Medium with the new stars kept; there the difficulty menu leads to Easy at the
saved level with that level's scores, and to Hard, where the saved level is locked, at its first
level."""

from lumtree import island

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

LAST = 11
MENU = "Dudu.ScrollableLevelSelectMenu"
BUTTON = "Dudu.LevelSelectStarMenuButton"
# A difficulty by its number, as the game and its stored record give it.
EASY, MEDIUM, HARD = 0, 1, 2
ALL_LEVELS_LINES = ["You escaped from every part of Quelmont Factory. Amazing!",
                    "My lasers, my saws, my Vorpuffs... and you got past them all!",
                    "Time for a rest, Agent. You really earned it!"]


def available(player, number):
    return player.get(BUTTON, "isAvailable", of=f"Level {number - 1}")


def level_menu_on(player, difficulty, level, last_open=True):
    """Waits for the level menu of that difficulty, the level of that number chosen there and, by
    `last_open`, the last one open."""
    player.wait_for_text("Pick a level", timeout=30)
    player.wait_for_text(f"DIFFICULTY: {difficulty}", timeout=10)
    player.wait_until(lambda: player.get(MENU, "selectedValue") == level - 1,
                      f"level {level} chosen", 5)
    assert available(player, level), f"level {level} is open at {difficulty}"
    if last_open:
        assert not available(player, level + 1), f"level {level + 1} is locked at {difficulty}"


def test_the_last_easy_level_leads_on_to_medium_which_is_kept_over_a_restart(stage):
    player = ride.rider_past_levels(
        stage, LAST - 1, stories=[s for s in ride.STORIES if s != "Completed All Levels Start"])
    ride.open_from_launcher(player)
    # Picked in the level menu, as the last level's run was recorded.
    ride.through_menus(player, LAST)
    ride.start_level(player)
    assert player.get(ride.GAME, "levelData")["id"] == LAST - 1
    ride.ride(player, RUNS[LAST], limit=150)
    assert ride.session(player)["isCompleted"]
    # The story of a difficulty finished comes before the pass screen.
    for line in ALL_LEVELS_LINES:
        player.wait_for_text(line, timeout=15)
        player.key("Space")
    player.wait_for_text(f"You Passed Level {LAST}", timeout=30)
    assert "ZV_EscapeQuelmont Completed All Levels Start" in \
        ride.record(player, "GorvanePlayer")["storysPlayed"]
    ride.tally_by_taps(player, 3)
    player.tap("Next level")

    level_menu_on(player, "MEDIUM", 1)
    # The objectives card comes up a moment after the menu.
    player.wait_until(lambda: not player.look().faults(), "the objectives card in place", 5)
    player.check_layout()
    saved = ride.record(player)
    assert (saved["selectedDifficulty"], saved["selectedLevelId"]) == (MEDIUM, 0)
    ride.into_the_ride(player)
    assert player.get(ride.GAME, "levelData")["id"] == 0
    assert player.get(ride.GAME, "currentDifficulty") == MEDIUM
    ride.ride(player, RUNS[1])
    assert ride.session(player)["isCompleted"]
    player.wait_for_text("You Passed Level 1", timeout=30)
    assert player.sees("DIFFICULTY: MEDIUM")
    stars = ride.session(player)["stars"]
    assert stars > 0, ride.session(player)
    ride.tally_by_taps(player, stars)
    # A level that is not a difficulty's last leads on within the same difficulty.
    player.tap("Next level")
    level_menu_on(player, "MEDIUM", 2)

    player.restart()
    island.wait_until_free(player)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    level_menu_on(player, "MEDIUM", 2)
    assert ride.level_stars(player, 1) == stars
    saved = ride.record(player)
    kept = {(r["level"], r["difficulty"]): r for r in saved["levelResults"]}
    assert kept[(LAST - 1, EASY)]["hasPassed"]
    assert kept[(0, MEDIUM)]["hasPassed"] and kept[(0, MEDIUM)]["statusScore"] == stars
    assert (saved["selectedDifficulty"], saved["selectedLevelId"]) == (MEDIUM, 1)

    player.tap("Back", under="Level Menu")
    player.wait_for("Hard", under="Difficulty Menu")
    assert player.get("Dudu.DifficultySelectMenu", "selectedValue") == MEDIUM
    # Medium holds the new stars; Easy one star for each of ten levels and three for the last.
    assert player.sees(f"{stars}/{3 * LAST} STARS")
    assert player.sees(f"{10 + 3}/{3 * LAST} STARS")
    # Easy, finished, opens on the saved level 2, and its card tells level 2's scores.
    player.tap("Easy", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    level_menu_on(player, "EASY", 2, last_open=False)
    player.wait_for_text("3,750pts or more")
    player.tap("Back", under="Level Menu")
    player.tap("Hard", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    # The saved level 2 is locked at Hard: the level menu chooses the last open one instead.
    level_menu_on(player, "HARD", 1)
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)
    assert player.get(ride.GAME, "levelData")["id"] == 0
    assert player.get(ride.GAME, "currentDifficulty") == HARD

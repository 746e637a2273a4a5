"""The escape ride's setbacks: a bike tipped over backwards crashes and a new one comes at the start;
the options hold the ride still, show the objectives and the instructions and restart the level,
which is then won and pays its first-time reward; after a restart of the program the level's stars
are still there, the options lead back to the level menu, and they quit to the island."""

from lumtree import island, minigames, rewards

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

OPTIONS = "Hud/HUD/Play/Options"


def open_options(player):
    player.tap(OPTIONS)
    player.wait_for_text("Paused")
    player.wait(1)


def test_a_crash_a_pause_a_restart_and_a_quit_keep_the_progress(stage):
    # On an old square screen, where the HUD's readouts stand closest.
    player = ride.returning_rider(stage, size=(1024, 768))
    ride.open_from_launcher(player)
    ride.through_menus(player, level=1, rider="Mr Torvin")
    ride.start_level(player)

    # Full throttle and leaning back on the flat tips the bike over.
    ride.ride(player, [[0, "Up", "down"], [10, "Left", "down"]], limit=10,
              until=lambda: ride.session(player)["crashTotal"] == 1)
    player.wait_for_text("Oops! Back in a jiffy!", timeout=10)
    player.wait_for_text("TO RIDE AGAIN", timeout=10)
    player.check_layout()
    player.key("Space")
    player.wait_until(lambda: ride.chassis(player) and not player.sees("Oops!"), "a new bike", 15)
    assert player.get(ride.PLAYER, "checkpointInfo")["id"] == -1, \
        "the new bike comes at the start, as no checkpoint was passed"

    open_options(player)
    minigames.browse_options(player, lambda: ride.chassis(player), "3,500pts or more")
    player.tap("Restart")
    ride.start_level(player)
    assert ride.session(player)["crashTotal"] == 0, "a restart begins the level afresh"
    ride.ride(player, RUNS[1])
    assert ride.session(player)["isCompleted"]
    player.wait_for_text("You Passed Level 1", timeout=30)
    player.wait_until(lambda: ride.stars_shown(player) == 3, "three stars", 30)
    player.tap("Quit")
    player.wait_until(lambda: minigames.is_on_island(player) or player.sees("Collect"),
                      "the island", 40)
    cards = rewards.settle(player)
    assert any(int(card.get("Rewards (OPEN)/Content/Window/Body/Main/Tokens/Number", 0)) > 0
               for card in cards), "the first pass pays its tokens"

    player.restart()
    island.wait_until_free(player)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    player.wait_for_text("Pick a level")
    assert ride.level_stars(player, 1) == 3
    saved = ride.record(player)
    [result] = [r for r in saved["levelResults"] if r["level"] == 0]
    assert result["hasPassed"] and result["statusScore"] == 3
    assert saved["tapToReplayInteractionCount"] == 1
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)
    player.tap("Ride!")
    ride.start_level(player)
    open_options(player)
    player.tap("Levels")
    player.wait_for_text("Pick a level", timeout=30)
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)
    player.tap("Ride!")
    ride.start_level(player)
    open_options(player)
    player.tap("Quit")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("QUIT")
    minigames.wait_until_back(player)
    assert minigames.is_on_island(player)

"""Every level of the escape ride after the first is won by replaying its recorded run by the arrow
keys and Space, each ride going on from the last one's "Next level" or, for a level before the one
just won, from the level menu; a rider who rides flat out
into the saws crashes, starts again at the checkpoint behind and ends with the crash counted; and
the gentler levels each have a saw that only a rider who waits for it gets past. The third level's
crates settle alike however long the island ran before it."""

import pytest
from lumtree import minigames

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

# Levels by their number in the menu, a few to a journey so that they run side by side. A level
# that does not follow the one before is picked from the level menu: a ride goes alike whichever
# levels came before it.
GROUPS = [[2, 3, 4], [5, 6, 7], [8, 9, 5, 3], [10, 11]]
SAW = "Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle"


@pytest.mark.parametrize("numbers", GROUPS, ids=lambda numbers: "-".join(map(str, numbers)))
def test_each_level_is_won_by_its_recorded_run(stage, numbers):
    player = ride.rider_past_levels(stage, numbers[0] - 1)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    for previous, number in zip([None, *numbers], numbers):
        ride.into_the_ride(player, None if previous in (None, number - 1) else number)
        assert player.get(ride.GAME, "levelData")["id"] == number - 1
        ride.ride(player, RUNS[number], limit=150)
        result = ride.session(player)
        assert result["isCompleted"] and result["crashTotal"] == 0, (number, result)
        # A ride without a crash earns two stars, and one that lands a flip three.
        flips = any(key == "Left" for _, key, *_ in RUNS[number])
        assert result["stars"] == (3 if flips else 2), (number, result)
        player.wait_for_text(f"You Passed Level {number}", timeout=30)
        player.tap("Next level")
    player.wait_for_text("Pick a level", timeout=30)


def test_riding_flat_out_into_the_saws_crashes_and_starts_again_at_the_checkpoint(stage):
    player = ride.rider_past_levels(stage, 3)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    ride.into_the_ride(player)
    checkpoints = [flag.position[0] for flag in
                   player.objects(None, "Dudu.Gorvane.EscapeQuelmont.CheckpointTrigger")]
    ride.ride(player, [[0, "Up", "down"]], limit=60, crashes=1)
    crashed_at = ride.along(player)
    player.wait_for_text("PRESS SPACE TO RIDE AGAIN!", timeout=10)
    player.key("Space")
    player.wait_until(lambda: ride.session(player)["isPlayerActive"], "the ride again", 20)
    behind = max(x for x in checkpoints if x < crashed_at)
    assert abs(ride.along(player) - behind) < 3, (ride.along(player), behind)
    ride.ride(player, [[0, "Up", "down"]], limit=150)
    result = ride.session(player)
    assert result["isCompleted"] and result["crashTotal"] >= 1
    player.wait_for_text("You Passed Level 4", timeout=30)


@pytest.mark.parametrize("number", [2, 5, 8])
def test_holding_the_throttle_alone_crashes_on_a_gentler_level(stage, number):
    player = ride.rider_past_levels(stage, number - 1)
    ride.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    ride.into_the_ride(player)
    assert player.get(ride.GAME, "levelData")["id"] == number - 1
    assert player.objects(None, SAW), "the level has a saw to wait for"
    ride.ride(player, [[0, "Up", "down"]], limit=60, crashes=1)
    assert ride.session(player)["crashTotal"] == 1, "holding the throttle does not win"


def test_the_crates_of_the_third_level_settle_alike_however_long_the_island_ran_before_it(stage):
    """The track's parts come to life, crates and all, on physics steps of their own, and lie as
    they settled when the ride begins."""
    def third_level(player):
        ride.ride_from_launcher(player, level=3)
        return sorted(tuple(body.position) for body in player.objects(component="Body2D"))

    minigames.check_alike_however_long_the_island_ran(
        stage, third_level, start=lambda stage: ride.rider_past_levels(stage, 2))

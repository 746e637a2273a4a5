"""A rider who has never met a lift rides the Lift Shaft by its recorded run: the ride stops
before the first lift while Dr. Quincel tells how to ride it, goes on at a press of Space, and
after a restart of the level rides past the same spot without the story again."""

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

STORY = "First Lift Start"
SPOT = "Dudu.Gorvane.EscapeQuelmont.PlayStoryEventTrigger"
FIRST_LINE = "A lift! Stop at the edge and wait until the lift comes over to you."
SECOND_LINE = "Ride on, let it carry you across, and ride off at the other side."
OPTIONS = "Hud/HUD/Play/Options"


def test_the_first_lift_is_explained_once_and_not_again_after_a_restart(stage):
    player = ride.riding_the_next_level_unheard(stage, 6, STORY)
    spots = sorted(spot.position[0] for spot in player.objects(None, SPOT))
    assert spots, "the Lift Shaft has a lift and its story spot"

    ride.ride(player, RUNS[7], until=lambda: player.sees(FIRST_LINE))
    assert player.sees(FIRST_LINE), "the story is told on the way to the lift"
    assert abs(ride.along(player) - spots[0]) < 4, (ride.along(player), spots)
    before = ride.chassis(player).position
    player.wait(1)
    assert ride.chassis(player).position == before, "the ride waits while the story is told"
    player.check_layout()
    player.key("Space")
    player.wait_for_text(SECOND_LINE, timeout=10)
    player.key("Space")
    player.wait_until(lambda: not player.sees(SECOND_LINE), "the story to end", 10)
    assert f"ZV_EscapeQuelmont {STORY}" in ride.record(player, "GorvanePlayer")["storysPlayed"]
    # The ride goes on by itself once the story is over.
    ride.ride(player, [[0, "Up", "down"]], limit=2)
    assert ride.along(player) > before[0] + 1, "the bike rides on after the story"

    player.tap(OPTIONS)
    player.wait_for_text("Paused")
    player.wait(1)
    player.tap("Restart")
    ride.start_level(player)
    told = []
    ride.ride(player, RUNS[7], until=lambda: told.append(player.sees(FIRST_LINE)) or told[-1]
              or ride.along(player) > spots[-1] + 5)
    assert ride.along(player) > spots[-1] + 5, "the replay rides past every story spot"
    assert not any(told), "the story is told only once to a player"

"""Every race of the vehicle chase won with three stars by replaying its recorded run, one after
the other by "Play again"."""

from vehicle_chase import chase
from vehicle_chase.recorded_runs import RUNS


def test_every_race_is_won_by_replaying_its_recorded_run(stage):
    player = chase.open_first_race(stage, "Bristlecap")
    for number in range(1, 7):
        chase.start_race(player)
        chase.race(player, run=RUNS[number])
        chase.wait_for_result(player)
        result = chase.session(player)
        assert result["levelId"] == number - 1
        assert result["stars"] == 3, f"race {number} saved {result['remainingCash']}"
        if number < 6:
            chase.play_again(player, number + 1)

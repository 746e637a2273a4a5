"""A crash in the vehicle chase: the second race's rock, ridden without a dive, tips the buggy head
over heels; two seconds later a new buggy stands where the rider's head hit, a
countdown runs and the race goes on to the bank."""

from vehicle_chase import chase

CRASH = "Vornash.ZoboRacers.ResetVehicleState"
HEAD = "Vornash.ZoboRacers.CharacterHead"
COUNTDOWN = "Vornash.ZoboRacers.ZoboRacersResumePlayCountdown"


def test_a_buggy_tipped_over_on_the_rock_is_replaced_where_it_fell(stage):
    player = chase.open_first_race(stage, "Bristlecap")
    chase.start_race(player)
    chase.race(player)
    chase.wait_for_result(player)

    chase.play_again(player, 2)
    chase.start_race(player)
    chase.race(player, dive=False, until=lambda: bool(player.objects(component=CRASH)))
    hit = player.get(HEAD, "contactPosition")["x"]
    crashed_at = player.clock
    # The wreck flies off, and the new buggy is made when the two seconds are up.
    player.wait(2.1 - (player.clock - crashed_at))
    player.wait_until(lambda: player.objects(component=COUNTDOWN), "the countdown", 1)
    buggy = chase.chassis(player)
    assert abs(buggy.position[0] - hit) < 2, "it stands where the head hit"
    nose = buggy.rotation[2]
    assert min(nose, 360 - nose) < 45, "on its wheels, along the slope"
    assert player.objects(component=CRASH), "waiting for the countdown"
    player.check_layout()
    player.wait_until(lambda: not player.objects(component=CRASH), "the race to go on", 5)
    chase.race(player)
    chase.wait_for_result(player)
    assert chase.session(player)["isCompleted"]

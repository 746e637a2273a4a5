"""The last room's gate holds Pip back while it stands up, however long the arrow is held, and
lets Pip through once it has sunk into the floor; the sign on the far wall reads SAFE until the
fire breaks out behind the wall, then CAUTION. (The deck and its lifts are ridden in every room's
journey.)"""

from fire_rescue import rescue

SIGN = "Wall Display/Board/Canvas/Condition"


def test_a_gate_holds_pip_back_until_it_sinks_and_the_sign_follows_the_fire(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Easy")
    rescue.passed_before(player, "Easy", [1, 2, 3])
    player.tap("Play")
    rescue.choose_difficulty(player, "Easy")
    rescue.choose_level(player, 4)
    rescue.start_playing(player)

    [(gate, _)] = rescue.gates(player).items()
    before = (gate[0], gate[1] - 1)
    rescue.walk_to(player, *before, near=0.15)
    rescue.face(player, "Up")
    assert player.text_of(SIGN) == "SAFE"

    def state():
        return rescue.gates(player)[gate]

    # Pushed against while it stands up and is not about to sink.
    player.wait_until(lambda: state()["isUp"] and state()["isClosed"], "the gate to stand shut", 30)
    for _ in range(6):
        rescue.steer(player, "Up", 0.25)
        assert rescue.where(player)[1] < gate[1] - 0.3, "the shut gate holds Pip back"
    assert state()["isUp"]
    rescue.run_through(player, before, gate)
    assert rescue.where(player)[1] > gate[1] + 0.3, "through the sunk gate"

    player.wait_until(lambda: rescue.burning(player), "the fire to break out", 90)
    player.wait_until(lambda: player.text_of(SIGN) == "CAUTION", "the sign to warn of the fire", 5)


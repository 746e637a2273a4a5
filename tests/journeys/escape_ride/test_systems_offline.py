"""Three crashes in one stretch of the Saw Mill: each tumbles the rider in slow motion, shows the
recovery panel and counts a new bike in; the third brings Dr. Quincel's story for a rider who has
not heard it, and the clock and the saws stop until the next checkpoint, where the systems count
back in. A crash after that checkpoint brings the new bike there, sheltered for ten seconds."""

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

STORY = "Systems Offline Start"
FIRST_LINE = "Three crashes in a row? Let me help. I have switched off the factory's computers!"
LINES = [FIRST_LINE, "The clock, the lasers and the saws stop until you reach the next flag.",
         "Hey! Who turned off my machines?"]
SAW = "Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle"
RAGDOLL = "Dudu.Gorvane.EscapeQuelmont.CharacterRagdollState"
SLOWMO = "Dudu.CameraSlowmo"
COUNTDOWN = "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontResumePlayCountdown"
SHELTER = "Dudu.Gorvane.EscapeQuelmont.PlayerInvulnerableBehaviour"
SHUTDOWN = "Dudu.Gorvane.EscapeQuelmont.SystemsShutdownBehaviour"
# Full throttle and leaning back on the flat tips the bike over.
TIP_OVER = [[-1e9, "Up", "down"], [-1e9, "Left", "down"]]


def saws_running(player):
    return [bool(player.get(SAW, "isActivated", of=saw.path))
            for saw in player.objects(None, SAW)]


def clock(player):
    return ride.session(player)["passedTime"]


def crash(player, count, first=False):
    """Tips the bike over until the crash of that count, once the shelter of the last new bike
    has worn off, as it keeps the rider from knocks; Space calls the next bike, whose hint is
    shown until it has been used three times."""
    ride.ride(player, TIP_OVER, limit=30, until=lambda: ride.session(player)["crashTotal"] == count)
    assert ride.session(player)["crashTotal"] == count
    if first:
        player.wait_until(lambda: player.objects(None, RAGDOLL), "the rider to tumble", 5)
        assert any(float(player.get(SLOWMO, "speedScale", of=each.path)) < 1
                   for each in player.objects(None, SLOWMO)), "the crash is seen in slow motion"
    player.wait_for_text("Oops! Back in a jiffy!", timeout=10)
    if count <= 3:
        player.wait_for_text("TO RIDE AGAIN", timeout=10)
    else:
        player.wait(3)
        assert not player.sees("TO RIDE AGAIN"), "the hint is known after three new bikes"
    player.key("Space")


def wait_for_new_bike(player):
    player.wait_until(lambda: player.objects(None, COUNTDOWN), "the countdown of the new bike", 10)
    player.wait_until(lambda: not player.objects(None, COUNTDOWN), "the countdown to end", 15)
    player.wait_until(lambda: player.objects(None, SHELTER), "the new bike to land sheltered", 5)


def test_the_third_crash_switches_the_systems_off_until_the_next_checkpoint(stage):
    player = ride.riding_the_next_level_unheard(stage, 2, STORY)
    assert saws_running(player) and all(saws_running(player)), "the Saw Mill's saws run"

    crash(player, 1, first=True)
    wait_for_new_bike(player)
    crash(player, 2)
    wait_for_new_bike(player)
    crash(player, 3)

    player.wait_for_text(FIRST_LINE, timeout=15)
    player.check_layout()
    for line in LINES:
        player.wait_for_text(line, timeout=5)
        player.key("Space")
    player.wait_until(lambda: not any(player.sees(line) for line in LINES), "the story to end", 10)
    assert f"ZV_EscapeQuelmont {STORY}" in ride.record(player, "GorvanePlayer")["storysPlayed"]
    wait_for_new_bike(player)
    assert player.get(ride.PLAYER, "checkpointInfo")["id"] == -1, "no checkpoint was passed yet"
    assert player.sees("SYSTEMS OFFLINE! RIDE TO THE NEXT CHECKPOINT")
    player.check_layout()
    assert not any(saws_running(player)), "the saws stop with the systems"
    stopped = clock(player)
    player.wait(1)
    assert clock(player) == stopped, "the clock stops with the systems"

    ride.ride(player, RUNS[3], limit=60,
              until=lambda: player.get(ride.PLAYER, "checkpointInfo")["id"] >= 0)
    checkpoint = player.get(ride.PLAYER, "checkpointInfo")
    assert checkpoint["id"] >= 0, "the ride reaches the next checkpoint"
    player.wait_for_text("SYSTEMS BACK IN", timeout=5)
    player.wait_for_text("SYSTEMS ONLINE!", timeout=10)
    player.wait_until(lambda: not player.objects(None, SHUTDOWN), "the systems to come back", 10)
    assert all(saws_running(player)), "the saws run again"
    assert ride.session(player)["crashSectionCount"] == 0
    going = clock(player)
    player.wait(1)
    assert clock(player) > going, "the clock runs again"

    crash(player, 4)
    wait_for_new_bike(player)
    assert player.get(ride.PLAYER, "checkpointInfo")["id"] == checkpoint["id"]
    assert abs(ride.along(player) - checkpoint["position"]["x"]) < 6, \
        "the new bike comes at the last checkpoint"
    assert not player.sees("SYSTEMS OFFLINE"), "one crash in a new stretch switches nothing off"
    # Leaning back under the shelter tips the bike without a crash, until the shelter wears off.
    sheltered = []

    def still_sheltered():
        if player.objects(None, SHELTER):
            sheltered.append(float(player.get(SHELTER, "passedTime")))
            crashes.append(ride.session(player)["crashTotal"])
            return True
        return False

    # The tipped bike may crash in the very step that the shelter wears off.
    crashes = []
    ride.ride(player, TIP_OVER, limit=30,
              until=lambda: not still_sheltered() or ride.session(player)["crashTotal"] > 4)
    assert crashes and set(crashes) == {4}, "no crash while the bike is sheltered"
    tricks = ride.session(player)["tricks"]
    assert tricks["backFlips"] == tricks["frontFlips"] == 0, \
        f"a bike that tumbles over on its rider turns no flips: {tricks}"
    assert sheltered and sheltered[-1] > 9, f"the shelter lasts ten seconds: {sheltered[-1:]}"

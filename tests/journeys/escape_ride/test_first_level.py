"""A rider opens the escape ride from the launcher, goes through the title, the difficulty, level
and rider menus, and wins the first level by its recorded ride, flip and all; the level rides
alike however long the island ran before it, however long the rider took to be chosen, and
however long the how-to-play card stayed up."""

import re

from lumtree import minigames

from escape_ride import ride
from escape_ride.recorded_runs import RUNS


def test_the_first_level_is_won_with_a_flip_by_the_keys_from_the_launcher_card(stage):
    # On a wide screen, where the HUD's corners are furthest apart.
    player = ride.returning_rider(stage, size=(2560, 1080))
    ride.open_from_launcher(player)
    ride.through_menus(player, level=1, rider="Agent Vello", difficulty="Easy")
    # The level's banner counts its time bonus up beside its caption.
    player.wait_for_text("TO START", timeout=30)
    player.key("Space")
    player.wait_for_text("TIME BONUS", timeout=10)
    player.wait_until(lambda: player.sees(re.compile(r"\+[1-9][\d,]* pts")), "the bonus counted", 10)
    player.check_layout()
    ride.check_texts_apart(player, "Level Start")
    player.wait_until(lambda: ride.session(player)["isStarted"] and ride.chassis(player),
                      "the ride to begin", 30)
    player.wait(1)
    player.check_layout()
    ride.ride(player, RUNS[1])
    session = ride.session(player)
    assert session["isCompleted"] and session["crashTotal"] == 0
    assert session["tricks"]["backFlips"] >= 1
    player.wait_for_text("You Passed Level 1", timeout=30)
    player.wait_until(lambda: ride.stars_shown(player) == 3, "three stars", 30)
    player.check_layout()
    saved = ride.record(player)
    [result] = [r for r in saved["levelResults"] if r["level"] == 0 and r["difficulty"] == 0]
    assert result["hasPassed"] and result["statusScore"] == 3
    assert saved["preferredCharacter"] == 1


def test_the_first_level_rides_alike_however_long_the_island_ran_before_it(stage):
    def first_level(player):
        ride.ride_from_launcher(player, level=1)
        return ride.chassis(player).position

    minigames.check_alike_however_long_the_island_ran(stage, first_level, start=ride.returning_rider)


def test_the_first_level_rides_alike_however_long_the_rider_was_chosen(stage):
    """The track is read as the level is picked, and the ride steps from its own start whenever
    the rider is chosen."""
    def at_the_riders(stage):
        player = ride.returning_rider(stage)
        ride.open_from_launcher(player)
        ride.to_the_riders(player, level=1)
        return player

    def first_level(player):
        player.tap("Mr Torvin")
        player.tap("Ride!")
        ride.start_level(player)
        player.ask("key", "Up", "down")
        player.wait(1.51)
        return ride.chassis(player).position

    minigames.check_alike_however_long_the_island_ran(stage, first_level, start=at_the_riders)


def test_the_first_level_rides_alike_however_long_the_how_to_play_card_stayed_up(stage):
    """The ride's steps are laid out from the countdown, so that a card passed a frame or a second
    and more later, or a banner cut short, rides off alike; the bike stands still under the card,
    settling on its wheels by no more than a hair."""
    def first_level(frames, cut_short):
        player = ride.returning_rider(stage)
        ride.open_from_launcher(player)
        ride.through_menus(player, level=1)
        player.wait_for_text("TO START", timeout=30)
        player.wait(frames / 60)
        player.key("Space")
        if cut_short:
            player.wait_for_text("TIME BONUS", timeout=10)
            player.key("Space")
        # From the frame in which the bike reaches the start gate.
        assert player.wait_watching(1800, 1 / 60,
                                    ("field", ride.GAME, "sessionData.isStarted", "is", True)) < 1800
        player.wait(1)
        player.ask("key", "Up", "down")
        player.wait(1.51)
        position = ride.chassis(player).position
        player.quit()
        return position

    # Six frames hold five steps: a card held for each of six frames in a row lays them out each
    # its own way, as one held two seconds and a half does, or one whose banner is cut short.
    cases = [(frames, False) for frames in range(30, 36)] + [(150, False), (31, True)]
    check_alike({case: first_level(*case) for case in cases}, "(frames held, banner cut)")


def test_the_first_level_rides_on_alike_however_long_the_help_paused_it(stage):
    """Play comes back from a pause on steps laid out afresh, so that a pause a frame longer or
    shorter leaves the ride as it was."""
    def paused(frames):
        player = ride.returning_rider(stage)
        ride.open_from_launcher(player)
        ride.through_menus(player, level=1)
        ride.start_level(player)
        player.ask("key", "Up", "down")
        player.wait(0.5)
        player.tap("Hud/HUD/Play/Help")
        player.wait(frames / 60)
        player.tap("Screens/Instructions/Panel/Close")
        player.wait(2)
        position = ride.chassis(player).position
        player.quit()
        return position

    check_alike({frames: paused(frames) for frames in range(30, 36)}, "frames paused")


def check_alike(places, how):
    """Fails unless each of `places` lies within a hair of the first."""
    __tracebackhide__ = True
    first = next(iter(places.values()))
    apart = {case: place for case, place in places.items()
             if max(abs(a - b) for a, b in zip(place, first)) > 1e-3}
    assert not apart, f"the bike rode elsewhere than at {first} by {how}: {apart}"

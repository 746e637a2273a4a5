"""The vehicle chase from its portal on the Vornash island: the title's sign knocked off its wires,
the first race won by diving down the slopes, and the progress kept after a restart."""

import math

from lumtree import island, minigames

from vehicle_chase import chase


def test_the_first_race_is_won_by_diving_and_its_stars_stay_after_a_restart(stage):
    player = island.guest(stage, scene="VRNA_island")
    minigames.enter_portal(player, chase.PORTAL)
    chase.knock_down_the_sign(player)
    player.check_layout()
    chase.start_from_title(player)
    chase.pick_race(player, 1)
    # Back and Go! stand under the first and the last card, not off at the screen's corners.
    player.wait_for_text("Pick your racer!")
    player.wait_until_still("the rider cards to come to rest")
    for button, card in (("Back", "Tabbet"), ("Go!", "Quenna")):
        x, y, width, height = player.control(button, under="Rider Menu").rect
        left, bottom, card_width, card_height = player.object(f"Rider Menu/Riders/{card}").rect
        assert left < x + width / 2 < left + card_width, f"{button} is not under {card}"
    chase.pick_rider(player, "Quenna")
    player.wait_for_text("How to play")
    # On keys the first page tells of the spacebar's dive, under its own heading and picture.
    assert player.sees("Dive down the hills") and player.sees("Press the spacebar")
    chase.through_instructions(player)
    # The race's story speaks first, with no card under its words that its Space would close
    # unread; the card before the race comes once it has let go.
    player.wait_for_text("Alarm at the bank!")
    player.wait(1)
    assert not player.objects(chase.CARD)
    chase.read_to_the_help(player)
    player.check_layout_at_every_size()
    # It names the keys, and no drop button stands on a desktop.
    card = player.control(chase.CARD)
    assert "HIT SPACE KEY TO START" in card.labels and "Space" in card.labels
    assert not any("button" in label for label in card.labels)
    assert not player.can_tap(chase.DROP)
    chase.start_race(player)
    chase.race(player)
    chase.wait_for_result(player)
    result = chase.session(player)
    assert result["stars"] == 3
    assert result["characterType"] == 3
    assert player.sees("Robbery stopped!")
    player.check_layout()
    # The three lit stars' halos stand clear of each other.
    minigames.settle_result(player)
    halos = []
    for star in ("One", "Two", "Three"):
        x, y, width, height = player.object(f"Stars/{star}/Shine/Gold/Glow").rect
        turn = math.radians(player.object(f"Stars/{star}").rotation[2])
        halos.append((x + width / 2, y + height / 2,
                      width / 2 / (abs(math.cos(turn)) + abs(math.sin(turn)))))
    for (ax, ay, a_radius), (bx, by, b_radius) in zip(halos, halos[1:]):
        assert math.hypot(ax - bx, ay - by) > a_radius + b_radius, "two halos meet"
    # The race's map, cash and clock have gone from round the result.
    others = [text.text for text in player.look().texts if not text.path.startswith("Screens/Result")]
    assert not others, f"the race's words stay round its result: {others}"

    player.restart()
    island.wait_until_free(player)
    minigames.enter_portal(player, chase.PORTAL)
    chase.start_from_title(player)
    player.wait_for_text("Pick a race")
    # The race menu leads only on, so it offers no Back that would do nothing.
    player.wait_for_text("Play")
    assert not player.sees("Back")
    assert chase.is_open(player, 2) and not chase.is_open(player, 3)
    player.tap("2", under="Level Menu")
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Pick your racer!")
    assert player.get("Vornash.ZoboRacers.ZoboRacersCharacterSelectMenu", "selectedCharacter") == 3

"""A room left to burn: with its barrels safe in their bin once the alarm has rung and no fire
put out, the fire spreads at each alarm until six tiles burn, when smoke fills the room and a red
border rims the screen; Pip stands in the flames until the health runs out, the reason shows and
the level is failed. The room stays unpassed. A dawdler loses the later rooms at Hard."""

import math

import pytest

from fire_rescue import rescue

BORDER = "Brinkwell.FireRescue.FireRescueCharacterDamageBorder"
SMOKE = "Brinkwell.FireRescue.RoomSmokeEffects"
HAZARDOUS = 2


def test_a_room_left_to_burn_fills_with_smoke_and_runs_the_health_out(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Hard")
    rescue.start_playing(player)
    # With the bin full and nothing burning the doors would open: the alarm rings first.
    player.wait_until(lambda: rescue.burning(player), "the first fire", 90)
    rescue.save_barrels(player)
    assert not player.objects(component=SMOKE) and not player.objects(component=BORDER)

    player.wait_until(lambda: len(rescue.burning(player)) >= 6, "six fires", 240)
    player.wait_until(lambda: rescue.session(player)["dangerCategory"] == HAZARDOUS, "the danger", 5)
    player.wait(1)
    assert player.objects(component=SMOKE) and player.objects(component=BORDER)
    player.check_layout()

    px, pz = rescue.where(player)
    fx, fz = min(rescue.burning(player), key=lambda fire: math.dist(fire, (px, pz)))
    rescue.walk_to(player, fx, fz, near=0.3, tries=40)
    player.wait_for_text("OUT OF HEALTH", timeout=60)
    player.wait_for_text("Play again", timeout=30)
    assert player.sees("FAILED LEVEL 1")
    assert rescue.session(player)["failedReasonOption"] == 2
    # No medal is said kindly, as every other game's result says it, and no raw name shows.
    assert player.sees("Not this time")
    player.check_words()
    player.check_layout()

    player.tap("Play again")
    player.wait_for_text("Pick a level")
    player.tap("Back", under="Level Menu")
    player.wait_for_text("Difficulty")
    assert "0/4 PASSED" in player.control("Hard", under="Difficulty Menu").labels


# A dawdler at Hard: one who stands still from the start, and one who saves the barrels but puts
# out no fire. Either loses the later rooms within that many seconds: the barrels left standing
# blow up or the health runs out, and the one who saved them runs out of health in the smoke.
# A gentler fire lets them last longer than that.
@pytest.mark.parametrize("room, saves_barrels, within",
                         [(2, False, 160), (3, False, 200), (4, False, 220), (3, True, 150)])
def test_a_dawdler_loses_the_later_rooms_at_hard(stage, room, saves_barrels, within):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Hard")
    rescue.passed_before(player, "Hard", range(1, room))
    player.tap("Play")
    rescue.choose_difficulty(player, "Hard")
    rescue.choose_level(player, room)
    rescue.start_playing(player)
    if saves_barrels:
        player.wait_until(lambda: rescue.burning(player), "the first fire", 90)
        rescue.save_barrels(player)
    player.wait_for_text("Play again", timeout=within)
    assert player.sees(f"FAILED LEVEL {room}")
    assert rescue.session(player)["failedReasonOption"] in ((2,) if saves_barrels else (1, 2))

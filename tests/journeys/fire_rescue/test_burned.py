"""A room left to burn: with its barrels safe in their bin once the alarm has rung and no fire
put out, the fire spreads at each alarm until six tiles burn, when smoke fills the room and a red
border rims the screen; Pip stands in the flames until the health runs out, the reason shows and
the level is failed. The room stays unpassed."""

import math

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
    player.check_layout()

    player.tap("Play again")
    player.wait_for_text("Pick a level")
    player.tap("Back", under="Level Menu")
    player.wait_for_text("Difficulty")
    assert "0/4 PASSED" in player.control("Hard", under="Difficulty Menu").labels

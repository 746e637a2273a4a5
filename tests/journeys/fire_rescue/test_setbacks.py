"""What can go wrong in a room, and the way out: the options pause the room and show its
objectives and how to play, a restart starts the room afresh, a barrel left in the flames bursts
and loses the level with its reason, play again goes back to the level menu and the room, and the
options' quit asks first and then returns to the island."""

import math

from lumtree import minigames

from fire_rescue import rescue


def test_a_barrel_in_the_flames_loses_the_room_and_the_options_pause_restart_and_quit(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Easy")
    rescue.start_playing(player)

    player.tap("Options")
    player.wait_for_text("Keep playing")
    clock = rescue.session(player)["ignitionPassedTime"]
    player.wait(3)
    assert rescue.session(player)["ignitionPassedTime"] == clock, "the fire's clock stands still"
    player.tap("Objectives")
    player.wait_for_text("Protect all the barrels")
    player.check_layout_at_every_size()
    player.tap("Got it!")
    player.tap("How to play")
    player.wait_for_text("Use the arrow keys to move")
    player.tap("Instructions/Panel/Close")
    player.tap("Keep playing")
    player.wait_until(lambda: rescue.session(player)["ignitionPassedTime"] > clock, "the fire's clock to run", 5)

    rescue.walk_to(player, 1, -2)
    player.tap("Options")
    player.tap("Restart")
    rescue.start_playing(player)
    sx, _, sz = player.object("Environment/Start").position
    assert math.dist(rescue.where(player), (sx, sz)) < 0.1, "Pip starts again at the room's start"

    rescue.drop_into_fire(player, "Barrel 2")
    player.wait_for_text("EXPLOSION DETECTED", timeout=30)
    player.wait_for_text("Play again", timeout=30)
    assert player.sees("FAILED LEVEL 1")
    assert rescue.session(player)["failedReasonOption"] == 1
    player.check_layout_at_every_size()
    player.tap("Play again")
    rescue.choose_level(player, 1)
    rescue.start_playing(player)

    player.tap("Options")
    player.tap("Quit")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("QUIT")
    minigames.wait_until_back(player)

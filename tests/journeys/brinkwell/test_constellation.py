"""The star-gazing game from the island's portal: the lesson, every sky found by drawing, a slow
pass that must try again, the options, and the progress kept after a restart."""

import re

from lumtree import island, minigames

from brinkwell import constellation

PORTAL = "Constellations Portal"


def test_every_sky_is_found_by_drawing_from_the_lesson_on(stage):
    player = island.guest(stage, scene="BRKW_island")
    minigames.enter_portal(player, PORTAL)
    constellation.start_from_title(player)
    player.wait_for_text("0/4 PASSED")
    player.check_layout_at_every_size()
    player.tap("Easy", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    player.wait_for_text("90s")
    minigames.check_one_row_of_levels(player, "01")
    player.check_layout_at_every_size()
    player.tap("01", under="Level Menu")
    player.tap("Play", under="Level Menu")
    constellation.finish_tutorial(player)
    assert len(constellation.required(player)) == 2, "the first sky asks for two at Easy"
    constellation.draw_wrong_line_and_tap_it_away(player, constellation.required(player)[0][0])
    for level in ("01", "02", "03", "04"):
        if level != "01":
            # Next opens the level menu on the sky to go on with.
            player.tap("Next")
            player.wait_for_text("Pick a level")
            assert player.get(constellation.GAME, "levelData")["num"] == int(level)
            player.tap("Play", under="Level Menu")
            constellation.wait_for_play(player)
        assert player.get(constellation.GAME, "levelData")["num"] == int(level)
        constellation.find_all(player)
        player.wait_for_text("All Constellations Found!", timeout=10)
        constellation.wait_for_results(player)
        assert player.sees("BRONZE")
        assert constellation.session(player)["resultType"] == 2
    player.check_layout_at_every_size()
    player.tap("Next")
    player.wait_for_text("COMPLETE")
    player.tap("Hard", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    player.tap("Play", under="Level Menu")
    constellation.wait_for_play(player)
    constellation.find_all(player)
    constellation.wait_for_results(player)
    assert player.sees("GOLD")
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.wait_for_trophy(player, "Night Navigator", timeout=60)


def test_a_slow_pass_must_try_again_and_the_pass_is_kept_after_a_restart(stage):
    player = island.guest(stage, scene="BRKW_island")
    minigames.enter_portal(player, PORTAL)
    constellation.start_from_title(player)
    constellation.choose(player)
    constellation.finish_tutorial(player)

    player.tap("Hud/Bottom/Star Map Button")
    player.wait_for_text("STAR MAP")
    player.wait(1)
    player.check_layout_at_every_size()
    constellation.check_star_map_names_beside_pictures(player)
    assert player.get(constellation.GAME, "timesShownStarMap") == 1
    player.tap("Close", under="Star Map")
    player.wait_until(lambda: not player.objects("Star Map"), "the star map to close")
    # Escape closes it as its Close does.
    player.tap("Hud/Bottom/Star Map Button")
    player.wait_until(lambda: player.can_tap("Close", under="Star Map"), "the star map to open")
    player.key("Escape")
    player.wait_until(lambda: not player.objects("Star Map"), "Escape to close the star map")

    player.tap("Hud/Top/Options")
    player.wait_for_text("Keep playing")
    player.tap("Objectives")
    player.wait_for_text("Your mission")
    assert player.sees("90s") and player.sees("BRONZE")
    player.tap("Got it!")
    player.wait_for_text("Keep playing")
    player.tap("How to play", under="Options Menu")
    player.wait_for_text("Look at the star map")
    player.tap("Screens/Instructions/Panel/Close")
    player.wait_for_text("Keep playing")
    held = constellation.session(player)["passedTime"]
    player.wait(3)
    assert constellation.session(player)["passedTime"] == held, "the clock stands still while paused"
    player.tap("Restart")
    player.wait_until(lambda: player.objects(component="Dudu.BlackFader"), "the cover", 10)
    constellation.wait_for_play(player)
    assert constellation.session(player)["passedTime"] < 5

    # Past the par time of the first sky at Easy.
    player.wait(95)
    constellation.find_all(player)
    constellation.wait_for_results(player)
    assert player.sees("Try Again")
    rows = player.texts(under="Post Game")
    assert re.fullmatch(r"(\d+ min )?\d+\.\d s", rows[rows.index("Time taken") + 1]), rows
    assert constellation.session(player)["medals"] == 0
    player.tap("Quit")
    minigames.wait_until_back(player)

    player.restart(scene="BRKW_island")
    island.wait_until_free(player)
    minigames.enter_portal(player, PORTAL)
    constellation.start_from_title(player)
    player.wait_for_text("1/4 PASSED")
    player.tap("Easy", under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    player.wait_until(lambda: player.control("02", under="Level Menu").enabled, "the second sky to open")
    player.tap("02", under="Level Menu")
    player.tap("Play", under="Level Menu")
    constellation.wait_for_play(player)
    assert not player.objects("Screens/Instructions"), "the lesson is given once"
    player.tap("Hud/Top/Options")
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)


def test_the_lesson_and_the_first_sky_are_won_by_touch(stage):
    player = island.guest(stage, scene="BRKW_island", platform="android")
    minigames.enter_portal(player, PORTAL)
    constellation.start_from_title(player)
    constellation.choose(player)
    player.wait_for_text("How to play")
    for _ in range(3):
        player.tap("Next Page", under="Instructions")
        player.wait(0.6)
    player.wait_for_text("Pinch with two fingers")
    assert not player.sees("Turn the mouse wheel"), "the lesson speaks of fingers on a touch screen"
    constellation.finish_tutorial(player)
    constellation.find_all(player)
    constellation.wait_for_results(player)
    assert constellation.session(player)["resultType"] == 2

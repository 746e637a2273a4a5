"""Losing a level, pausing, restarting and quitting; the progress is there after a restart."""

from lumtree import island, minigames

from traps_and_stones import traps

HERO = "TrapsAndStones.PellastroCharacter"


def test_a_lost_level_pays_nothing_and_a_won_one_is_kept_across_a_restart(stage):
    player = island.guest(stage, scene="PLST_island")
    minigames.launch(player, "Traps and Stones")
    traps.start_from_title(player)
    traps.finish_tutorial(player)

    traps.wait_for_level(player, 0, 1)
    for tries_left in (4, 3, 2, 1):
        traps.miss(player)
        traps.read_stories(player)
        player.wait_until(lambda: player.text_of("Attempts/Content/Value") == str(tries_left), "a try to be gone")
    traps.miss(player)
    traps.wait_for_results(player)
    assert player.sees("Try Again") and not player.sees("BRONZE MEDAL")
    assert player.text_of("Attempts/Content/Value") == "0"
    player.check_layout()
    player.tap("Replay", under="Post Game (OPEN)")
    player.tap("Next", under="Difficulty Menu")
    traps.wait_for_level(player, 0, 1)

    traps.wait_to_pick(player)
    player.tap("Hud/Top/Options")
    player.wait_for_text("Keep playing")
    player.check_layout()
    clock = player.get(traps.GAME, "sessionData")["attemptsUsed"], player.object("Scene Environment").position
    player.wait(3)
    assert player.object("Scene Environment").position == clock[1]
    player.tap("Objectives")
    player.wait_for_text("Catch up to Trap")
    assert player.sees("BRONZE")
    player.check_layout()
    player.tap("Got it!", under="Screens")
    player.tap("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    player.tap("Keep playing")
    traps.miss(player)
    traps.read_stories(player)
    player.tap("Hud/Top/Options")
    player.tap("Restart")
    player.tap("Next", under="Difficulty Menu")
    player.wait_until(lambda: traps.session(player)["isStarted"] and traps.session(player)["attemptsUsed"] == 0,
                      "the level to start again", 60)
    assert player.text_of("Attempts/Content/Value") == "5"

    traps.spell_level(player)
    traps.wait_for_results(player)
    player.wait_for_text("BRONZE MEDAL")
    traps.quit_from_results(player)
    minigames.collect_rewards(player)

    player.restart(scene="PLST_island")
    island.wait_until_free(player)
    minigames.launch(player, "Traps and Stones")
    player.tap("Play")
    player.wait_for_text("1/10 PASSED")
    player.tap("Next", under="Difficulty Menu")
    player.wait_for_text("02")
    player.check_layout()
    player.tap("Play", under="Level Menu")
    traps.wait_for_level(player, 0, 2)
    assert not player.objects("Screens/Instructions")
    player.tap("Hud/Top/Options")
    player.tap("Quit", under="Options Menu")
    player.tap("Yes")
    minigames.wait_until_back(player)

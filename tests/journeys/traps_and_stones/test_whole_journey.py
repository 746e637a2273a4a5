"""Every level of the game, won by taps: the tutorial, then ten levels at each difficulty."""

from lumtree import island, minigames

from traps_and_stones import traps


def test_every_level_is_won_and_earns_its_medal_and_the_trophy(stage):
    player = island.guest(stage, scene="PLST_island")
    minigames.launch(player, "Traps and Stones")
    traps.start_from_title(player)
    traps.finish_tutorial(player)
    for difficulty, medal in ((0, "BRONZE"), (1, "SILVER"), (2, "GOLD")):
        for num in range(1, 11):
            traps.wait_for_level(player, difficulty, num)
            traps.spell_level(player)
            traps.wait_for_results(player)
            player.wait_for_text(f"{medal} MEDAL")
            if (difficulty, num) != (2, 10):
                traps.go_on(player)
    player.check_layout()
    traps.quit_from_results(player)
    # A guest who has played this long is asked first to make an account: the trophy waits behind
    # the question, unseen, until it is answered, and then behind the game's pay.
    player.wait_for_text("Register Your Account!", timeout=60)
    assert not player.sees("Trap Dodger")
    player.tap("No Thanks")
    minigames.wait_for_trophy(player, "Trap Dodger", timeout=60)
    assert player.reads("Trap Dodger")

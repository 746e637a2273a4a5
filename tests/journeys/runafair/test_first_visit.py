"""The book fair from the main island's portal: the title, the difficulty menu and the tutorial
shop, after which the chosen level opens by itself."""

from lumtree import island, minigames

from runafair import fair


def test_the_tutorial_shop_teaches_a_sale_and_the_chosen_shop_follows(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    player.wait_for_text("0/1 PASSED")
    player.wait(1.5)
    player.check_layout()
    fair.choose(player, "Easy")
    fair.play_tutorial(player)
    assert player.get(fair.GAME, "levelData")["sceneName"] == "FAIR_BOOK_Shop_Morning"
    fair.wait_for_play(player)
    data = fair.session(player)
    assert not data["isTutorial"]
    assert data["totalTime"] == 150
    player.check_layout()

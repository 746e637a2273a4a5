"""Each difficulty's shop passed from the main island's portal by a shopkeeper who serves
steadily, by the arrow keys and Space, and a shop whose stands are all filled bringing on the
sale frenzy and its crowd. A seeded play draws the same customers every time."""

import pytest

from lumtree import island, minigames

from runafair import fair

PASSED = 2


def open_shop(stage, difficulty):
    player = island.guest(stage, seed=7)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    fair.choose(player, difficulty)
    fair.play_tutorial(player)
    fair.wait_for_play(player)
    return player


def assert_passed(player, medal):
    data = fair.session(player)
    assert data["resultType"] == PASSED and data["medals"] > 0
    assert player.sees(medal)
    player.check_layout()


@pytest.mark.parametrize("difficulty, shop, medal", [
    ("Easy", "FAIR_BOOK_Shop_Morning", "BRONZE"), ("Medium", "FAIR_BOOK_Shop_Afternoon", "SILVER"),
    ("Hard", "FAIR_BOOK_Shop_Festival", "GOLD")])
def test_a_steady_shopkeeper_passes_the_shop(stage, difficulty, shop, medal):
    player = open_shop(stage, difficulty)
    assert player.get(fair.GAME, "levelData")["sceneName"] == shop
    fair.play_level(player)
    assert_passed(player, medal)


def test_every_stand_filled_brings_on_the_sale_frenzy_and_its_crowd(stage):
    player = open_shop(stage, "Easy")
    fair.fill_the_stands(player, fair.BRANDS)
    player.wait_for_text("Sale Frenzy!")
    player.wait(1)
    player.check_layout()
    crowd = len(fair.customers(player))
    player.wait_until(lambda: len(fair.customers(player)) > crowd, "the frenzy's crowd", 10)
    fair.work_the_shop(player, fair.BRANDS)
    fair.wait_for_results(player)
    assert_passed(player, "BRONZE")

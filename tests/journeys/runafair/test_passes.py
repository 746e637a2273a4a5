"""Each difficulty's shop passed from the main island's portal by a shopkeeper who serves
steadily, by the arrow keys and Space; a shop whose stands are all filled bringing on the sale
frenzy and its crowd; and a festival passed after a frenzy, whose crowd is more than the row of
cards shows, with nobody angry winning both of its trophies. A seeded play draws the same
customers every time, and goes alike however long the island ran before it."""

import pytest

from lumtree import minigames

from runafair import fair

PASSED = 2


def assert_passed(player, medal):
    data = fair.session(player)
    assert data["resultType"] == PASSED and data["medals"] > 0
    assert player.sees(medal)
    player.check_layout()


@pytest.mark.parametrize("difficulty, shop, medal", [
    ("Easy", "FAIR_BOOK_Shop_Morning", "BRONZE"), ("Medium", "FAIR_BOOK_Shop_Afternoon", "SILVER"),
    ("Hard", "FAIR_BOOK_Shop_Festival", "GOLD")])
def test_a_steady_shopkeeper_passes_the_shop(stage, difficulty, shop, medal):
    player = fair.open_shop(stage, difficulty)
    assert player.get(fair.GAME, "levelData")["sceneName"] == shop
    fair.play_level(player)
    assert_passed(player, medal)


def test_every_stand_filled_brings_on_the_sale_frenzy_and_its_crowd(stage):
    player = fair.open_shop(stage, "Easy")
    fair.fill_the_stands(player, fair.BRANDS)
    player.wait_for_text("Sale Frenzy!")
    player.wait(1)
    # Play goes on under its count: it lies over no stand, sign, till or place in a queue.
    player.check_layout_at_every_size(
        also=lambda size: fair.pieces_clear_of(player, "Sale Frenzy Message/Card", size))
    crowd = len(fair.customers(player))
    player.wait_until(lambda: len(fair.customers(player)) > crowd, "the frenzy's crowd", 10)
    fair.work_the_shop(player, fair.BRANDS)
    fair.wait_for_results(player)
    assert_passed(player, "BRONZE")


def test_a_festival_after_a_frenzy_with_nobody_angry_wins_both_trophies(stage):
    player = fair.open_shop(stage, "Hard", seed=5)
    fair.fill_the_stands(player, fair.BRANDS, timeout=150)
    player.wait_for_text("Sale Frenzy!")
    # Both tills, their queues and every sign stand clear of the cards of the shop's customers.
    player.check_layout_at_every_size(also=lambda size: fair.shop_clear_of_the_top(player, size))
    # The frenzy's crowd is more than the row's five cards: the label beside them counts the rest.
    def more_shown():
        fair.read_stories(player, 0.25)
        return player.get(CARDS, "isMoreShown")
    player.wait_until(more_shown, "a count of the customers past the five cards", 15)
    player.wait_until_still("the cards to come in")
    player.check_layout_at_every_size(apart=[("Customer Cards/More", "Hud/Top/Options")],
                                      also=lambda size: counts_the_rest(player, size))
    fair.work_the_shop(player, fair.BRANDS)
    fair.wait_for_results(player)
    assert_passed(player, "GOLD")
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)
    minigames.open_trophies(player)
    for trophy in ("Fair Frenzy", "Happy Customers"):
        assert is_unlocked(player, trophy), trophy


CARDS = "RunAFair.RunAFairCustomerStatusContainer"


def counts_the_rest(player, size):
    """The label beside the cards stands whole on the screen and reads how many customers there
    are beyond the five cards."""
    beyond = len(player.get(CARDS, "itemsList")) - 5
    assert beyond > 0, f"only {beyond + 5} customers"
    assert player.reads(f"{beyond} more", under="Customer Cards/More"), f"no '{beyond} more' at {size}"
    x, y, width, height = player.object("Customer Cards/More").rect
    screen_width, screen_height = (int(side) for side in size.split("x"))
    assert x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height, (
        f"the count of the rest reaches beyond the screen at {size}")


def is_unlocked(player, trophy):
    """Whether the trophy's row in the profile's list wears its unlocked mark."""
    player.wait_for_text(trophy)
    marks = [mark.y for mark in player.objects("Unlocked") if "Trophy List" in mark.path]
    rows = [text.y for text in player.look().texts if text.text == trophy and "Trophy List" in text.path]
    return bool(rows) and any(abs(rows[0] - mark) < 40 for mark in marks)


def test_a_shop_goes_alike_however_long_the_island_ran_before_it(stage):
    def first_shop(player):
        minigames.enter_portal(player, "Stallmere Frenzy Portal")
        fair.first_easy_shop(player)
        player.ask("key", "Right", "down")
        player.wait(1.51)
        return fair.where(player), [c.position for c in player.objects(component=fair.CUSTOMER)]

    minigames.check_alike_however_long_the_island_ran(stage, first_shop, seed=7)

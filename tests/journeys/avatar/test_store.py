"""Shopping, and presents."""

import json
import math
import re

import pytest

from lumtree import island, shopping

HOODIE, HOODIE_ID, HOODIE_PRICE = "Superstar Hoodie", "LMTR_0060", 50
BARE_SHELVES = "Nothing of this kind here yet"


def open_store(player):
    island.use(player, "Store Front")
    player.wait_for_text("Please select an item.")


def listed(player):
    player.wait(0.3)
    return [thing.path.split("/")[-1] for thing in player.objects(component="Avatar.Play_Store_Item")]


def test_an_outfit_is_bought_once_worn_and_offered_by_the_creator(stage):
    customer = shopping.Customer(stage, HOODIE_PRICE)
    player = customer.player
    open_store(player)
    balance = customer.tokens
    assert not player.can_tap("Buy"), "there is nothing to buy before something is chosen"
    player.tap("Island Crown")
    assert not player.control("Buy").enabled
    # The greyed price says why it cannot be bought.
    player.wait_for_text(re.compile(r"You need \d+ more tokens for this"))
    player.check_layout()
    player.wait(0.5)
    player.tap(HOODIE)
    player.wait_until(lambda: player.control("Buy").enabled, "the hoodie to be chosen")
    player.check_layout_at_every_size()
    assert not player.sees("more tokens for this")
    player.tap("Buy")
    player.wait_for_text(f"Would you like to equip {HOODIE}?")
    player.check_layout_at_every_size(settle=0.5)
    # Escape answers No: the question goes, and the store stays.
    player.key("Escape")
    player.wait_for_no_text(f"Would you like to equip {HOODIE}?")
    player.wait_for("Store (OPEN)/Safe Area/Back")
    # Owned things show no price token.
    assert player.objects(f"{HOODIE_ID}/Price") and not player.objects(f"{HOODIE_ID}/Token")
    assert customer.tokens == balance - HOODIE_PRICE == int(player.texts(under="Safe Area/Tokens")[-1])

    player.tap("Equip")
    player.tap("Yes")
    assert customer.tokens == balance - HOODIE_PRICE
    assert json.loads(customer.wait_until_saved("PlayerItems", HOODIE_ID)["value"])[HOODIE_ID]
    customer.wait_until_saved("appearance_data", HOODIE_ID)

    player.restart(scene="AvatarCreator")
    player.wait_for(HOODIE_ID)


def test_a_payment_that_the_server_refuses_buys_nothing(stage):
    customer = shopping.Customer(stage, HOODIE_PRICE)
    player = customer.player
    open_store(player)
    player.tap(HOODIE)
    customer.change_tokens(-customer.tokens)
    player.expect_error("(?i)token")
    player.tap("Buy")
    player.wait_for_text("That could not be bought")
    player.tap("Close")
    player.wait(15)
    assert not player.sees("Owned") and not customer.saved("PlayerItems")


def test_tabs_and_brands_filter_the_goods_and_the_order_turns_round(stage):
    player = island.guest(stage)
    open_store(player)
    outfits = listed(player)
    assert HOODIE_ID in outfits and "LMTR_0001" not in outfits
    player.tap("Cheapest First")
    assert listed(player) == outfits[::-1]
    player.tap("Hats")
    assert "LMTR_0061" in listed(player) and HOODIE_ID not in listed(player)

    player.tap("Furniture")
    assert len(listed(player)) >= 40 and "FUR_LMTR_0127" not in listed(player)
    player.tap("BRA_SKRL")
    assert {item[4:8] for item in listed(player)} == {"SKRL"}
    # The ring stays round the chosen brand when the window changes its size.
    for size in ("2560x1080", "1024x768", "1280x720"):
        player.ask("resize", size)
        player.wait(0.3)
        ring, chosen = player.object("Chosen Brand").point, player.control("BRA_SKRL").point
        assert math.dist(ring, chosen) < 2, f"the ring stands at {ring}, off {chosen}, at {size}"
    player.tap("BRA_LMTR")
    assert {item[4:8] for item in listed(player)} == {"LMTR", "TVLC", "VLMP"}
    assert not player.sees(BARE_SHELVES)

    # Hero Pup City sells no trousers: the shelves say so, and why.
    player.tap("Outfits")
    player.tap("Bottoms")
    player.tap("BRA_VRNA")
    assert not listed(player) and player.sees(BARE_SHELVES)
    player.check_layout()
    player.tap("All", under="Clothing Tabs")
    assert listed(player) and not player.sees(BARE_SHELVES)


def test_a_present_is_given_once(stage):
    player = island.guest(stage)
    island.use(player, "Free Clothing")
    player.wait_for_text("Congratulations! The Bunny Ears has been added")
    player.restart()
    island.use(player, "Free Clothing")
    player.wait_for_text("You've already collected the Bunny Ears")


@pytest.mark.parametrize("scene", ["VRNA_island", "SKRL_island", "TLMR_island", "PLST_island", "ZQVU_island", "BRKW_island"])
def test_each_brand_island_has_a_stall_that_sells_its_own_goods(stage, scene):
    player = island.guest(stage, scene)
    open_store(player)
    brand = scene[:4]
    outfits = listed(player)
    player.tap("Furniture")
    goods = outfits + [item.removeprefix("FUR_") for item in listed(player)]
    assert goods and {item[:4] for item in goods} == {brand}
    player.check_layout()

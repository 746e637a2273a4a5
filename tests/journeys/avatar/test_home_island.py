"""Decorating the home island."""

import json

from pytest import approx

from lumtree import island, shopping
from lumtree.shopping import HOME, spot_on, tap_piece

FURNITURE = "Avatar.HomeIslandFurnishingManager"


def editing(stage, **options):
    player = island.guest(stage, HOME, **options)
    shopping.take_home_tour(player)
    return player


def add(player, tab, item):
    player.tap(tab, under="Tabs")
    player.tap(item)
    player.tap("Place")


def drag_to(player, piece, where):
    player.drag(spot_on(player, piece), player.project(where).point, rest=0.1)


def test_the_tour_restricts_the_controls_and_is_taken_once(stage):
    player = island.guest(stage)
    player.tap("Home")
    player.wait_for_scene(HOME, timeout=40)
    assert not player.can_tap("Decorate")
    player.wait_for_text("Your Home Island")
    assert not player.can_tap("Map")
    assert not player.control("Shop", under="Home UI").enabled
    # Each step's finger points at its button from above, over its middle, clear of its words.
    player.check_layout_at_every_size(apart=[("Decorate Arrow", "Decorate")])
    player.tap("Decorate")
    player.wait_for_text("Edit Mode")
    assert not player.control("Leave").enabled
    player.check_layout_at_every_size(apart=[("List Arrow", "Open List")])
    arrow, button = player.object("List Arrow").rect, player.object("Open List").rect
    assert abs(arrow[0] + arrow[2] / 2 - (button[0] + button[2] / 2)) < 1, "the finger is aside"

    player.restart(scene=HOME)
    shopping.take_home_tour(player)
    player.check_layout_at_every_size()
    player.tap("Leave")
    player.tap("Undo them")
    player.wait_for("Map")
    assert player.can_tap("Shop", under="Home UI") and not player.can_tap("Shop", under="Menu Area")
    player.wait(10)
    player.restart()
    player.wait_for("Decorate")
    player.wait(6)
    assert not player.sees("Your Home Island")


def test_a_decorated_room_is_saved_and_walked_in(stage):
    customer = shopping.Customer(stage, 0, HOME)
    player = customer.player
    shopping.take_home_tour(player)

    tap_piece(player, "cosy_armchair")
    assert player.get("Avatar.Furnishing", "m_Direction", of="cosy_armchair") in (0, "SouthWest")
    tap_piece(player, "cosy_armchair")
    # The list's own buttons step aside while a piece is being placed, and come back after.
    assert not player.can_tap("Close List") and not player.can_tap("Open List")
    player.tap("Turn Right")
    player.tap("Confirm")
    player.wait_for("Close List")
    add(player, "Walls", "FUR_LMTR_0151")
    add(player, "Floors", "FUR_LMTR_0161")
    add(player, "Decor", "FUR_LMTR_0120")
    drag_to(player, "little_lamp", (1, 0.7, 2))
    player.tap("Confirm")
    assert player.object("little_lamp").position == approx([1, 0.7, 2], abs=0.01)

    drag_to(player, "story_shelves", (3, 0, 4))
    assert player.object("teddy_bear").position == approx([3, 1.1, 3.9], abs=0.01)
    tap_piece(player, "dreamy_bed")
    player.tap("Delete")
    player.tap("Save")
    player.wait_for_text("Saved!")

    room = json.loads(json.loads(customer.wait_until_saved("home_island", "little_lamp")["value"]))
    floor = {piece["m_FurnitureAsset"]: piece for piece in room["m_FloorFurnishingSaveDataList"]}
    assert "dreamy_bed" not in floor and floor["cosy_armchair"]["m_CurrentDirection"] == 2
    assert "minty_dots" in room["m_WallColourID"] and "blueberry_checks" in room["m_FloorColourID"]

    player.restart()
    island.wait_until_free(player)
    assert player.object("little_lamp").position == approx([1, 0.7, 2], abs=0.01)
    island.walk_to(player, (3.5, 0, 5.6))
    player.tap_world((3.5, 0, 1.5))
    for _ in range(60):
        x, _, z = island.position(player)
        assert not (2.7 < x < 4.3 and 3.7 < z < 4.3), "the avatar walks through the shelves"
        player.wait(0.05)
    assert island.position(player)[2] == approx(1.5, abs=0.4)


def test_leaving_with_changes_asks_first(stage):
    player = editing(stage)
    add(player, "Comfy", "FUR_LMTR_0106")
    player.tap("Leave")
    player.wait_for_text("Save your room?")
    player.tap("Undo them")
    player.wait(1)
    assert not player.objects("sunny_chair")

    player.tap("Decorate")
    player.tap("Furniture")
    add(player, "Comfy", "FUR_LMTR_0106")
    player.tap("Leave")
    player.tap("Keep them")
    island.wait_until_free(player)
    player.object("sunny_chair")

    player.tap("Decorate")
    player.tap("Leave")
    island.wait_until_free(player)


def test_only_bare_floor_pans_the_view_and_a_wide_pinch_zooms_it(stage):
    player = editing(stage, platform="android")
    camera = lambda field: player.get("Avatar.HomeIslandCamera", field)
    middle = camera("m_LookTarget")
    drag_to(player, "round_table", (3, 0, 2))
    player.tap("Confirm")
    assert camera("m_LookTarget") == middle
    start = player.project((5, 0, 2)).point
    player.drag(start, (start[0] + 400, start[1]))
    assert camera("m_LookTarget") != middle

    for gap, zooms in ((100, False), (250, True)):
        before = camera("m_CurrentCameraZoom")
        player.press((640 - gap, 560), finger=0)
        player.press((640 + gap, 560), finger=1)
        player.move((640 + gap + 60, 560), finger=1)
        player.release(0)
        player.release(1)
        assert (camera("m_CurrentCameraZoom") < before) == zooms


def test_bought_furniture_joins_the_list(stage):
    player = shopping.Customer(stage, 100, HOME).player
    shopping.take_home_tour(player)
    player.tap("Comfy", under="Tabs")
    assert not player.objects("FUR_LMTR_0104")
    player.tap("Leave")
    player.tap("Undo them")

    player.tap("Shop", under="Home UI")
    player.tap("Toadstool Seat")
    player.tap("Buy")
    player.wait_for_text("Owned")
    assert not player.can_tap("Buy")
    player.tap("Back")
    player.tap("Decorate")
    player.tap("Furniture")
    player.tap("FUR_LMTR_0104")
    player.tap("Place")
    player.object("toadstool_seat")


def test_escape_closes_the_help_and_the_question_and_leaves_as_the_back_button(stage):
    player = editing(stage)
    player.tap("Question")
    player.wait_for_text("Decorating")
    player.key("Escape")
    player.wait_for_no_text("Decorating")
    assert player.can_tap("Leave"), "still decorating"

    add(player, "Comfy", "FUR_LMTR_0106")
    player.key("Escape")
    player.wait_for_text("Save your room?")
    player.key("Escape")
    player.wait_for_no_text("Save your room?")
    assert player.objects("sunny_chair") and player.can_tap("Leave"), "the changes stay"
    player.key("Escape")
    player.tap("Keep them")
    island.wait_until_free(player)
    player.object("sunny_chair")

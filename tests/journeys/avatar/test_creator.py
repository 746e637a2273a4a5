"""Making an avatar on the first play, and changing it later."""

import json

import pytest

from lumtree import island, start, tutorial

PARTS = "Parts/Viewport/Content"
COLOURS = "Colours/Viewport/Content"
HOOD = "LMTR_0050"


def new_member(stage):
    server = stage.start_server()
    server.register("bluefox1", start.PASSWORD)
    player = stage.player("bluefox1")
    start.sign_in(player, "bluefox1")
    player.tap("Play", under="Title")
    player.wait_for_text("Express yourself!")
    player.tap("Ok")
    return player


def saved_look(stage, stranger):
    """The look that the server holds for bluefox1, as another player reads it."""
    _, reply = stage.server.request("GET", "api/v1/storage/attribute/bluefox1/appearance_data/LMTR", token=stranger)
    return json.loads(json.loads(reply)["value"])


def offered(player, grid=PARTS):
    """The names of the parts in a grid."""
    player.wait(0.3)
    return [thing.path.split("/")[-1] for thing in player.objects(component="Avatar.AvatarGridSelectorButton")
            if grid in thing.path]


def choose(player, category, grid=PARTS, index=1):
    if category:
        player.tap(category)
    part = offered(player, grid)[index]
    player.tap(f"{grid}/{part}")
    return part


def worn(player, grid=PARTS):
    """The parts of a grid that are ringed as worn."""
    player.wait(0.3)
    return [thing.path.split("/")[-2] for thing in player.objects("Worn") if grid in thing.path]


def test_a_new_player_picks_a_look_that_is_kept_and_public(stage):
    player = new_member(stage)
    player.check_layout()
    player.tap("Surprise!")
    wanted = {"SelectedShoes": choose(player, "Shoes")}
    assert not offered(player, COLOURS)
    player.tap("To Face")
    wanted["SelectedMouth"] = choose(player, "Mouth")
    wanted["SelectedHair"] = choose(player, "Hair")
    wanted["HairColor"] = choose(player, None, COLOURS)
    # The grids ring what the avatar has on.
    assert worn(player) == [wanted["SelectedHair"]] and worn(player, COLOURS) == [wanted["HairColor"]]
    assert not player.control("Hair").enabled and player.control("Mouth").enabled
    player.check_layout()
    player.tap("Done")
    player.wait_for_scene(tutorial.ISLAND)
    player.wait(15)

    look = saved_look(stage, stage.server.register("redowl2"))
    assert {key: look[key] for key in wanted} == wanted

    # The tour was left unfinished, so it starts again.
    player.restart()
    player.tap("Play", under="Title")
    player.wait_for_scene(tutorial.ISLAND)


def test_the_page_buttons_follow_the_grid(stage):
    player = new_member(stage)
    assert not player.can_tap("Page Up")
    first = lambda: player.object(f"{PARTS}/{offered(player)[0]}").position[1]
    top = first()
    # A page moves the grid by one row: the distance from the first row's parts to the next's.
    rows = sorted({round(player.object(f"{PARTS}/{part}").position[1]) for part in offered(player)}, reverse=True)
    player.tap("Page Down")
    assert first() - top == pytest.approx(rows[0] - rows[1], abs=1)
    player.wait_for("Page Up")
    player.tap("Bottoms")
    assert first() == top and not player.can_tap("Page Up")


def check_grid_fills_its_well(player, size):
    """The top row of parts stands in the middle of the well, which has no room for another column."""
    __tracebackhide__ = True
    left, _, width, _ = player.object("Parts/Viewport").rect
    cells = [thing.rect for thing in player.objects(component="Avatar.AvatarGridSelectorButton") if PARTS in thing.path]
    top = max(y + height for _, y, _, height in cells)
    row = [cell for cell in cells if abs(cell[1] + cell[3] - top) < 1]
    before = min(x for x, *_ in row) - left
    after = left + width - max(x + w for x, _, w, _ in row)
    pitch = sorted(x for x, *_ in row)[1] - min(x for x, *_ in row)
    if abs(before - after) > 2:
        player.fail(f"the parts stand {(before - after) / 2:+.0f} px off the middle of their well at {size}")
    if before + after >= pitch:
        player.fail(f"the well has room for another column of parts beside the {len(row)} at {size}")


def test_the_parts_fill_their_well_at_every_size(stage):
    player = new_member(stage)
    for category in ("Bottoms", "To Face", "Hair"):
        player.tap(category)
        for size in ("1024x768", "2560x1080", "1280x720"):
            player.ask("resize", size)
            player.wait(0.3)
            player.check_layout()
            check_grid_fills_its_well(player, size)


def test_a_later_change_reaches_the_room(stage):
    fox, owl = island.member(stage, "bluefox1"), island.member(stage, "redowl2")
    fox.tap("My Look")
    fox.tap("To Face")
    skin = choose(fox, None, COLOURS, index=5)
    fox.tap("Save")
    fox.wait_for_text("Saved!")
    fox.check_layout()
    fox.tap("Leave")
    fox.wait(1)
    island.walk_to(fox, (0, 0, -10))
    owl.wait_until(lambda: any(skin in line for line in owl.log()
                               if "GetAppearanceDataFromJSON" in line), "the new look in the room")


def test_the_wardrobe_is_left_without_saving_by_escape(stage):
    fox = island.member(stage, "bluefox1")
    stranger = stage.server.register("redowl2")
    stored = lambda: stage.server.request(
        "GET", "api/v1/storage/attribute/bluefox1/appearance_data/LMTR", token=stranger)
    before = stored()
    fox.tap("My Look")
    fox.tap("To Face")
    choose(fox, None, COLOURS, index=5)
    fox.key("Escape")
    fox.wait_until(lambda: not fox.can_tap("Wardrobe (OPEN)/Leave"), "the wardrobe to close")
    island.wait_until_free(fox)
    fox.wait(6)  # longer than a save takes
    assert stored() == before, "the look left as it was"


def test_hair_hidden_under_a_hood_comes_back_after_a_restart(stage):
    player = new_member(stage)
    player.tap("To Face")
    hair = choose(player, "Hair", index=3)
    player.tap("To Wardrobe")
    player.tap("Hats")
    # Another hat first, as the random outfit may already wear the hood, and a second tap takes it off.
    player.tap(f"{PARTS}/{next(hat for hat in offered(player) if hat != HOOD)}")
    player.tap(f"{PARTS}/{HOOD}")
    player.tap("Done")
    stranger = stage.server.register("redowl2")
    player.wait_until(lambda: HOOD in saved_look(stage, stranger).values(), "the hood to be saved", 60)
    assert saved_look(stage, stranger)["SelectedHair"] == "NOT_EQUIPPED"

    player.restart(scene="AvatarCreator")
    player.tap("Hats")
    player.tap(f"{PARTS}/{HOOD}")
    player.tap("Done")
    player.wait_until(lambda: HOOD not in saved_look(stage, stranger).values(), "the hood to be off", 60)
    assert saved_look(stage, stranger)["SelectedHair"] == hair

"""Making a comic in the newsfeed's comic creator."""

import json
import shutil

from lumtree import start
from lumtree.newsfeed import choose_filter, close_filters, open_filters, pick_brand
from lumtree.driver import ROOT


def pictures_folder(tmp_path, monkeypatch):
    folder = tmp_path / "Pictures"
    folder.mkdir()
    shutil.copy(ROOT / "content/services/files/covers/snow-mitten.jpg", folder / "my drawing.jpg")
    monkeypatch.setenv("XDG_PICTURES_DIR", str(folder))


def open_creator(player):
    # A new player may first be told that the tour is over.
    player.wait_until(lambda: player.can_tap("News") or player.can_tap("Let's Play!"), "the menu")
    if player.can_tap("Let's Play!"):
        player.tap("Let's Play!")
    player.tap("News")
    player.wait_for_text("Welcome to Lumtree!")
    player.tap("Create")
    player.tap("Comic")
    player.wait_for("Add")


def add(player, kind, slot):
    player.tap("Add")
    player.tap(kind)
    player.tap(f"Asset {slot}")


def deselect(player):
    """A tap on the panel's empty corner."""
    area = player.control("Comic Background").rect
    player.tap((area[0] + 20, area[1] + 20))


def trophies_earned(player):
    lines = next(player.data.rglob("analytics.jsonl")).read_text().splitlines()
    return [report for report in map(json.loads, lines)
            if report["kind"] == "action" and report["name"] == "Trophy Earned - Name"]


def test_a_comic_being_made_is_not_lost_to_escape_or_the_way_back(stage):
    player = stage.player()
    start.register(player)
    open_creator(player)
    # An empty comic has nothing to lose and leaves at once.
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Add"), "the empty comic to close")

    player.tap("Create")
    player.tap("Comic")
    add(player, "Bubbles", 2)
    player.fill("Words Field", "Look at me fly!")
    player.tap("Done")
    # Escape asks first, and Escape on the question keeps the comic as it was.
    player.key("Escape")
    player.wait_for_text("What you made will be lost.")
    player.wait_until_still("the question")
    player.check_layout_at_every_size()
    player.key("Escape")
    player.wait_for_no_text("What you made will be lost.")
    assert "Look at me fly!" in player.texts(under="Comic Area")
    player.wait_until_still("the question to go")
    # The way back asks as well, and leaves once told to.
    player.tap("Editor/Back")
    player.tap("Keep making")
    player.wait_for_no_text("What you made will be lost.")
    assert "Look at me fly!" in player.texts(under="Comic Area")
    player.tap("Editor/Back")
    player.tap("Leave")
    player.wait_until(lambda: not player.can_tap("Add"), "the comic to close")
    player.wait_for_text("Make your own comic")


def test_a_member_makes_a_comic_that_another_reads(stage, gateway, tmp_path, monkeypatch):
    pictures_folder(tmp_path, monkeypatch)
    player = stage.player(server=gateway.url)
    start.register(player)
    open_creator(player)
    player.check_layout_at_every_size()

    player.tap("Add")
    player.tap("Places")
    player.check_layout_at_every_size()
    player.tap("Asset 2")
    add(player, "Things", 1)
    player.drag("Handle/Move", (520, 300))
    player.drag("Handle/Right", (700, 330))
    player.drag("Handle/Turn", (420, 300))
    # Another thing goes in while the last is still picked.
    add(player, "Bubbles", 2)
    player.fill("Words Field", "Look at me fly!")
    player.tap("Done")
    deselect(player)
    player.tap("Words")
    player.fill("Words Field", "The end")
    player.tap("Done")
    # The handle's grips leave the picked words in sight.
    assert "The end" in player.texts(under="Comic Area")
    deselect(player)
    player.tap("My picture")
    player.tap("my drawing.jpg")
    player.wait_for("Handle/Move")

    player.tap("Panels")
    player.tap("Add Panel")
    player.wait_for("Panel 1")
    add(player, "Places", 3)
    player.drag("Panel 0", "Add Panel")
    player.fill("Title", "Rocket Day")
    # Posting without a brand puts the finished comic away to show the hashtags.
    player.tap("Finish")
    player.tap("Post it!")
    player.wait_for("Editor/Brand/Hashtags")
    assert not player.can_tap("Post it!")
    # The brand leads straight back to the finished comic.
    pick_brand(player, "Ember Sky Dragons", "Editor/Brand")
    player.wait_for("Finished Panel")
    player.check_layout()
    player.tap("Post it!")
    player.wait_for_no_text("Your comic")
    player.wait_until(lambda: gateway.seen("^20[01] POST /api/v1/newsfeed/pictures$"), "the picture upload")
    player.wait_until(lambda: gateway.seen("^20[01] POST /api/v2/newsfeed$"), "the comic post")
    player.wait_until(lambda: trophies_earned(player), "the comic trophy")

    player.tap("OK", under="Sending")
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Type", "Comic")
    player.wait_for_text("Rocket Day")
    for _ in range(10):
        if player.can_tap("Edit"):
            break
        player.wheel("Posts", -2)
        player.wait(0.3)
    player.tap("Edit")
    player.tap("Edit", under="Edit Menu")
    player.wait_until(lambda: player.control("Editor/Title").value == "Rocket Day", "the comic")
    # A post's comic left as it was has nothing to lose and closes at once; changed, it asks.
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Add"), "the unchanged comic to close")
    assert not player.sees("What you made will be lost.")
    player.tap("Edit")
    player.tap("Edit", under="Edit Menu")
    player.wait_until(lambda: player.control("Editor/Title").value == "Rocket Day", "the comic")
    assert not player.control("My picture").enabled
    player.tap("Finish")
    panels = len(player.objects("Finished Panel"))
    # A change thrown away leaves the post's comic as it was, to be opened again unchanged.
    player.tap("New panel")
    player.key("Escape")
    player.tap("Leave")
    player.wait_until(lambda: not player.can_tap("Add"), "the changed comic to close")
    player.tap("Edit")
    player.tap("Edit", under="Edit Menu")
    player.wait_until(lambda: player.control("Editor/Title").value == "Rocket Day", "the comic")
    player.tap("Finish")
    assert len(player.objects("Finished Panel")) == panels
    player.tap("New panel")
    player.key("Escape")
    player.tap("Keep making")
    player.tap("Finish")
    player.wait_until(lambda: player.sees("Rocket Day") and player.can_tap("Post it!"), "the panels")
    player.tap("Post it!")
    player.wait_until(lambda: len(gateway.seen("^20[01] POST /api/v2/newsfeed$")) == 2, "the update")

    reader = stage.player(server=gateway.url)
    start.register(reader)
    reader.wait_until(lambda: reader.can_tap("News") or reader.can_tap("Let's Play!"), "the menu")
    if reader.can_tap("Let's Play!"):
        reader.tap("Let's Play!")
    reader.tap("News")
    reader.wait_for_text("Welcome to Lumtree!")
    choose_filter(reader, "Order", "Latest")
    choose_filter(reader, "Type", "Comic")
    reader.wait_for_text("Rocket Day")
    reader.tap("Rocket Day")
    reader.wait_for("Detail/Close Detail")
    # The reader pages through the three panels.
    reader.wait_for_text("1/3")
    reader.tap("Comic Detail/Right")
    reader.wait_for_text("2/3")
    reader.check_layout()


"""The book scanner: a known picture shows a prize, which is collected once."""

import shutil

from lumtree import start
from lumtree.driver import ROOT



def pictures_folder(tmp_path, monkeypatch):
    folder = tmp_path / "Pictures"
    folder.mkdir()
    shutil.copy(ROOT / "content/services/files/covers/egg-in-attic.jpg", folder / "my book.jpg")
    shutil.copy(ROOT / "content/services/files/covers/snow-mitten.jpg", folder / "holiday.jpg")
    monkeypatch.setenv("XDG_PICTURES_DIR", str(folder))


def show_picture(player, file):
    player.tap("Show a Picture")
    player.tap(file)


def tap_prize(player):
    item = player.objects("Scanner Item")[0]
    x, y, z = item.position
    player.tap(player.project((x, y + 0.07, z)))


def open_scanner(player):
    player.tap("Scanner", under="Places")
    player.tap("Let's scan!")
    player.wait_for_scene("ARScannerScene")


def test_the_scanner_knows_a_picked_cover_and_pays_its_prize_once(stage, tmp_path, monkeypatch):
    pictures_folder(tmp_path, monkeypatch)
    server = stage.start_server()
    server.register("bluefox1", start.PASSWORD)
    player = stage.player(server=server.url)
    start.sign_in(player, "bluefox1")
    player.tap("Scanner", under="Places")
    player.tap("Not now")
    player.wait_for_no_text("Getting the scanner ready...")
    open_scanner(player)

    show_picture(player, "holiday.jpg")
    player.wait_for_text("The scanner does not know that picture.")
    assert not player.objects("Scanner Item")

    show_picture(player, "my book.jpg")
    player.wait_until(lambda: player.objects("Scanner Item"), "the prize")
    player.wait_for_text("Tap to collect!")
    tap_prize(player)
    player.wait_for_text("You found a prize!")
    assert player.text_of("Item Name") == "Bookworm Hoodie"
    assert player.text_of("Coins/Amount") == "+\u00a025"
    player.check_layout()
    player.tap("Collect")
    player.wait_until(lambda: not player.objects("Scanner Item"), "the prize to go")

    player.tap("Put It Away")
    show_picture(player, "my book.jpg")
    player.wait(1)
    assert not player.objects("Scanner Item"), "a picture places its prize once a visit"

    # Escape shuts the picture picker first, and then leaves, as the close buttons do.
    player.tap("Show a Picture")
    player.wait_for("my book.jpg")
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("my book.jpg"), "the picker to shut")
    assert player.scene == "ARScannerScene"
    player.wait_for("Leave")
    player.key("Escape")
    player.wait_for_scene("MainMenu")
    open_scanner(player)
    show_picture(player, "my book.jpg")
    player.wait_for_text("Already Collected")
    tap_prize(player)
    player.wait_until(lambda: not player.objects("Scanner Item"), "the collected prize to go")
    assert not player.sees("You found a prize!")


def test_a_guest_is_offered_an_account_first(stage):
    player = stage.player()
    start.open_sign_in(player, "Play as Guest")
    player.wait_until(lambda: player.scene != "MainMenu", "the way to the world")
    player.restart()
    player.wait_for_scene("MainMenu")
    player.tap("Scanner", under="Places")
    player.wait_for_text("You must create an account to use this feature.")
    player.tap("No")
    player.wait_for_no_text("Getting the scanner ready...")
    player.tap("Scanner", under="Places")
    player.tap("Yes")
    player.wait_for("First Category")


def test_signing_in_on_the_way_leads_to_the_scanner(stage):
    server = stage.start_server()
    server.register("bluefox1", start.PASSWORD)
    player = stage.player(server=server.url)
    player.tap("Scanner", under="Places")
    player.wait_for_text("You must be logged into an account to continue")
    assert not player.can_tap("Play as Guest")
    player.tap("Sign In", under="Ways")
    start.sign_in(player, "bluefox1", wait=False)
    player.wait_for_text("The Book Scanner")
    player.tap("Let's scan!")
    player.wait_for_scene("ARScannerScene")

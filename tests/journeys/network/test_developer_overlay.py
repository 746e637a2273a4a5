import re
from pathlib import Path

from lumtree import island, start

CONTENT = Path(__file__).parent / "content"


def test_a_developer_chooses_settings_that_outlast_a_restart(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = stage.player(scene="Network Lab", content=CONTENT)
    player.wait_for_text("Not connected")
    player.tap("Settings")
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10051")
    player.check_layout_at_every_size(whole=["Close"])
    player.tap("Network Option", index=1)
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10050")
    player.tap("Close")
    player.wait_for_no_text("Routing Server")

    player.restart()
    player.tap("Settings")
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10050")


def test_a_developer_watches_the_room_fill_and_disconnects_from_it(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    fox = start.member_on_island(stage, "bluefox1")
    island.wait_until_free(fox)
    for lines in ("Ping", "Traffic", "Room"):
        fox.tap(lines)
    assert re.fullmatch(r"Ping : \d+ms", fox.wait_for_text("Ping : "))
    fox.wait_for_text("Room : MAIN_island 1")
    fox.wait_for_text("Players : 1/20")
    received = fox.wait_until(lambda: int(fox.text_of("TCP/In").split()[2].removesuffix("kbps")),
                              "bytes from the game server")
    assert received > 0
    fox.check_layout()

    island.member(stage, "bluefox2")
    fox.wait_for_text("Players : 2/20")

    fox.expect_error("Returning to main menu from error")
    fox.tap("Disconnect")
    fox.wait_for_scene("MainMenu")
    fox.wait_for_text("Not connected")

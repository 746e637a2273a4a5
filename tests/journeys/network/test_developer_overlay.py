from pathlib import Path

CONTENT = Path(__file__).parent / "content"


def test_a_developer_chooses_settings_that_outlast_a_restart(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = stage.player(scene="Network Lab", content=CONTENT)
    player.wait_for_text("Not connected")
    player.tap("Settings")
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10051")
    player.check_layout()
    player.tap("Network Option", index=1)
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10050")
    player.tap("Close")
    player.wait_for_no_text("Routing Server")

    player.restart()
    player.tap("Settings")
    player.wait_for_text("Routing Server IP/Port : 127.0.0.1:10050")

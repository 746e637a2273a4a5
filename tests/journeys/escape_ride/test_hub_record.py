"""A developer keeps the ride's record of this device in the hub's saved values for the ride, from
its developer menu, and reads back there what the hub now holds."""

from lumtree import minigames, start


def test_the_developer_menu_keeps_the_record_in_the_hub_and_reads_it_back(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = start.guest_on_island(stage)
    minigames.launch(player, "Escape Ride")
    player.wait(1)
    minigames.open_developer_menu(player)
    player.tap("Read hub record")
    player.wait_for_text("Hub record: rider NONE, level -1, 0 results, 0 tap restarts")
    player.tap("Keep in hub")
    player.tap("Read hub record")
    # The ride put this device's record right as it started: Mr Torvin on the first level.
    player.wait_for_text("Hub record: rider MR_TORVIN, level 0, 0 results, 0 tap restarts")
    player.check_layout()

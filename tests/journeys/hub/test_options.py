"""The options, in the main menu and on an island."""

import pytest

from lumtree import island, start


def test_volume_and_chat_are_kept_and_the_rooms_are_a_tap_away(stage):
    fox = start.member_on_island(stage)
    fox.tap("Settings")
    fox.wait_for_text("You are in Lumtree Island")
    assert not fox.can_tap("Delete Account")
    fox.tap("Music")
    fox.tap("Chat Switch")
    volume = fox.get("Slider", "value", of="Music")
    assert volume == pytest.approx(0.5, abs=0.05)

    fox.tap("Change Room")
    fox.wait_for_text("Rooms on this island")
    fox.tap("Close")
    fox.wait_for("Change Room")
    fox.tap("Clear Downloads")
    fox.wait_for_text("Success")
    fox.wait_for_text("Download cache has been cleared")
    fox.check_layout()
    fox.tap("Okay")
    fox.tap("Close")
    fox.wait_for("Map")

    fox.restart()
    fox.wait_for_text("bluefox1")
    fox.tap("Settings")
    fox.wait_for("Delete Account")
    assert fox.get("Slider", "value", of="Music") == pytest.approx(volume, abs=0.01)
    assert not fox.get("Toggle", "isOn", of="Chat Switch")

    fox.tap("Delete Account")
    fox.tap("Yes")
    fox.wait_for_text("Your account will be deleted")
    fox.tap("OK")
    fox.wait_for_no_text("bluefox1")


def test_picking_the_room_that_one_is_alone_in_stays_online(stage):
    fox = island.member(stage, "bluefox1")
    fox.tap("Settings")
    fox.tap("Change Room")
    fox.tap("Join", under="Sessions")
    fox.wait(5)
    owl = island.member(stage, "redowl2")
    owl.wait_until(lambda: len(island.names(owl)) == 2, "both to be in one room")


def test_a_guest_has_no_chat_and_no_rooms(stage):
    guest = island.guest(stage)
    guest.tap("Settings")
    guest.wait_for("Change Room")
    assert not guest.can_tap("Chat Switch")
    guest.tap("Change Room")
    guest.wait_for_text("Rooms are for members")


def test_the_menus_help_button_opens_the_help_and_comes_straight_back(stage):
    player = stage.player()
    for _ in range(2):
        player.tap("Help")
        player.wait_for_text("Tap the ground to walk there.")
        player.tap("Close", under="Help Window")
        player.wait_for_no_text("Clear Downloads")


def test_a_guest_is_told_that_they_play_on_their_own(stage):
    player = island.guest(stage)
    player.tap("Settings")
    player.wait_for_text("You are playing on your own")
    assert not player.sees("You are in")
    player.check_layout()

"""The interface kit, as the gallery shows it."""

import pytest


@pytest.mark.parametrize("size", [(1024, 768), (2520, 1080)], ids=["4:3", "21:9"])
def test_the_kit_works_and_no_text_is_cut(stage, size):
    player = stage.player(scene="UI Gallery", size=size)
    player.check_layout()
    player.tap("Owl")

    player.tap("Friends")
    player.wait_for_text("BlueFox7")
    assert not player.sees("Owl")

    player.tap("Sell")
    player.wait_for_text("Are you sure?")
    player.check_layout()
    assert not player.can_tap("Pets")

    player.tap("No")
    player.tap("Stories")
    player.wait_for_text("I came 1st in the big race")
    player.check_layout()

"""Each window of the island, shown again and again, keeps nothing of a showing once it has closed:
a third showing leaves the game holding no more than the second, where a window that made a picture
of its own, as a book's cover, each time it showed and kept it would hold one more each time. The
first showings read what the content folder gives and what the shelf fetches, which stays."""

from dataclasses import dataclass
from typing import Callable

import pytest
from lumtree import census, island

from hub.test_escape import WINDOWS, back_on_the_island

SHOWINGS = 3


@dataclass(frozen=True)
class Window:
    name: str
    # Opens it from the bare island, and shows what it holds.
    show: Callable
    # Where it is left, back to the island.
    leave: str


def by_the_hud(button, way_back):
    def show(player):
        player.tap(button, under=None if "/" in button else "Menu Area")
        player.wait_for(way_back)
    return Window(button.split("/")[-1], show, way_back)


def the_podium(player):
    """The featured podium, with its books and their authors."""
    island.use(player, "Featured Podium")
    player.wait_for_text("Books of the Week")
    player.wait_until(lambda: player.can_tap("Read"), "the cards")
    for tab in ("Author", "Books"):
        census.still(player)
        player.tap(tab)


def the_wardrobe(player):
    """The wardrobe, with the look saved: a new member's first look is made up afresh each time
    until it is."""
    player.tap("My Look")
    player.wait_until(lambda: player.can_tap("Save") or player.can_tap("Ok"), "the wardrobe")
    if player.can_tap("Ok"):
        player.tap("Ok")
    player.tap("Save")
    player.wait_for_text("Saved!")


WINDOWS_SHOWN = [*(by_the_hud(button, way_back) for button, way_back in WINDOWS),
                 Window("Featured Podium", the_podium, "Safe Area/Back"),
                 Window("Wardrobe", the_wardrobe, "Wardrobe (OPEN)/Leave")]


@pytest.mark.parametrize("window", WINDOWS_SHOWN, ids=lambda window: window.name)
def test_showing_a_window_again_keeps_nothing_more(stage, window):
    player = island.member(stage)
    held = []
    for _ in range(SHOWINGS):
        window.show(player)
        # What it shows has come, the pictures fetched for it among them.
        census.still(player)
        player.tap(window.leave)
        back_on_the_island(player)
        held.append(census.still(player))
    (live, _, every), (live_after, _, every_after) = held[-2:]
    left = more(live, live_after)
    assert left == {}, f"showing {window.name} leaves objects behind: {left}"
    kept = more(every, every_after)
    assert kept == {}, f"a showing of {window.name} keeps more: {kept}"


def more(before, after):
    """What a count has more of: a routine of the island that ends meanwhile is no matter."""
    return {name: count for name, count in census.changed(before, after).items() if count > 0}

"""Each window of the island, shown again and again, keeps nothing of a showing once it has closed:
a third showing leaves the game holding no more than the second, where a window that made a picture
of its own, as a book's cover, each time it showed and kept it would hold one more each time. A
window that an island makes anew keeps nothing once the player has been away and come back. The
first showings read what the content folder gives and what the shelf fetches, which stays."""

from dataclasses import dataclass, replace
from typing import Callable

import pytest
from lumtree import census, island, minigames, rewards, start

from hub.test_escape import WINDOWS, back_on_the_island

SHOWINGS = 3
# An island away, and the way back.
AWAY = ("Survivor", "BRKW_island")
HOME = ("Main", start.MAIN_ISLAND)
# The main island's offer to join a map game, which comes every few minutes of play.
OFFER = "Map Game Popup (OPEN)"
# What a window made anew on the way back can keep: its pictures. What else the island holds then
# follows the clock, as the notices of the map games that are due.
PICTURES = ("Sprite", "Texture")


@dataclass(frozen=True)
class Window:
    name: str
    # Opens it from the bare island, and shows what it holds.
    show: Callable
    # Where it is left, back to the island.
    leave: str
    # Whether the player goes to another island and back after each showing.
    away: bool = False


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


def the_library(player):
    """The library's shelves, with the books of one."""
    island.use(player, "Library Shelves")
    player.wait_for_text("Pick a shelf")
    player.tap("Brookwick Mysteries")
    player.wait_for_text("The Lighthouse Cipher")


def the_book_club(player):
    island.use(player, "Book Club Table")
    player.tap("This Month's Picks")
    player.wait_for_text("The Case of the Silent Bell")


def the_wardrobe(player):
    """The wardrobe, with the look saved: a new member's first look is made up afresh each time
    until it is."""
    player.tap("My Look")
    player.wait_until(lambda: player.can_tap("Save") or player.can_tap("Ok"), "the wardrobe")
    if player.can_tap("Ok"):
        player.tap("Ok")
    player.tap("Save")
    player.wait_for_text("Saved!")


HUD_WINDOWS = [by_the_hud(button, way_back) for button, way_back in WINDOWS]
FREE_BOOKS = next(window for window in HUD_WINDOWS if window.name == "Books")
WINDOWS_SHOWN = [*HUD_WINDOWS, replace(FREE_BOOKS, name="Books after a trip", away=True),
                 Window("Featured Podium", the_podium, "Safe Area/Back"),
                 Window("Library", the_library, "Safe Area/Back"),
                 Window("Book Club", the_book_club, "Safe Area/Back"),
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
        if window.away:
            for where in (AWAY, HOME):
                island.fly(player, *where)
            # The way back asks whether to rate a game played here, as a child would not.
            rewards.settle(player)
            minigames.decline_rating(player)
            island.wait_until_free(player)
        held.append(unoffered(player))
    (live, _, every), (live_after, _, every_after) = held[-2:]
    if window.away:
        every, every_after = ({name: count[name] for name in PICTURES}
                              for count in (every, every_after))
    else:
        left = more(live, live_after)
        assert left == {}, f"showing {window.name} leaves objects behind: {left}"
    kept = more(every, every_after)
    assert kept == {}, f"a showing of {window.name} keeps more: {kept}"


def unoffered(player):
    """What the island holds once it is still, with the offer of a map game turned down, as a
    child who stays would."""
    held = census.still(player)
    while player.objects(OFFER):
        player.key("Escape")
        player.wait_until(lambda: not player.objects(OFFER), "the offer to close", 5)
        held = census.still(player)
    return held


def more(before, after):
    """What a count has more of: a routine of the island that ends meanwhile is no matter."""
    return {name: count for name, count in census.changed(before, after).items() if count > 0}

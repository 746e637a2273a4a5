"""Every island and every screen of the HUD, on a small, a wide and a very wide screen: each fits,
and each button of the HUD leads somewhere. The pictures stay in the journey's folder, to be looked at."""

import pytest

from lumtree import island, start

SIZES = [(1024, 768), (1280, 720), (2560, 1080)]
ISLANDS = ["MAIN_island", "HOME_island", "SKRL_island", "TLMR_island", "VRNA_island", "PLST_island",
           "ZQVU_island", "BRKW_island", "EVENTS_island"]
HUD_BUTTONS = ["Games", "Shop", "Map", "Books", "Reading", "Circles", "News", "Events", "Explore",
               "My Look", "Home", "Options", "Goals", "Emotes", "Chat", "Profile Area/Portrait/Profile"]


def picture(player, name):
    folder = player.data.parent / "sweep"
    folder.mkdir(exist_ok=True)
    width, height = (int(side) for side in player.options["size"].split("x"))
    player.shot(folder / f"{width}x{height} {name.replace('/', ' ')}.png")


def is_clear(player):
    return player.scene == start.MAIN_ISLAND and player.can_tap("Map") and island.is_free(player)


def back_to_the_island(player):
    """Closes whatever the button opened, as a player would, or starts again on the island."""
    for way in ("Safe Area/Back", "Close", "Back"):
        if is_clear(player):
            return
        if player.can_tap(way):
            player.tap(way)
            player.wait(1)
    if not is_clear(player):
        player.key("Escape")
        player.wait(1)
    if not is_clear(player):
        player.restart(scene=start.MAIN_ISLAND)
        island.wait_until_free(player)
        start.close_game_of_the_day(player)


def what_shows(player):
    look = player.look()
    return look.scene, sorted(text.text for text in look.texts if not text.covered)


@pytest.mark.parametrize("size", SIZES, ids=lambda size: "{}x{}".format(*size))
def test_every_island_and_hud_screen_fits_and_every_hud_button_leads_somewhere(stage, size):
    player = island.member(stage, size=size)
    for scene in ISLANDS:
        player.restart(scene=scene)
        island.wait_until_free(player)
        player.wait(2)
        start.close_game_of_the_day(player)
        player.check_layout()
        picture(player, scene)

    player.restart(scene=start.MAIN_ISLAND)
    island.wait_until_free(player)
    start.close_game_of_the_day(player)
    for button in HUD_BUTTONS:
        before = what_shows(player)
        player.tap(button)
        player.wait(2)
        assert what_shows(player) != before, f"{button} did nothing"
        player.check_layout()
        picture(player, button)
        back_to_the_island(player)

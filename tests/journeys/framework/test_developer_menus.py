"""A developer opens a game's hidden developer controls by F2 and, through them, its developer
menu; in a child's run F2 shows nothing."""

import pytest

from lumtree import minigames, start

CONFIG_MENU = "Dudu.MinigameConfigMenu"
# What a developer's run shows at the screen's left while it has no game server.
NETWORK_STRIP = "Network Overlay/Not Connected"


# Every game of the launcher with developer controls of its own; the mission games show theirs
# only in a scene opened by itself, never from the hub.
GAMES = ["Treasure Hunt", "Character Builder", "Magic Carpet Ride", "Zobo Racers", "Dragon Race",
         "Dart Targets", "Finding Fruit", "Forest Camouflage", "Constellations", "Maze Escape",
         "Fire Rescue", "Escape Ride", "Super Collider", "Babysitter Heroes", "Stallmere Frenzy",
         "Traps and Stones"]
# The games that the launcher opens through their group's screen, by the card to choose there.
GROUP_CARDS = {"Forest Camouflage": "Forest"}


def launch(player, game):
    if game not in GROUP_CARDS:
        minigames.launch(player, game)
        return
    player.tap("Games")
    player.tap("Play", under=game)
    player.tap(GROUP_CARDS[game])
    minigames.wait_until_loaded(player)


@pytest.mark.parametrize("game", GAMES)
def test_a_developer_opens_the_games_developer_menu_by_f2(stage, monkeypatch, game):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = start.guest_on_island(stage)
    launch(player, game)
    player.wait(1)
    assert not player.objects("Test Hud/Config")
    minigames.open_developer_menu(player)
    player.wait_until(lambda: player.objects(component=CONFIG_MENU), "the developer menu")
    # The menu stands whole and clear of the developer's network strip at the screen's left.
    player.wait_until_still("the menu to come to rest")
    player.check_layout_at_every_size(apart=[(NETWORK_STRIP, "Config Menu/Window")])
    player.key("F2")
    player.wait_until(lambda: not player.objects(component=CONFIG_MENU), "the menu hidden with the controls")


def test_a_childs_f2_shows_no_developer_controls(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "0")
    player = start.guest_on_island(stage)
    minigames.launch(player, "Treasure Hunt")
    player.wait(1)
    player.key("F2")
    player.wait(0.5)
    assert not player.objects("Test Hud/Config")

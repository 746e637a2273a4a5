"""A developer opens a game's hidden developer controls by F2 and, through them, its developer
menu; in a child's run F2 shows nothing."""

import pytest

from lumtree import minigames, start

CONFIG_MENU = "Dudu.MinigameConfigMenu"


@pytest.mark.parametrize("game", ["Treasure Hunt", "Character Builder", "Magic Carpet Ride", "Zobo Racers"])
def test_a_developer_opens_the_games_developer_menu_by_f2(stage, monkeypatch, game):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = start.guest_on_island(stage)
    minigames.launch(player, game)
    player.wait(1)
    assert not player.objects("Test Hud/Config")
    player.key("F2")
    player.tap("Test Hud/Config")
    player.wait_until(lambda: player.objects(component=CONFIG_MENU), "the developer menu")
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

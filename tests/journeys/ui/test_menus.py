"""Screens, sub-screens and overlays, in a small scene made of the base templates."""

from pathlib import Path

import pytest


@pytest.fixture
def player(stage):
    return stage.player(scene="Menus", content=Path(__file__).parent / "content")


def test_a_child_screen_covers_its_parent_and_gives_it_back(player):
    player.tap("Shop")
    player.wait_for_text("Dogs bark")
    player.tap("Show cats")
    player.wait_for_text("Cats purr")
    assert not player.sees("Dogs bark")
    player.check_layout()

    player.tap("Album")
    player.wait_for_text("My Pets")
    assert not player.can_tap("Show dogs")
    player.tap("Back")
    player.tap("Show dogs")
    player.wait_for_text("Dogs bark")
    player.tap("Close")
    player.wait_for_no_text("Pet Shop")


def test_a_root_screen_stays_with_its_own_scenes(player):
    player.tap("Shop")
    player.tap("Leave")
    player.wait_for_scene("Elsewhere")
    assert not player.can_tap("Shop")


def test_escape_closes_the_top_overlay(player):
    player.tap("Overlay")
    player.tap("Deeper")
    player.wait_for_text("Second")
    assert not player.can_tap("Deeper")
    player.key("Escape")
    player.wait_for_no_text("Second")
    assert player.can_tap("Deeper")
    player.key("Escape")
    player.wait_for_no_text("First")
    assert player.can_tap("Shop")

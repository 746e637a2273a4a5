"""Screens, sub-screens and overlays, in a small scene made of the base templates."""

from pathlib import Path

import pytest

from lumtree import island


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


def test_an_accordion_keeps_one_part_open(player):
    is_open = lambda part: player.get("Ui.vyxEventUI_AccordionBasic", "m_IsOpen", of=part)
    player.tap("Fish")
    assert is_open("Fish") and not is_open("Birds")
    player.tap("Birds")
    assert is_open("Birds") and not is_open("Fish")


def test_an_open_screen_can_hold_the_avatar_still(stage):
    player = island.guest(stage, "RoundTrip_island", content=Path(__file__).parent / "content")

    def walks():
        x, y, z = island.position(player)
        player.tap(player.project((x + 2, y, z)).point)
        player.wait(2)
        return island.position(player)[0] > x + 1

    player.tap("Freeze")
    player.wait_for("Thaw")
    assert not walks()
    player.tap("Thaw")
    player.wait(0.5)
    assert walks()

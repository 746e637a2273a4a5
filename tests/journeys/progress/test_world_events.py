"""The calendar, and the popups that lead to map games and special events."""

import re

from lumtree import island, start

CALENDAR_BUTTON = "Events"


def test_the_calendar_counts_down_and_its_popup_leads_to_the_games_island(stage):
    player = island.member(stage)
    player.tap(CALENDAR_BUTTON)
    player.wait_for_text("Meet Marisol Quill")
    assert len(player.objects(component="Hub.UI_WorldEventInfo")) == 6
    assert any(re.fullmatch(r"0[23]:\d\d", text) for text in player.texts())
    player.check_layout()
    player.tap("Events Calendar (OPEN)/Close")

    player.wait_for_text("starting in 00:5", timeout=180)
    game = player.text_of("Offer/Title")
    player.tap("Offer/Join")
    player.wait_until(lambda: player.scene not in (start.MAIN_ISLAND, None), "another island", 40)
    island.wait_until_free(player)
    assert f"[Analytics] action: {game.lower()} Map Game" in player.log()


def test_a_special_events_popup_leads_to_the_event_island(stage):
    stage.skip(hours=6, minutes=54)
    player = island.member(stage)
    assert not player.sees("Meet Marisol Quill")
    player.wait_for_text("Meet Marisol Quill", timeout=60)
    player.wait_for_text("Starting in 04:5")
    player.check_layout()
    player.tap("Join")
    player.wait_for_text("Front Row", timeout=40)
    player.wait_for_scene("EVENTS_island", timeout=40)

"""The calendar, and the popups that lead to map games and special events."""

import re

from lumtree import island, minigames, start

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


def test_an_event_card_waits_unseen_while_the_rewards_window_stands_over_it(stage, content):
    stage.skip(hours=6, minutes=56)
    player = island.member(stage, content=content)
    player.wait_for_text("Meet Marisol Quill", timeout=60)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    minigames.quit_by_pause(player)
    player.wait_for("Collect")
    # Behind the window's veil the card would lie dimmed, its close button peeking out past the
    # window's edge but out of reach: it waits, with its countdown running, until the window goes.
    dismiss = "Special Event Popup (OPEN)/Safe Area/Offer/Dismiss"
    assert not player.sees("Meet Marisol Quill")
    assert not player.objects(dismiss)
    player.check_layout_at_every_size()
    minigames.collect_rewards(player)
    player.wait_for_text("Meet Marisol Quill", timeout=5)
    assert player.reads("Starting in 0")
    assert player.objects(dismiss), "the close button that was out of sight is back"
    player.check_layout_at_every_size(whole=["Offer/Dismiss"])

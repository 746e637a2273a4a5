"""Where the main menu leads."""

import re
from datetime import datetime, timezone

import pytest

from lumtree import island, start

AUTHOR_VISIT = datetime(2026, 6, 15, 17, 5, tzinfo=timezone.utc)


@pytest.mark.parametrize("size", [(960, 720), (1680, 720)])
def test_the_next_event_is_announced_on_any_screen(stage, size):
    player = stage.player(size=size)
    player.wait_for_text("Meet Marisol Quill")
    assert player.sees("AUTHOR VISIT") and not player.can_tap("Join Event")
    player.check_layout()


def test_a_members_places_stand_clear_of_the_next_events_card(stage):
    stage.start_server().register("bluefox1", start.PASSWORD)
    player = stage.player("bluefox1")
    player.wait_for_text("Meet Marisol Quill")
    # The summer reading card gives a player's figures, and nobody's while nobody is signed in.
    assert not player.sees("books given")
    start.sign_in(player, "bluefox1")
    player.wait_for_text("books given")
    # A member has one place more than a guest, the circles' board.
    player.wait_for("Groups")
    player.check_layout_at_every_size(apart=[("Places/Scanner", "Event Panel/Card")])


def test_read_aloud_opens_the_summer_readings_stories_and_plays_one(stage):
    stage.start_server().register("bluefox1", start.PASSWORD)
    player = stage.player("bluefox1")
    start.sign_in(player, "bluefox1")
    player.tap("Read Aloud")
    player.wait_for_text("Shelly and the Kite")
    # Only the summer reading's own videos, and none of the rest of the feed.
    assert player.sees("The Sleepy Lighthouse") and player.sees("#Summer Shelfquest")
    assert not player.sees("A day on the islands") and not player.sees("Welcome to Lumtree!")
    player.check_layout_at_every_size()
    player.tap("Play Video", index=0)
    player.wait_for_text(re.compile(r"0:0[2-9] / 0:2\d"))
    reports = next(player.data.rglob("analytics.jsonl")).read_text()
    assert "read-a-loud video:Shelly and the Kite" in reports
    player.check_layout_at_every_size()
    # The feed's back button and Escape leave it for the menu as from any feed, and the menu's own
    # newsfeed opens on the whole feed after it.
    player.tap("Safe Area/Back", under=re.compile(r"^Newsfeed\b"))
    player.wait_until(lambda: not player.sees("Shelly and the Kite"), "the feed to close")
    player.tap("Read Aloud")
    player.wait_for_text("Shelly and the Kite")
    player.wait_for("Newsfeed (OPEN)/Safe Area/Back")
    player.key("Escape")
    player.wait_until(lambda: not player.sees("Shelly and the Kite"), "the feed to close")
    player.tap("Newsfeed")
    player.wait_for_text("Welcome to Lumtree!")


# Takes the place of the real list, so that watching a read-aloud video is the one goal of the day.
READ_ALOUD_GOAL = """\
class: Hub.DailyGoalsList
address: Misc/Daily Goals.asset
MediumReward: 20
Categories:
  - name: Reading
    Icon: "emoji:📖"
    Goals:
      - {UniqueID: SR_WATCH_1, DisplayDescription: Watch a read-aloud video, Difficulty: Medium,
         RequiredProgress: 1, Needs: [Play_Newsfeed_VideoPlayer]}
"""


def test_a_read_aloud_video_watched_to_its_end_fills_the_goal_of_watching_one(stage, tmp_path):
    goals = tmp_path / "content/hub/progress/daily_goals"
    goals.mkdir(parents=True)
    (goals / "goal_list.asset.yaml").write_text(READ_ALOUD_GOAL)
    stage.start_server().register("bluefox1", start.PASSWORD)
    player = stage.player("bluefox1", content=tmp_path / "content")
    start.sign_in(player, "bluefox1")
    player.tap("Read Aloud")
    player.wait_for_text("Shelly and the Kite")
    player.tap("Play Video", index=0)
    player.wait(30)
    assert player.sees("0:27 / 0:27")
    # The goal is kept with the account: the island's list of goals shows it done, to be collected.
    player.restart(scene=start.MAIN_ISLAND)
    island.wait_until_free(player)
    player.tap("Goals")
    player.wait_for_text("Watch a read-aloud video")
    assert player.sees("1/1") and player.control("20").enabled


def test_the_note_of_a_link_keeps_clear_of_the_menus_places(player):
    # The note that tells where a link went stands where the menu has room, whatever the size.
    for link, page in (("Privacy Policy", "privacy.html"), ("Recover Account", "recover.html")):
        player.tap(link)
        player.wait_for_text(page)
        player.check_layout_at_every_size()


def test_joining_an_event_needs_an_account_and_asks_a_guest_first(stage):
    stage.start_date = AUTHOR_VISIT
    player = start.guest_on_island(stage)
    player.restart()
    player.tap("Join Event")
    player.tap("Cancel")
    assert player.text_of("Player Name") == "Guest"

    player.tap("Join Event")
    player.tap("Continue Sign Out")
    player.wait_for("Register")
    assert not player.sees("Play as Guest")
    player.tap("Close")
    start.play_as_guest(player)


def test_an_islands_loading_screen_stays_until_the_room_answers(stage):
    player = start.member_on_island(stage)
    assert not player.get("World.IslandManager", "m_IsOfflineMode")

    player.restart()
    player.wait_for("Sign Out")
    stage.server.stop()
    player.expect_error(".")
    start.press_play(player)
    assert player.get("World.IslandManager", "m_IsOfflineMode")


def test_signing_in_to_join_an_event_goes_on_to_the_events_island(stage):
    stage.start_date = AUTHOR_VISIT
    player = start.member_on_island(stage, "bluefox1")
    player.restart()
    player.tap("Sign Out")
    player.tap("Join Event")
    player.tap("Sign In", under="Ways")
    start.sign_in(player, "bluefox1", wait=False)
    start.arrive(player, "EVENTS_island")

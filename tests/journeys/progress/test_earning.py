"""Trophies, daily goals, levels and leaderboards, and the reports that they leave."""

import json
import re

from lumtree import island, minigames

GOALS_BUTTON = "Goals"


def reports(player):
    lines = next(player.data.rglob("analytics.jsonl")).read_text().splitlines()
    return [report for report in map(json.loads, lines) if report["kind"] == "action"]


def goals(player):
    player.tap(GOALS_BUTTON)
    player.wait_for_text("Resets in")
    player.wait(0.5)
    return {text for text in player.texts() if text.startswith("Goal ")}


def play_contest(player):
    minigames.enter_portal(player, "Contest Portal")


def test_a_trophy_waits_for_the_end_of_the_game_and_is_paid_once(stage, content):
    player = island.member(stage, content=content)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    player.wait(2)
    assert not player.sees("Golden Start")
    minigames.quit_by_pause(player)

    player.wait_for_text("Golden Start")
    assert player.sees("777") and player.sees("33")
    player.wait_for_text("Cow Top")
    player.check_layout()
    player.wait_for_no_text("Golden Start", timeout=8)
    names = [report["name"] for report in reports(player)]
    for name in ("App Launch Attempt", "main island enter", "Game Launch", "Gold Medal Earned",
                 "Trophy Earned - Name"):
        assert name in names

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    minigames.quit_by_pause(player)
    assert "Trophy Earned - Name" not in [report["name"] for report in reports(player)]


def test_enough_experience_brings_a_level_and_a_prize(stage, content):
    player = island.member(stage, content=content)
    minigames.enter_portal(player, "Tiny Portal")
    for _ in range(3):
        player.tap("Win gold")
    minigames.quit_by_pause(player)
    for _ in range(5):
        player.wait(3)
        if player.sees("Level Up!"):
            break
        player.tap("Collect")
    assert player.text_of("Star/Level") == "2"
    assert player.objects("Level Prize")


def test_a_goal_is_filled_collected_saved_and_replaced_the_next_day(stage, content):
    player = island.guest(stage, content=content)
    today = goals(player)
    assert len(today) == 3
    assert re.fullmatch(r"Resets in \d\d:\d\d", player.text_of("Timer/Label"))
    assert not player.control("42").enabled
    player.check_layout()
    player.tap("Daily Goals (OPEN)/Close")
    player.wait_for_no_text("Resets in")

    island.walk_to(player, (8, 0, 0))
    goals(player)
    player.tap("42")
    player.wait_for_text("Hooray!")
    player.tap("Collect", under="Rewards (OPEN)")
    player.wait_for_text("Done!")

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    assert goals(player) == today
    assert player.sees("Done!")

    player.quit()
    stage.skip(days=1)
    player.start(scene="MAIN_island")
    island.wait_until_free(player)
    tomorrow = goals(player)
    assert len(tomorrow) == 3 and not tomorrow & today


def test_a_better_score_climbs_the_leaderboard(stage, content):
    rival = island.member(stage, "redfox2", content=content)
    play_contest(rival)
    rival.tap("Win silver")
    rival.wait_for_text("redfox2")
    rival.quit()

    player = island.member(stage, content=content)
    play_contest(player)
    player.tap("Win gold")
    player.wait_for_text("You came")
    assert (player.text_of("Placement/Place"), player.text_of("Placement/Suffix")) == ("1", "st")
    assert player.sees("redfox2") and player.sees("GOLD")
    player.check_layout()

    player.tap("Replay")
    player.tap("Win silver")
    player.wait_for_text("redfox2")
    assert player.text_of("Stats/Score") == "200"
    assert player.sees("300") and not player.sees("You came")
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)


def test_a_guest_is_told_that_the_leaderboard_needs_an_account(stage, content):
    player = island.guest(stage, content=content)
    play_contest(player)
    player.tap("Win silver")
    player.wait_for_text("Make an account to put your score")
    player.check_layout()


def test_walking_through_a_zone_is_reported(stage, content):
    player = island.guest(stage, content=content)
    island.walk_to(player, (8, 0, 0))
    island.walk_to(player, (2, 0, 0))
    zones = [(report["name"], report["data"]["cx.eVar174"])
             for report in reports(player) if report["name"].endswith("Zone")]
    assert zones == [("Enter Zone", "main island:beach"), ("Leave Zone", "main island:beach")]

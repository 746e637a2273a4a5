"""A player's progress on its way to the server and back."""

import json
import shutil
from pathlib import Path

import pytest

from lumtree import island, minigames, shopping, start

NAME = "bluefox1"
LOAD_ALL = "attribute/allForUser"
# Pressing "Play" stores it, at the latest.
KEY = "completedbasictutorial"
TINY_GAME = Path(__file__).parents[1] / "hosting" / "content"
GOLD_PRIZE = 50
# Every medal changes it.
EXPERIENCE = "playerxp"
TOKEN_GOALS = """
class: Hub.DailyGoalsList
address: Misc/Daily Goals.asset
Categories:
  - name: Tokens
    Icon: ui/icons/token
    Goals:
      - {UniqueID: TOKENS_100, DisplayDescription: Earn some, RequiredProgress: 5000}
      - {UniqueID: TOKENS_300, DisplayDescription: Earn lots, Difficulty: Hard, RequiredProgress: 9000}
      - {UniqueID: OTHER, DisplayDescription: Do something else, RequiredProgress: 7}
"""


def read(server, name, path):
    """What the server answers this account."""
    _, reply = server.request("POST", "api/v1/auth/login",
                              {"username": name, "password": start.PASSWORD})
    return json.loads(server.request("GET", f"api/v1/{path}", token=json.loads(reply)["access"])[1])


def saved_keys(server, name):
    records = read(server, name, f"storage/{LOAD_ALL}/{name}")
    return {record["name"]: record["value"] for record in records}


def win_tokens(player):
    island.wait_until_free(player)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    minigames.quit_by_pause(player)
    minigames.collect_rewards(player)


def member_in_tiny_game(stage, gateway):
    """Its experience has just been saved."""
    player = island.member(stage, NAME, content=TINY_GAME, server=gateway.url)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win silver")
    player.wait(6)
    gateway.requests.clear()
    return player


def test_a_new_key_reaches_the_server_and_a_second_device(stage, gateway):
    player = start.member_on_island(stage, NAME)
    player.wait(1)
    player.kill()
    saved = saved_keys(stage.server, NAME)
    assert saved[KEY] == "true"

    second = stage.player(server=gateway.url)
    start.sign_in(second, NAME)
    start.press_play(second)
    second.quit()
    # It had the key from the server, and so had no cause to send it.
    assert gateway.seen(LOAD_ALL) and not gateway.seen(f"POST .*/{KEY}/")


def test_a_changed_key_is_sent_after_five_quiet_seconds_or_every_twenty(stage, gateway):
    player = member_in_tiny_game(stage, gateway)
    sends = lambda: len(gateway.seen(f"^200 POST .*/{EXPERIENCE}/"))
    player.tap("Win silver")
    player.wait(4.5)
    assert sends() == 0
    player.wait_until(sends, "the quiet key to be sent", timeout=1)

    saved_at = player.clock
    while sends() == 1 and player.clock < saved_at + 30:
        player.tap("Win silver")
        player.wait(0.5)
    assert player.clock - saved_at == pytest.approx(20.5, abs=1)


@pytest.mark.parametrize("leave", [lambda player: player.ask("pause", "on"),
                                   lambda player: player.quit()], ids=["pause", "quit"])
def test_a_fresh_change_is_sent_on_leaving(stage, gateway, leave):
    player = member_in_tiny_game(stage, gateway)
    before = saved_keys(stage.server, NAME)[EXPERIENCE]
    player.tap("Win silver")
    assert saved_keys(stage.server, NAME)[EXPERIENCE] == before
    leave(player)
    stage.wait(0.1)
    assert saved_keys(stage.server, NAME)[EXPERIENCE] != before


def test_signing_out_sends_what_the_server_has_not_got(stage, gateway):
    stage.server.register(NAME)
    player = stage.player(server=gateway.url)
    start.sign_in(player, NAME)
    gateway.failing = f"/{KEY}/"
    start.press_play(player)
    # Losing the room leads back to the menu.
    player.expect_error("Returning to main menu")
    stage.server.stop()
    stage.start_server()
    player.wait_for("Sign Out", timeout=60)
    # Just after a failed try, the next is seconds away.
    gateway.requests.clear()
    player.wait_until(lambda: gateway.seen(f"^500 POST .*/{KEY}/"), "another try")
    gateway.failing = None
    player.tap("Sign Out")
    player.wait(0.1)
    assert saved_keys(stage.server, NAME)[KEY] == "true"


def test_tokens_show_once_confirmed_and_count_for_both_daily_goals(stage, gateway, tmp_path):
    content = shutil.copytree(TINY_GAME, tmp_path / "content")
    goal_list = content / "hub/progress/daily_goals/goal_list.asset.yaml"
    goal_list.parent.mkdir(parents=True)
    goal_list.write_text(TOKEN_GOALS)
    player = island.member(stage, NAME, content=content, server=gateway.url)
    win_tokens(player)
    balance = read(stage.server, NAME, "tokens")
    assert balance >= GOLD_PRIZE
    player.wait_until(lambda: player.text_of("Tokens/Label") == str(balance), "the new balance")
    player.tap("Goals")
    player.wait_for_text("Resets in")
    player.wait(1)
    assert player.sees(f"{balance}/5000") and player.sees(f"{balance}/9000")
    player.tap("Daily Goals (OPEN)/Close")
    player.wait_for_no_text("Resets in")

    gateway.failing = "tokens"
    player.expect_error(r"\[Tokens\]")
    win_tokens(player)
    player.wait(5)
    assert gateway.seen("^500 POST .*/tokens")
    assert player.text_of("Tokens/Label") == str(balance)


def test_the_home_island_offers_a_guest_an_account_too(stage):
    player = island.guest(stage, shopping.HOME)
    shopping.take_home_tour(player)
    player.tap("Leave")
    player.tap("Undo them")
    player.wait(495 - player.clock)
    player.wait_for_text("Register Your Account!")
    player.check_layout()
    player.tap("Create Account")
    player.wait_for_scene("MainMenu")
    player.wait_for("Let's Go!")


def test_a_guest_is_offered_an_account_and_takes_the_save_along(stage):
    server = stage.start_server()
    player = start.guest_on_island(stage)
    save = player.data / "Saves" / "profileData.vyxsf"
    player.wait_until(save.exists, "the guest's save")

    player.wait(495 - player.clock)
    assert not player.sees("Register Your Account!")
    player.tap("No Thanks")
    player.wait(490)
    assert not player.sees("Register Your Account!")
    player.tap("Create Account")

    player.wait_for_scene("MainMenu")
    name = start.fill_in_registration(player)
    player.tap("Let's Go!")
    start.arrive(player)
    player.wait_until(lambda: not save.exists(), "the guest's save to go")
    assert saved_keys(server, name)[KEY] == "true"


def test_an_expired_access_token_is_renewed_unseen(stage, gateway):
    stage.server.register(NAME)
    player = stage.player(server=gateway.url)
    start.sign_in(player, NAME)
    stage.server.advance(2 * 60 * 60)
    gateway.requests.clear()

    start.press_play(player)
    player.wait(1)
    assert gateway.seen("^500") and gateway.seen("^200 POST .*auth/refresh")
    assert saved_keys(stage.server, NAME)[KEY] == "true"


def test_a_load_that_keeps_failing_offers_to_try_again(stage, gateway):
    stage.server.register(NAME)
    gateway.failing = LOAD_ALL
    player = stage.player(server=gateway.url)
    start.sign_in(player, NAME, wait=False)
    player.wait_for("Try Again")
    assert len(gateway.seen(LOAD_ALL)) == 5
    player.tap("Reset Data")
    player.tap("Cancel")

    gateway.failing = None
    player.tap("Try Again")
    player.wait_for_text("Logging in")
    player.wait_for("Sign Out")


def test_play_waits_for_the_load_and_wiping_starts_afresh(stage, gateway):
    stage.server.register(NAME)
    player = stage.player(server=gateway.url)
    start.sign_in(player, NAME)
    gateway.failing = LOAD_ALL
    player.restart()
    player.tap("Try Again")
    assert not player.control("Play").enabled

    player.tap("Reset Data", timeout=30)
    player.tap("Wipe Data")
    start.press_play(player)


def test_a_guests_tokens_survive_a_restart_and_move_to_the_account(stage):
    server = stage.start_server()
    player = start.guest_on_island(stage, content=TINY_GAME)
    win_tokens(player)
    player.restart()
    player.tap("Create Account")
    name = start.fill_in_registration(player)
    player.tap("Let's Go!")
    start.arrive(player)
    player.wait_until(lambda: read(server, name, "tokens") >= GOLD_PRIZE, "the tokens to move")

    moved = read(server, name, "tokens")
    player.restart()
    start.press_play(player)
    assert read(server, name, "tokens") == moved
    win_tokens(player)
    player.wait_until(lambda: read(server, name, "tokens") >= moved + GOLD_PRIZE, "the prize")


def test_a_guest_loses_nothing_when_the_server_goes_away_as_they_register(stage, gateway):
    player = start.guest_on_island(stage, content=TINY_GAME, server=gateway.url)
    win_tokens(player)
    player.restart()
    start.press_play(player)
    balance = int(player.text_of("Tokens/Label"))
    assert balance >= GOLD_PRIZE

    player.restart()
    player.tap("Create Account")
    name = start.fill_in_registration(player)
    gateway.failing = "storage|tokens"
    player.expect_error("500")
    player.tap("Let's Go!")
    player.wait(15)
    player.kill()
    save = player.data / "Saves" / "profileData.vyxsf"
    assert save.exists() and not saved_keys(stage.server, name)

    gateway.failing = None
    player.start()
    start.press_play(player)
    assert not save.exists()
    assert EXPERIENCE in saved_keys(stage.server, name)
    assert read(stage.server, name, "tokens") >= balance

"""A player's progress on its way to the server and back."""

import json
from pathlib import Path

from lumtree import island, minigames, start

NAME = "bluefox1"
LOAD_ALL = "attribute/allForUser"
# Pressing "Play" stores it, at the latest.
KEY = "completedbasictutorial"
TINY_GAME = Path(__file__).parents[1] / "hosting" / "content"
GOLD_PRIZE = 50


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

"""From the first picture to a signed-in player, and out again."""

import re

from lumtree import start

NAME = "bluefox1"
NO_INTERNET = "You don't have internet connection right now."


def test_the_game_starts_at_a_signed_out_menu(player):
    assert player.scene == "Startup"
    player.wait_for_scene("MainMenu")
    player.wait_for("Play")
    assert player.text_of("Player Name") == "Not signed in"
    assert re.fullmatch(r"Version \d[\d.]* \(.+\)", player.text_of("Version"))
    assert not player.sees("Servers")
    player.check_layout()


def test_each_failed_login_has_its_own_text(stage):
    stage.start_server().register(NAME)
    player = stage.player()
    start.open_sign_in(player, "Sign In")
    player.type(NAME)
    assert player.control("Username").value == NAME, "the name's field takes the keys at once"
    player.tap("Log In")
    player.wait_for_text("Username and password both need to be filled out")

    start.sign_in(player, NAME, "not-the-one", wait=False)
    player.wait_for_text("Incorrect username or password. Please try again!")

    stage.server.stop()
    start.sign_in(player, NAME, wait=False)
    player.wait_for_text(NO_INTERNET)
    player.check_layout()

    stage.start_server()
    start.sign_in(player, NAME)
    assert player.text_of("Player Name") == NAME


def test_ten_seconds_of_silence_time_out_and_a_late_answer_still_counts(stage, gateway):
    stage.server.register(NAME)
    player = stage.player(server=gateway.url)
    start.open_sign_in(player, "Sign In")
    player.wait_for("Log In")
    with gateway.holding("auth/login", player):
        start.sign_in(player, NAME, wait=False)
        player.wait(9)
        assert player.sees("Logging in")
        player.wait_for_text("Login has timed out...", timeout=2)
    player.wait_for("Sign Out")


def test_a_restart_signs_in_by_itself_but_only_at_the_server_that_knows_the_player(stage, gateway):
    stage.server.register(NAME)
    player = stage.player(server=gateway.url)
    start.sign_in(player, NAME)
    player.restart()
    with gateway.holding("auth/refresh", player):
        player.wait_for_text("Logging in")
    player.wait_for("Sign Out")
    assert player.text_of("Player Name") == NAME

    # The same accounts at another address: the token would work, had it been sent.
    player.restart(server=stage.server.url)
    player.wait_for("Sign In")
    assert player.text_of("Player Name") == "Not signed in"


def test_a_restart_reaches_the_menu_even_without_the_server(stage):
    stage.start_server().register(NAME)
    player = stage.player()
    start.sign_in(player, NAME)
    stage.server.stop()
    player.restart()
    player.wait_for("Play")
    assert player.text_of("Player Name") == "Not signed in"


def test_signing_out_forgets_the_token_and_the_password(stage):
    stage.start_server().register(NAME)
    player = stage.player()
    start.sign_in(player, NAME)
    player.tap("Sign Out")
    assert player.text_of("Player Name") == "Not signed in"
    start.open_sign_in(player, "Sign In")
    assert player.wait_for("Password").value == ""

    player.restart()
    player.wait_for("Sign In")
    assert player.text_of("Player Name") == "Not signed in"


def test_a_guest_who_signs_out_leaves_no_save(stage):
    player = start.guest_on_island(stage)
    player.restart()
    save = player.data / "Saves" / "profileData.vyxsf"
    assert save.exists()
    player.tap("Sign Out")
    player.tap("Continue Sign Out")
    player.wait_for("Play as Guest")
    player.quit()
    assert not save.exists()


def test_a_forgotten_password_is_confirmed_only_once_the_server_has_heard(stage):
    server = stage.start_server()
    server.register(NAME)
    player = stage.player()
    start.open_sign_in(player, "Sign In")
    player.tap("Forgot your password?")
    player.tap("Reset Password")
    player.wait_for_text("Please enter your e-mail address.")

    server.stop()
    player.fill("E-mail", start.EMAIL)
    player.tap("Reset Password")
    player.wait_for_text(NO_INTERNET)

    stage.start_server()
    player.tap("Reset Password")
    player.wait_for_text("Check your e-mail")
    assert "reset-password" in (server.data / "mail" / f"{NAME}.eml").read_text()
    player.tap("OK")
    player.wait_for("Log In")


def test_a_banned_account_gets_the_banned_screen_and_no_control_answers(stage):
    server = stage.start_server()
    server.register(NAME)
    server.operate("ban", NAME, "on")
    player = stage.player()
    start.sign_in(player, NAME, wait=False)
    player.wait_for_text("Account banned")
    player.wait(1)
    player.tap(player.control("Play").point)
    player.wait(2)
    assert player.scene == "MainMenu"


def test_a_refused_registration_can_be_put_right(stage):
    stage.start_server()
    player = stage.player()
    player.expect_error("Registration Error")
    start.open_sign_in(player, "Register")
    player.tap("Let's Go!")
    player.wait_for_text("Pick two words for your name first!")

    name = start.fill_in_registration(player, email="nobody")
    assert re.fullmatch(r"bluefox\d+", name)
    player.check_layout()
    player.fill("Confirm Password", "something else")
    player.tap("Let's Go!")
    player.wait_for_text("The two passwords are not the same")
    player.fill("Confirm Password", start.PASSWORD)
    player.tap("Let's Go!")
    player.wait_for_text("Please ask a grown-up to check it!")

    player.fill("E-mail", start.EMAIL)
    player.press("Let's Go!")
    player.release()
    start.wait_for_glimpse(player, "Registering")
    start.arrive(player)

    elsewhere = stage.player()
    start.sign_in(elsewhere, name)


def test_a_surprise_name_fills_in_the_dropdowns(player):
    start.open_sign_in(player, "Register")
    player.tap("Surprise me!")
    player.tap("Another")
    player.wait_for("I like it!")
    words = player.text_of("Proposal").split()
    player.tap("I like it!")
    player.wait_until(lambda: player.text_of("Your Name").startswith("".join(words)))
    assert [player.text_of(f"{place} Word/Caption") for place in ("First", "Second")] == words
    # An open list dims the form around it, whose taps only fold the list away.
    player.tap("First Word")
    player.wait_for("Dropdown List")
    player.check_layout_at_every_size()

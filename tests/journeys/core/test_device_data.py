"""What the game keeps on the device between runs."""

import pytest

from lumtree import start


def test_a_guest_is_back_after_a_restart_until_signing_out(stage):
    player = start.guest_on_island(stage)
    player.restart()
    save = player.data / "Saves" / "profileData.vyxsf"
    assert b"completedbasictutorial" in save.read_bytes()

    player.tap("Sign Out")
    player.wait_for_text("Signing out of a GUEST account will delete your data.")
    player.tap("Cancel")
    assert player.text_of("Player Name") == "Guest" and save.exists()

    player.tap("Sign Out")
    player.tap("Continue Sign Out")
    player.wait_for_text("How would you like to play?")
    assert not save.exists()


def test_a_player_stays_signed_in_and_the_token_is_not_readable(stage):
    token = stage.start_server().register("bluefox1")
    player = stage.player()
    start.sign_in(player, "bluefox1")
    player.restart()
    player.wait_for("Sign Out")
    assert player.text_of("Player Name") == "bluefox1"

    player.quit()
    stored = b"".join(file.read_bytes() for file in player.data.rglob("*") if file.is_file())
    token_header = token.split(".")[0].encode()
    assert stored and b"rftoken" not in stored and token_header not in stored


@pytest.mark.parametrize("spoil", [lambda save: save[:len(save) // 2],
                                   lambda save: save.replace(b"profileData", b"../../stray")],
                         ids=["cut", "hostile"])
def test_an_unsound_save_is_refused_and_kept_aside(stage, spoil):
    player = start.guest_on_island(stage)
    player.quit()
    save = player.data / "Saves" / "profileData.vyxsf"
    unsound = spoil(save.read_bytes())
    save.write_bytes(unsound)

    player.expect_error("Error loading file")
    player.start()
    start.press_play(player)
    player.quit()
    assert any("[vyxSaveParser] Error loading file" in line["text"] for line in player.errors())
    assert save.with_suffix(".vyxsf.damaged").read_bytes() == unsound
    assert b"completedbasictutorial" in save.read_bytes()
    assert list(stage.folder.rglob("*.vyxsf")) == [save]

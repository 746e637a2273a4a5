"""From an island into a game and back."""

import math
import re

import pytest
from lumtree import island, minigames

GAME = "Tiny.Game"


@pytest.fixture
def guest(stage, content):
    return island.guest(stage, content=content)


def test_a_portal_leads_to_a_game_that_pays_and_back(guest):
    assert not guest.objects("Absent Portal")
    island.use(guest, "Tiny Portal")
    guest.wait_for_text("Play Tiny Game?")
    guest.tap("No")
    guest.wait_for_no_text("Are you sure?")
    left_at = island.position(guest)

    island.use(guest, "Tiny Portal")
    guest.tap("Yes")
    minigames.wait_until_loaded(guest)
    guest.wait_for_text("Played 0 times")
    guest.tap("Win gold")
    guest.tap("Win silver")
    minigames.quit_by_pause(guest)

    assert math.dist(island.position(guest), left_at) < 0.5
    guest.wait_for_text("80")
    minigames.collect_rewards(guest)
    minigames.enter_portal(guest, "Tiny Portal")
    guest.wait_for_text("Played 2 times")


def test_a_member_leaves_the_room_for_a_game_and_joins_one_again(stage, content):
    player = island.member(stage, content=content)
    friend = island.member(stage, "redfox2", content=content)
    minigames.enter_portal(player, "Tiny Portal")
    friend.wait_until(lambda: island.names(friend) == ["redfox2"], "the player to leave")
    minigames.quit_by_pause(player)
    friend.wait_until(lambda: island.names(friend) == ["bluefox1", "redfox2"], "the player's return")


def test_the_way_back_ends_even_when_no_room_can_be_joined(stage, content):
    player = island.member(stage, content=content)
    minigames.enter_portal(player, "Tiny Portal")
    stage.server.stop()
    player.expect_error(".*")
    minigames.quit_by_pause(player)
    assert player.get("World.IslandManager", "m_IsOfflineMode")


def test_the_pause_screen_has_pages_and_volumes(guest):
    minigames.enter_portal(guest, "Tiny Portal")
    guest.tap("Pause")
    guest.wait_for_text("Tap a medal")
    assert guest.get(GAME, "m_Paused") and not guest.can_tap("Previous Page")
    guest.tap("Next Page")
    guest.tap("Next Page")
    guest.wait_for_text("Go home")
    assert not guest.can_tap("Next Page")
    guest.tap("Previous Page")
    guest.wait_for_text("Listen to a story")
    guest.check_layout()
    guest.tap("Close", under="Instructions")
    guest.wait_for_no_text("How to play")

    guest.tap(guest.control("Menu/Music").point)
    volume = guest.control("Menu/Music").value
    assert 0.3 < volume < 0.7
    guest.tap("Resume")
    assert not guest.get(GAME, "m_Paused")
    minigames.quit_by_pause(guest)
    minigames.enter_portal(guest, "Tiny Portal")
    guest.tap("Pause")
    assert guest.control("Menu/Music").value == pytest.approx(volume, abs=0.01)


def test_the_post_game_screen_shows_each_result_afresh(guest):
    minigames.enter_portal(guest, "Tiny Portal")
    guest.tap("Medal")
    guest.wait_for_text("Bronze")
    guest.wait_for_text("Well played!")
    guest.wait_for("Replay")
    guest.check_layout()
    guest.tap("Replay")
    guest.wait_for_text("Started")

    guest.tap("Lose")
    guest.wait_for_text("Good try!")
    assert guest.sees("Not this time") and not guest.sees("Well played!")
    assert not guest.sees("NONE"), "the medal is told in words"
    guest.check_layout()
    guest.tap("Replay")
    guest.wait_for_text("Started")

    guest.tap("Stars")
    guest.wait_for_text("Nicely done")
    assert not guest.sees("BRONZE") and len(guest.objects("Result Row")) == 1
    assert guest.objects("Star 2") and not guest.objects("Star 3")
    guest.tap("Next")
    guest.wait_for_text("On to the next")

    guest.tap("Stars")
    guest.tap("Quit")
    minigames.wait_until_back(guest)


def test_a_story_types_waits_and_branches(guest):
    minigames.enter_portal(guest, "Tiny Portal")
    guest.tap("Story")
    guest.wait_for_text("came to rest by a cave")
    guest.tap((640, 200))
    guest.wait_for_text("Pellastro")
    minigames.read_story(guest)
    guest.tap(re.compile("not afraid"))
    guest.wait_for_text("How brave you are!")
    guest.check_layout()
    minigames.read_story(guest)
    guest.wait_for_text("The story is told")


@pytest.mark.parametrize("script, fault", [
    ("== A\nNobody: Hello", "3: 'Nobody' is not among the extras"),
    ("== A\n-> B", "3: there is no node 'B'"),
    ("== A\nChief: Hm\n  after Jump", "4: 'Jump' is not among the events"),
    ("== A\nChief: Hm\n  tone loud", "4: cannot read this line"),
])
def test_a_fault_in_a_script_is_told_with_its_line(compile_script, script, fault):
    with pytest.raises(SystemExit, match=f"tale.story:{fault}"):
        compile_script(f"chapter 1 Tale\n{script}", "tale.story")



def test_a_tap_as_soon_as_the_board_takes_one_lands_on_its_button(stage, content):
    guest = island.guest(stage, content=content)
    minigames.launch(guest, "Tiny Contest")
    for button, then in [("Replay", "Started"), ("Quit", None)]:
        guest.tap("Win gold")
        guest.wait_until(lambda: guest.can_tap(button, under="Leaderboard (OPEN)"), "the board")
        guest.tap(guest.control(button, under="Leaderboard (OPEN)").point)
        guest.wait_until(lambda: not guest.objects("Leaderboard (OPEN)"), f"{button} to be taken")
        if then:
            guest.wait_for_text(then)
    minigames.wait_until_back(guest)

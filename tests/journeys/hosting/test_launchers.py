"""The screens from which games are launched."""

import math

import pytest

from lumtree import island, minigames


def test_the_game_of_the_day_greets_once_and_pays_double(stage, content):
    player = stage.player(scene="MAIN_island", content=content)
    player.wait_for_text("Game Resets in 17:59")
    player.wait_for("Play")
    player.check_layout()
    player.tap("Play")
    minigames.wait_until_loaded(player)
    player.tap("Medal")
    player.tap("Replay")
    player.tap("Win silver")
    minigames.quit_by_pause(player)
    player.wait_for_text("60")
    assert not player.sees("Game Resets in")

    player.quit()
    stage.skip(days=2)
    player.start()
    player.wait_for_text("Game Resets in")


def test_a_card_launches_its_game_and_the_player_returns_to_its_portal(stage, content):
    player = island.guest(stage, content=content)
    player.tap("Games")
    player.wait_for_text("Mirabo's Camouflage Challenge")
    assert player.sees(" Left") and not player.sees("Absent Game")
    player.check_layout()
    player.tap("Back")
    minigames.launch(player, "Tiny Game")
    minigames.quit_by_pause(player)
    assert math.dist(island.position(player), (3, 0, 3)) < 0.5


def test_the_group_screen_shows_whichever_group_was_asked_for(stage, content):
    player = island.guest(stage, content=content)
    island.use(player, "Group Portal")
    player.wait_for_text("Among the leaves")
    player.tap("Close", under="Game Group (OPEN)")
    player.wait_for_no_text("Among the leaves")

    island.use(player, "Arcade")
    player.wait_for_text("Hiding Games")
    assert not player.sees("Absent Game") and not player.sees("Hoses")
    player.tap("School Games")
    player.wait_for("Fire Drill")
    assert not player.sees("Among the leaves")
    player.check_layout()
    player.tap("Fire Drill")
    minigames.wait_until_loaded(player)


def test_the_leaderboard_follows_a_round_when_the_game_wants_it(stage, content):
    player = island.member(stage, content=content)
    minigames.launch(player, "Tiny Contest")
    player.tap("Win gold")
    player.wait_for_text("300")
    player.tap("Replay")
    player.wait_for_text("Started")


# A manager's template that cannot be read, as a download cut short leaves it, and one that reads
# but holds no manager.
BROKEN_MANAGERS = {
    "cut short": """\
name: MinigameManager
components: {Minigames.MiniGameManager: {m_minigameInfo: minigames/host/minig
""",
    "without its manager": "name: MinigameManager\n",
}


@pytest.mark.parametrize("broken", BROKEN_MANAGERS.values(), ids=BROKEN_MANAGERS.keys())
def test_a_game_that_cannot_open_brings_the_child_back_and_says_so_kindly(stage, content, broken):
    (content / "minigames/host/minigame_manager.template.yaml").write_text(broken)
    player = island.guest(stage, content=content)
    player.expect_error("minigame_manager|minigame manager|cannot start")
    player.tap("Games")
    player.tap("Play", under="Tiny Game")
    player.wait_for_text("Tiny Game can't open right now")
    assert player.sees("Oh no!") and player.scene == "MAIN_island"
    player.check_layout_at_every_size()
    player.tap("Okay")
    player.wait_for_no_text("can't open right now")
    island.wait_until_free(player)
    # The launcher is free again, and says so as often as it is tried.
    player.tap("Games")
    player.tap("Play", under="Tiny Game")
    player.wait_for_text("Tiny Game can't open right now")

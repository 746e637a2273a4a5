"""The screens from which games are launched."""

import math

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

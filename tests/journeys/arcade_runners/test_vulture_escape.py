"""Marrask's Quest, the vulture escape, from its portal on the dragons' island and from the
launcher: help, a recorded run to gold, a replay, the pause, a death, the trophies kept, and the
view of the run on every screen."""

import pytest
from lumtree import island, minigames

from arcade_runners import vulture_bot
from arcade_runners.platform_run import tap_and_watch_scenes
from arcade_runners.vulture_bot import points

# The run that the recording replays is built from this seed, whatever the island drew before.
GOLD_SEED = 7
LEVEL = "SKRL_GAM_VULT_Vulture"
RESTART = "SKRL_GAM_VULT_VultureReStart"
# Metres from a vulture's perch up to the top of its head, and Marrask's height.
VULTURE_HEAD = (0, 0.7, 1)
MARRASK_HEIGHT = 1.8
# The least share of the screen's height that Marrask stands on a screen of 16:9 or wider.
MARRASK_SHARE = 1 / 11
WIDE = 16 / 9


def play_from_the_menu(player):
    player.tap("Play")
    player.wait_for_scene(LEVEL)
    player.wait_until(lambda: not player.objects("Loader"), "the level")


def test_a_recorded_run_wins_gold_from_the_portal_and_the_trophies_stay(stage):
    player = island.guest(stage, scene="SKRL_island", seed=GOLD_SEED)
    minigames.enter_portal(player, "Marrask's Quest Portal")
    player.wait_for_text("Escape the vultures' ruins!")
    player.check_layout()
    player.tap("Help")
    player.wait_for_text("Run!")
    player.check_layout()
    player.tap("Window/Next")
    player.wait_for_text("Jump and glide")
    player.tap("Window/Close")
    player.wait_for_no_text("Jump and glide")

    play_from_the_menu(player)
    assert points(player) == 0
    player.check_layout()
    vulture_bot.gold_run(player)
    player.wait_for("Replay", timeout=10)
    score = points(player)
    assert score >= 125
    player.wait_for_text(str(score))
    assert player.sees("GOLD")
    player.check_layout()
    # Behind the result the count in the corner still reads the score that the result gives.
    player.wait(6)
    assert player.text_of("Points/Value") == player.text_of("Stats/Score") == str(score)

    # A replay goes through the restart scene and starts at no points.
    assert RESTART in tap_and_watch_scenes(player, "Replay", LEVEL)
    player.wait_until(lambda: points(player) == 0 and vulture_bot.health(player) > 0, "a new game")
    assert player.text_of("Points/Value") == "0"
    player.tap("Pause")
    player.tap("Quit", under="Pause Screen")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    # The trophies won are there after the game starts again.
    player.restart()
    island.wait_until_free(player)
    minigames.open_trophies(player)
    player.wait_for_text("Treasure Runner")


def test_a_run_pauses_restarts_goes_to_the_menu_and_ends_in_a_death(stage):
    player = island.guest(stage, scene="SKRL_island")
    minigames.launch(player, "Marrask's Quest")
    play_from_the_menu(player)
    player.key("Right", hold=1.5)
    assert vulture_bot.hero(player)[0] > 12

    player.tap("Pause")
    player.wait_for_text("Paused")
    # The pause window stands below the gems and the health bar, which it half hid on a wide
    # screen.
    player.check_layout_at_every_size(apart=[("Pause Screen/Window", "HUD/Health"),
                                             ("Pause Screen/Window", "HUD/Points")])
    ran = vulture_bot.hero(player)[0]
    player.key("Right", hold=1)
    assert vulture_bot.hero(player)[0] == ran
    player.tap("Resume")
    player.key("Right", hold=0.5)
    assert vulture_bot.hero(player)[0] > ran

    player.tap("Pause")
    player.tap("Help", under="Pause Screen")
    player.wait_for_text("Run!")
    player.tap("Window/Close")
    assert RESTART in tap_and_watch_scenes(player, "Restart", LEVEL)
    player.wait_until(lambda: vulture_bot.hero(player)[0] < 10, "the start of a new game")

    player.tap("Pause")
    player.tap("Menu")
    player.wait_for_scene("SKRL_GAM_VULT_VultureStart")
    player.wait_for_text("Escape the vultures' ruins!")
    # Marrask's hologram beside the title turns again: the clock stood still only for the pause.
    turned = player.object("Hologram").rotation
    player.wait(1)
    assert player.object("Hologram").rotation != turned, "the hologram stands still"
    play_from_the_menu(player)

    # Running straight on without a jump, the dangers wear the hero down.
    vulture_bot.run(player, jumps=[])
    player.wait_for("Replay", timeout=10)
    assert points(player) < 125
    player.check_layout()
    # The run is over: behind its result the hero stays down, and is not brought back at the last
    # checkpoint for its dangers to wear him down again.
    player.wait(6)
    assert vulture_bot.health(player) <= 0
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)


def test_a_run_goes_alike_however_long_the_island_ran_before_it(stage):
    def run(player):
        minigames.enter_portal(player, "Marrask's Quest Portal")
        player.wait_for_text("Escape the vultures' ruins!")
        play_from_the_menu(player)
        player.key("Right", hold=1.51)
        return vulture_bot.hero(player)

    minigames.check_alike_however_long_the_island_ran(stage, run, scene="SKRL_island", seed=GOLD_SEED)


def screen_height_of(player, position, metres):
    """How many pixels high something of that many metres stands at that place."""
    x, y, z = position
    return player.project((x, y + metres, z)).point[1] - player.project(position).point[1]


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_marrask_stands_large_and_the_vultures_clear_of_the_counters_on_every_screen(stage, size):
    player = island.guest(stage, scene="SKRL_island", seed=GOLD_SEED, size=size)
    minigames.launch(player, "Marrask's Quest")
    play_from_the_menu(player)
    player.ask("key", "Right", "down")
    player.wait(3)
    player.ask("key", "Right", "up")
    width, height = size
    if width / height >= WIDE - 0.01:
        tall = screen_height_of(player, vulture_bot.hero(player), MARRASK_HEIGHT)
        assert tall >= MARRASK_SHARE * height, f"Marrask is {tall:.0f} pixels high"
    counters = player.control("Pause").rect[1]
    vultures = [thing for thing in player.objects("Axe Thrower") if thing.onScreen]
    assert vultures, "a vulture on screen"
    for vulture in vultures:
        head = [a + b for a, b in zip(vulture.position, VULTURE_HEAD)]
        assert player.project(head).point[1] < counters, "a vulture's head beside the counters"
    player.check_layout()

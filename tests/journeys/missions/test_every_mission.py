"""Every daily mission, one a day, won by its game's recorded way, until the collection is whole."""

from lumtree import island, minigames, rewards
from missions import codebreak, hub, laser, submarine

# The collection's games take turns: clue 1 is Code Break's first mission, 2 the Laser Room's,
# 3 Mine Dive's, 4 Code Break's second, and so on.
GAMES = ["codebreak", "laser", "submarine"]
CLUE_TOTAL = 39


def play_mission(player, game, level_id):
    if game == "codebreak":
        codebreak.solve(player)
    elif game == "laser":
        laser.play_level(player, 2, level_id)
    else:
        submarine.read_any_words(player)
        submarine.play_level(player, 2, level_id)


def see_after_any_story(player, text):
    """Reads a story that may come first, once, and then sees the text."""
    player.wait_until(lambda: player.sees(text) or minigames.is_story_playing(player), text, 60)
    if not player.sees(text):
        hub.read_until(player, text)


def restart_into_the_hub(player):
    player.start()
    island.wait_until_free(player, 60)
    # A mission's tokens and experience gain levels and trophies, whose cards come at any moment.
    rewards.settle(player, clear=lambda: island.is_free(player))
    hub.enter(player)


def next_day(player, stage):
    player.quit()
    stage.skip(days=1)
    restart_into_the_hub(player)
    player.wait_for_text("Today's Mission")


def test_every_daily_mission_is_won_a_day_at_a_time_until_the_collection_is_whole(stage):
    player = hub.reach_the_clue_hunt(stage)
    for num in range(1, CLUE_TOTAL + 1):
        player.tap("Play", under="Available")
        hub.read_until(player, f"CLUE #{num}")
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
        play_mission(player, GAMES[(num - 1) % len(GAMES)], (num - 1) // len(GAMES))
        see_after_any_story(player, "New clue found!")
        player.tap("OK")
        if num < CLUE_TOTAL:
            see_after_any_story(player, "Today's Mission")
            player.wait_for_text(f"{num}/39")
            next_day(player, stage)

    see_after_any_story(player, "Every clue is yours!")
    player.wait_for_text("39/39")
    player.check_layout()
    player.quit()
    restart_into_the_hub(player)
    player.wait_for_text("Every clue is yours!")
    assert not player.sees("Next mission in"), "no mission waits once the collection is whole"

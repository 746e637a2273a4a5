"""The vehicle chase's setbacks: a race lost to the robber by braking all the way, then the
options hold the race still, show the objectives and the instructions, restart the race at the
rider choice and quit back to the island; after a restart of the game the lost race has opened
nothing, and the rider chosen is still the one picked."""

from lumtree import island, minigames

from vehicle_chase import chase

# How strongly a window's backdrop dims the island behind it.
WINDOW_DIM = 0.6


def test_a_race_braked_all_the_way_is_lost_and_the_options_restart_and_quit(stage):
    player = chase.open_first_race(stage, "Tabbet")
    chase.start_race(player)
    chase.race(player, brake=True)
    chase.wait_for_result(player)
    result = chase.session(player)
    assert result["remainingCash"] == 0, "the robber emptied the bank"
    assert result["stars"] == 0
    assert player.sees("He got away!") and player.sees("Play again")
    player.check_layout()

    chase.play_again(player, 1)
    chase.start_race(player)
    chase.wait_for_the_start(player)
    chase.open_options(player)
    minigames.browse_options(player, lambda: chase.chassis(player), "Stop Dr. Gribble from robbing the bank!")
    player.tap("Restart")
    player.wait_for_text("Pick your racer!", timeout=30)
    player.tap("Go!", under="Rider Menu")
    chase.start_race(player)
    chase.wait_for_the_start(player)
    chase.open_options(player)
    player.tap("Quit")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("Yes")
    minigames.wait_until_back(player)
    assert minigames.is_on_island(player)

    player.restart()
    island.wait_until_free(player)
    minigames.enter_portal(player, chase.PORTAL)
    chase.start_from_title(player)
    player.wait_for_text("Pick a race")
    assert chase.is_open(player, 1)
    assert not chase.is_open(player, 2), "a lost race opens no other"
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Pick your racer!")
    assert player.get("Vornash.ZoboRacers.ZoboRacersCharacterSelectMenu", "selectedCharacter") == 1


def test_escape_from_a_lost_race_leads_to_the_question_over_the_dimmed_island(stage):
    """Escape on a lost race's result leaves for the island, where the trophy of a first game and
    the question whether the game is fun come together: the question dims the island as deeply
    as every other window does, and the banner stands clear of it at every size."""
    player = chase.open_first_race(stage, "Tabbet")
    chase.start_race(player)
    chase.race(player, brake=True)
    chase.wait_for_result(player)
    player.key("Escape")
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 40)
    player.wait_for_text(minigames.RATE_QUESTION, timeout=minigames.QUESTION_COMES + 3)
    player.wait_for_text("Trophy earned!", timeout=5)
    player.wait(0.5)
    backdrop = player.get("Image", "color", of="Rate Game (OPEN)/Content/Blocker")
    assert backdrop["a"] >= WINDOW_DIM, "the island behind the question is dimmed as for a window"
    player.check_layout_at_every_size(
        apart=[("Trophy Banner (OPEN)/Banner", "Rate Game (OPEN)/Content/Window")])
    player.tap("No Thanks")
    player.wait_for_no_text(minigames.RATE_QUESTION)

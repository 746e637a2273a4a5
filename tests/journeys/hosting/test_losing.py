"""Every game can be lost by a child who plays badly: standing still, tapping wrongly or letting the
time run out, each game in its own way, and the game then shows the loss."""

from dataclasses import dataclass
from typing import Callable

import pytest
from lumtree import island, minigames

from arcade_runners.runner_bot import RUNNER
from arcade_runners.vulture_bot import health as marrask_health
from brinkwell import maze
from dragon import race
from job_board import board
from runafair import fair
from traps_and_stones import traps
from vehicle_chase import chase

# The hub's result: the pictures of its medals, and the one shown when none was won.
RESULT = "Leaderboard (OPEN)/Content/Window/Body/Stats"
MEDALS = ("Bronze", "Silver", "Gold")


@dataclass(frozen=True)
class Loss:
    game: str
    # How the child gets in and plays badly, until the game has shown the loss.
    play: Callable


def shows_no_medal(player):
    """The hub's result: the round won no medal, and the buttons to play again or leave show."""
    player.wait_for("Replay", timeout=30)
    shown = [medal for medal in MEDALS + ("Basic",)
             if player.objects(f"{RESULT}/{medal}") and player.object(f"{RESULT}/{medal}").onScreen]
    assert shown == ["Basic"], f"the result shows {shown}"
    player.check_layout()


def grimbos_catch_hid_in_a_corner(player):
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    player.wait_for_text("How to play", timeout=40)
    for _ in range(4):
        player.tap("Next")
        player.wait(0.4)
    player.tap("Play!")
    # The child runs to the corner and stays there, while the treats fall to the floor until the
    # ghost gets out.
    player.key("Left", hold=3)
    player.wait_for_text("Game Over!", timeout=400)
    if player.get("ArcadeRunners.HauntedHouse.GameController", "CurrentGameScore") > 0:
        player.wait_for_text("A new best score!", timeout=20)
        player.fill("Name Field", "Dot")
        player.tap("Save Name")
    shows_no_medal(player)


def marrasks_quest_stood_still(player):
    minigames.launch(player, "Marrask's Quest")
    player.tap("Play")
    player.wait_for_scene("SKRL_GAM_VULT_Vulture")
    player.wait_until(lambda: not player.objects("Loader"), "the level")
    # The talon chick at the gate bites, and its poison wears the hero down.
    player.wait_until(lambda: marrask_health(player) <= 0, "the hero to fall", 120)
    shows_no_medal(player)


def babysitter_heroes_left_waiting(player):
    minigames.launch(player, "Babysitter Heroes")
    board.start_from_title(player)
    board.pick_first_level(player)
    board.through_tutorial(player)
    # Nobody is sent to any family, so every card runs out.
    board.play_day(player, may_act=lambda: False)
    assert board.session(player)["stars"] == 0
    player.wait_for_text("Play Again", timeout=30)
    player.check_layout()


def dragon_race_dived_into_the_rocks(player):
    race.learn(player, launch=True)
    race.start_race(player, perfect=False)
    assert race.dive_to_the_end(player) > 3
    player.wait_for("Play again", timeout=30)
    player.wait(1)  # the result panel rises into place
    assert not player.sees("NEXT LEVEL")
    player.check_layout()


def word_scramble_ran_out_of_time(player):
    minigames.launch(player, "Word Scramble")
    player.tap("Start")
    player.wait(0.5)
    # Not one word is put right before the clock runs out.
    player.wait(player.get("WordPuzzles.WordScrambleManager", "m_TimeLeft") + 5)
    shows_no_medal(player)


def memory_cards_ran_out_of_time(player):
    minigames.launch(player, "Memory Cards")
    player.tap("Start")
    game = "WordPuzzles.MemoryGridController"
    player.wait_until(lambda: player.get(game, "m_IsGameActive"), "the clock to start")
    # Two cards that do not match, and then the child only watches the clock.
    player.tap("Card 0")
    player.tap("Card 1")
    player.wait(player.get(game, "m_TimeRemaining") + 5)
    shows_no_medal(player)


def traps_and_stones_tapped_wrongly(player):
    minigames.launch(player, "Traps and Stones")
    traps.start_from_title(player)
    traps.finish_tutorial(player)
    traps.wait_for_level(player, 0, 1)
    # Each wrong stone breaks and costs a try, until none is left.
    for _ in range(5):
        traps.miss(player)
        traps.read_stories(player)
    traps.wait_for_results(player)
    assert player.sees("Try Again") and not player.sees("BRONZE MEDAL")
    player.check_layout()


def corvasse_run_never_turned(player):
    minigames.launch(player, "Corvasse Run")
    player.tap("Play")
    player.wait_until(lambda: player.get(RUNNER, "m_FinishedPlayingStartAnim"), "the start flight")
    # Riding straight on, the bird meets what is on the track and Rumble catches it.
    player.wait_until(lambda: player.get(RUNNER, "m_isDead"), "the end of the run", timeout=120)
    player.wait_for_text("Rumble caught you!", timeout=5)
    shows_no_medal(player)


def maze_escape_ran_out_of_time(player):
    minigames.launch(player, "Maze Escape")
    maze.start_from_title(player)
    maze.choose_difficulty(player, "Easy")
    maze.finish_tutorial(player)
    # The explorer stays at the gate until the lockdown closes the doors.
    player.wait(maze.session(player)["totalTime"] + 5)
    maze.wait_for_results(player)
    assert "Try Again" in player.texts(under="Results/Viewport/Content/Message")
    assert maze.session(player)["resultType"] == 1
    player.check_layout()


def tagging_buddies_never_tagged(player):
    minigames.launch(player, "Tagging Buddies")
    player.wait_for_text("Who will you tag?")
    player.tap("Pip")
    player.tap("Play")
    # Not one buddy is tagged before the clock runs out.
    player.wait_until(lambda: player.get("WordPuzzles.Tagging.GameMaster", "GameOn"), "the game")
    player.wait_until(lambda: not player.get("WordPuzzles.Tagging.GameMaster", "GameOn"),
                      "the clock to run out", 90)
    shows_no_medal(player)


def zobo_racers_braked_all_the_way(player):
    chase.launch_first_race(player, "Tabbet")
    # The robber drives off with the bank's cash while the buggy holds back.
    chase.race(player, brake=True)
    chase.wait_for_result(player)
    assert chase.session(player)["stars"] == 0
    assert player.sees("He got away!") and player.sees("Play again")
    player.check_layout()


def stallmere_frenzy_served_nobody(player):
    minigames.launch(player, "Stallmere Frenzy")
    fair.start_from_title(player)
    fair.choose(player, "Easy")
    fair.play_tutorial(player)
    fair.wait_for_play(player)
    # The shopkeeper stands at the door, reading what is said, until the shop closes.
    player.wait_until(lambda: fair.read_stories(player, 0.25) or fair.session(player)["isCompleted"],
                      "the shop to close", 400)
    fair.wait_for_results(player)
    assert player.sees("Try Again")
    assert fair.session(player)["resultType"] == 1
    player.check_layout()


LOSSES = [
    Loss("Grimbo's Catch", grimbos_catch_hid_in_a_corner),
    Loss("Marrask's Quest", marrasks_quest_stood_still),
    Loss("Babysitter Heroes", babysitter_heroes_left_waiting),
    Loss("Dragon Race", dragon_race_dived_into_the_rocks),
    Loss("Word Scramble", word_scramble_ran_out_of_time),
    Loss("Memory Cards", memory_cards_ran_out_of_time),
    Loss("Traps and Stones", traps_and_stones_tapped_wrongly),
    Loss("Corvasse Run", corvasse_run_never_turned),
    Loss("Maze Escape", maze_escape_ran_out_of_time),
    Loss("Tagging Buddies", tagging_buddies_never_tagged),
    Loss("Zobo Racers", zobo_racers_braked_all_the_way),
    Loss("Stallmere Frenzy", stallmere_frenzy_served_nobody),
]


@pytest.mark.parametrize("loss", LOSSES, ids=[loss.game for loss in LOSSES])
def test_a_child_who_plays_badly_loses_and_is_shown_the_loss(stage, loss):
    player = island.guest(stage)
    loss.play(player)

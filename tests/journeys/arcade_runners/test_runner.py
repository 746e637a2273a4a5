"""Corvasse Run, the endless runner, from its portal on the main island and from the launcher; a
run ridden alike ends alike however long the island ran before it."""

import re

import pytest
from lumtree import island, minigames
from arcade_runners.runner_bot import MANAGER, RUNNER, Rider

# The run draws its track from this seed afresh, whatever the island drew before; the rider below
# flies far enough on any track for gold and the score over 500 of the Long Runner trophy.
GOLD_SEED = 9
LONG_RUN = 500


def start_run(player):
    player.tap("Play")
    player.wait_until(lambda: player.get(RUNNER, "m_FinishedPlayingStartAnim"), "the start flight")


# Points of Corvasse on the start screen, where the bird stands at the start of the track: its
# eyes, the middle of its head, the tip of its beak and the tips of its wings.
BIRD = [(0.4, 2.63, 2.27), (-0.4, 2.63, 2.27), (0, 2.4, 1.7), (0, 2.3, 3.0), (2.9, 1.7, -0.4),
        (-2.9, 1.7, -0.4)]


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_start_screen_shows_corvasse_clear_of_its_words(stage, size):
    player = island.guest(stage, size=size)
    minigames.launch(player, "Corvasse Run")
    player.wait_for_text("Catch eggs, flee Rumble!")
    player.check_layout()
    covered = [point for point in BIRD if player.project(point).behind]
    assert not covered, f"the words cover Corvasse at {covered}"


def end_a_run_on_the_board(player):
    """From the launcher through one run to its result at rest."""
    minigames.launch(player, "Corvasse Run")
    start_run(player)
    player.wait_until(lambda: player.get(RUNNER, "m_isDead"), "the end of the run", timeout=120)
    player.wait_for("Replay", timeout=10)
    minigames.settle_result(player)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_words_on_why_a_run_ended_stand_bright_above_the_guests_board(stage, size):
    player = island.guest(stage, size=size)
    end_a_run_on_the_board(player)
    look = player.look()
    ending, board = look.find_text("Rumble caught you!"), look.find_text("Leaderboard")
    assert not ending.veiled, f"the words on the run's end are dimmed under {ending.veiled}"
    assert board.veiled is False
    assert ending.rect[1] >= board.rect[1] + board.rect[3], "the board's title covers the words"
    player.check_layout()


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_words_on_why_a_run_ended_never_lie_over_a_members_board(stage, size):
    """A member's board is taller than a guest's: on a squarer screen the words still stand above
    it, and where it fills the screen's height they give way to it."""
    player = island.member(stage, size=size)
    end_a_run_on_the_board(player)
    player.check_layout()
    if size == (1024, 768):
        assert player.sees("Rumble caught you!")


def test_a_careful_rider_wins_gold_from_the_portal_and_keeps_a_trophy(stage):
    player = island.guest(stage, seed=GOLD_SEED)
    minigames.enter_portal(player, "Corvasse Run Portal")
    player.wait_for_text("Swipe up or press ↑ to jump")
    player.check_layout()
    start_run(player)
    assert player.object("Runner").position[2] == 0 or player.get(MANAGER, "m_CurrPlayTime") > 0
    player.check_layout()
    # Past the trophy's score the rider lets go, and Rumble catches the bird.
    Rider(player).ride_past(LONG_RUN + 20)
    flown = int(player.text_of("Score/Value"))
    player.wait_for("Replay", timeout=10)
    minigames.settle_result(player)
    # Eggs already flying to the bird when it was caught still count.
    assert int(player.text_of("Stats/Score")) >= flown > LONG_RUN
    assert player.sees("GOLD")
    # Every run ends in Rumble's claws, but a run that won a medal is met as a fine one.
    assert player.sees("What a flight!") and not player.sees("Rumble caught you!")
    player.check_layout()
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)
    player.wait_for_text("Long Runner", timeout=60)

    # The trophies won are there after the game starts again.
    player.restart()
    island.wait_until_free(player)
    minigames.open_trophies(player)
    unlocked = [thing.path for thing in player.objects("Unlocked") if "Trophy List" in thing.path]
    assert unlocked
    player.wait_for_text("Long Runner")


def test_a_run_pauses_restarts_ends_and_is_remembered(stage):
    player = island.guest(stage)
    minigames.launch(player, "Corvasse Run")
    start_run(player)
    # The way flown and the way to the next flag say that they are in metres.
    assert re.fullmatch(r"\d+ m", player.text_of("Distance/Value"))
    assert re.fullmatch(r"approx\. \d+ m", player.text_of("Checkpoint/Value"))
    player.check_layout_at_every_size()
    player.tap("Screens/Play Screen/Pause")
    player.wait_for_text("Paused")
    played = player.get(MANAGER, "m_CurrPlayTime")
    player.wait(3)
    assert player.get(MANAGER, "m_CurrPlayTime") == played
    player.tap("Resume")
    player.wait(1)
    assert player.get(MANAGER, "m_CurrPlayTime") > played
    # A finger swiped to the left is a turn to the left.
    player.drag((640, 360), (440, 360), seconds=0.1)
    player.wait(0.6)
    assert player.object("Runner/Holder").position[0] == -4
    player.tap("Screens/Play Screen/Pause")
    player.tap("Restart")
    player.wait_until(lambda: player.get(MANAGER, "m_CurrPlayTime") < 1 and
                      not player.get(RUNNER, "m_FinishedPlayingStartAnim"), "a new run")
    assert player.get(RUNNER, "m_CurrentLives") == 2

    # Riding straight on, the bird meets what is on the track and Rumble catches it.
    player.wait_until(lambda: player.get(RUNNER, "m_isDead"), "the end of the run", timeout=120)
    player.wait_for_text("Rumble caught you!", timeout=5)
    player.wait_for("Replay", timeout=10)
    # The guest's board stands below the words that say why the run ended.
    player.wait(1)
    texts = {text.text: text.rect for text in player.look().readable}
    ending, board = texts["Rumble caught you!"], texts["Leaderboard"]
    assert ending[1] >= board[1] + board[3], "the board's title covers why the run ended"
    player.tap("Replay")
    player.wait_until(lambda: not player.get(RUNNER, "m_isDead"), "the replay")
    player.tap("Screens/Play Screen/Pause")
    player.tap("Quit")
    minigames.wait_until_back(player)

    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, "Corvasse Run")
    player.wait_for_text("Corvasse Run")
    assert player.get(MANAGER, "m_gameState") == 0
    player.tap("Screens/Start Screen/Leave")
    minigames.wait_until_back(player)


def test_a_run_ends_alike_however_long_the_island_ran_before_it(stage):
    """The bird flies by frames and meets what is on the track at the physics steps: riding
    straight on, it is caught at the same moment of the run whenever the run began."""
    def straight_on(player):
        minigames.launch(player, "Corvasse Run")
        start_run(player)
        player.wait_until(lambda: player.get(RUNNER, "m_isDead"), "the end of the run", timeout=120)
        return player.get(MANAGER, "m_CurrPlayTime"), player.object("Runner/Holder").position

    minigames.check_alike_however_long_the_island_ran(stage, straight_on, seed=GOLD_SEED)

"""Every game with levels or rounds is won as its own journeys win it, the quickest way they know.
On the won round's result, Replay (or the game's own word for it) plays the same level again from
a fresh start; Next (or the menu that the game opens for it) goes on to the next level; and Escape
there does what the result's Quit does, asking first where Quit asks, and leaves for the island."""

from dataclasses import dataclass
from typing import Callable, Optional

import pytest
from lumtree import island, minigames

from arcade_runners import treasure_bot, vulture_bot
from arcade_runners.catcher_bot import GAME as GRIMBO, Catcher
from arcade_runners.runner_bot import RUNNER, Rider
from arcade_runners.test_treasure_hunt import walk_to_the_way_out
from ball_puzzle import balls
from brinkwell import constellation, maze
from carpet_ride import ride
from character_builder import builder
from dragon import darts, fruit, hidden_objects as hidden, race
from dragon.test_darts import play_run
from dragon.test_fruit import play_to_the_end
from escape_ride import ride as escape
from escape_ride.recorded_runs import RUNS
from fire_rescue import rescue
from hosting.test_losing import reach_the_clue_hunt
from hosting.test_ways_in_and_out import settle, view
from job_board import board
from missions import codebreak, laser, submarine
from runafair import fair
from traps_and_stones import traps
from vehicle_chase import chase
from vehicle_chase.recorded_runs import RUNS as RACES
from word_puzzles import spy_hunt, test_letter_grid as letter_grid, test_memory_cards as memory
from word_puzzles import test_scramble as scramble, test_tagging as tagging

MARRASK_LEVEL = "SKRL_GAM_VULT_Vulture"
# Game seconds within which a round that the result began again is under way.
BEGINS = 60
# The answers that say yes to leaving, where a game asks first.
YES = ("QUIT", "Quit", "Yes")


@dataclass(frozen=True)
class Win:
    game: str
    # From the island into the game, until its first level (past any lesson) is under way.
    begin: Callable
    # Wins the level under way, and waits until its result offers its buttons.
    win: Callable
    # Which level is under way, as the game shows it: its number, name or difficulty.
    level: Callable
    # Whether a level is under way from its start: its clock, score or tries as a new one's.
    fresh: Callable
    # Taps the won result's button that plays the level again, and passes the menus that it
    # opens, choosing the same level where a menu asks.
    replay: Callable
    # Taps the won result's button that goes on, and passes the menus that it opens into the next
    # level; none for a game whose result offers only to play again.
    go_on: Optional[Callable] = None
    # The child who comes to play, from the stage, on a screen of the size given.
    start: Callable = island.guest
    # Plays the level that the way on began to its result, where the game's own journeys have no
    # quicker win for it than for the first; by default it is won.
    finish: Optional[Callable] = None
    # Plays the round that Replay began to its result, where the game's own journeys win only a
    # first round, from the seed that the child starts with; by default it is won.
    again: Optional[Callable] = None
    # Words from the code that the game's own result shows on purpose.
    kept: tuple = ()
    # Opens the level or difficulty menu that the won result's Replay or way on leads to, and
    # waits until it shows; none where the result goes straight into play.
    menu: Optional[Callable] = None


opens = minigames.opens_menu


def seeded(seed):
    """A guest whose game draws from that seed, from which the game's own journeys win."""
    return lambda stage, **options: island.guest(stage, seed=seed, **options)


# Traps and Stones

def traps_begin(player):
    minigames.launch(player, "Traps and Stones")
    traps.start_from_title(player)
    traps.finish_tutorial(player)
    traps.wait_for_level(player, 0, 1)


def traps_win(player):
    traps.spell_level(player)
    traps.wait_for_results(player)


def traps_level(player):
    level = player.get(traps.GAME, "levelData")
    return level["difficulty"], level["num"]


def traps_fresh(player):
    data = traps.session(player)
    return (data["isStarted"] and not data["isTutorial"] and not traps.is_over(data)
            and data["attemptsUsed"] == 0 and not data["completedWords"])


# Maze Escape

def maze_begin(player):
    minigames.launch(player, "Maze Escape")
    maze.start_from_title(player)
    maze.choose_difficulty(player, "Easy")
    maze.finish_tutorial(player)


def maze_win(player):
    maze.escape(player, maze.Maze(maze.level_scene(player)))
    minigames.read_story(player)
    maze.wait_for_results(player)


def maze_level(player):
    return maze.level_scene(player)


def maze_replay(player):
    """Replay opens the difficulty menu, on the difficulty just played."""
    player.tap("Replay")
    player.tap("Next", under="Difficulty Menu")
    maze.wait_for_run(player)


def maze_fresh(player):
    data = maze.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["passedTime"] < 5


# Constellations

def constellations_begin(player):
    minigames.launch(player, "Constellations")
    constellation.start_from_title(player)
    constellation.choose(player)
    constellation.finish_tutorial(player)
    constellation.wait_for_play(player)


def constellations_win(player):
    constellation.find_all(player)
    constellation.wait_for_results(player)


def constellations_level(player):
    level = player.get(constellation.GAME, "levelData")
    return player.get(constellation.GAME, "currentDifficulty"), level["num"]


def constellations_fresh(player):
    data = constellation.session(player)
    return (data["isStarted"] and not data["isCompleted"] and data["passedTime"] < 5
            and not any(done for _, done in constellation.required(player)))


def constellations_go_on(player):
    player.tap("Next")
    player.wait_for_text("Pick a level")
    player.tap("Play", under="Level Menu")
    constellation.wait_for_play(player)


# The mission games, from the Clue Hunt's menu.

def mission_begin(game, objectives):
    def begin(player):
        reach_the_clue_hunt(player)
        player.tap("Level 1", under=game)
        player.wait_for_text(objectives, timeout=60)
        player.tap("Got it!")
    return begin


def mission_level(manager):
    return lambda player: player.get(manager, "currentLevel")


def mission_go_on(game, objectives):
    """Next goes back to the Clue Hunt's menu, where the next level is open, and plays it."""
    def go_on(player):
        player.tap("Next")
        player.wait_for_text("Today's Mission", timeout=60)
        assert player.control("Level 2", under=game).enabled, "the next level is open"
        player.tap("Level 2", under=game)
        player.wait_until(lambda: player.sees(objectives) or minigames.is_story_playing(player),
                          "the objectives or a lesson", 60)
        if minigames.is_story_playing(player):
            minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
        if player.can_tap("Got it!"):
            player.tap("Got it!")
    return go_on


def mission_replay(objectives):
    def replay(player):
        player.tap("Replay")
        player.wait_for_text(objectives, timeout=60)
        player.tap("Got it!")
    return replay


CODEBREAK = "Dudu.Codebreak.CodebreakGameManager"
LASER = "Dudu.MissionLaser.MissionLaserGameManager"
MINEDIVE = "Dudu.Minedive.MinediveGameManager"


def mission_result(player):
    player.wait_until(lambda: player.can_tap("Replay") or minigames.is_story_playing(player),
                      "the result or a story", 60)
    if not player.can_tap("Replay"):
        minigames.read_story(player, until=lambda: player.can_tap("Replay"))


def codebreak_win(player):
    codebreak.solve(player)
    mission_result(player)


def codebreak_fresh(player):
    data = player.get(CODEBREAK, "sessionData")
    return data["isStarted"] and not data["isCompleted"] and data["filledLetterCount"] == 0 \
        and codebreak.tray_letters(player)


def laser_win(player):
    laser.play_level(player, 1, player.get(LASER, "currentLevel"))
    mission_result(player)


def laser_fresh(player):
    data = player.get(LASER, "sessionData")
    return data["isStarted"] and not data["isCompleted"] and laser.droid_is_still(player)


def minedive_win(player):
    submarine.play_level(player, 1, player.get(MINEDIVE, "currentLevel"))
    mission_result(player)


def minedive_fresh(player):
    data = submarine.session(player)
    return not data["isCompleted"] and data["attempts"] == 0 and submarine.can_program(player)


# Super Collider: "Play again" opens the level menu, on the next level once a level is passed.

def balls_begin(player):
    minigames.launch(player, "Super Collider")
    balls.start_from_title(player)
    balls.pick_level(player, 1)
    balls.finish_tutorial(player)


def balls_win(player):
    balls.play_solution(player, balls.level(player)["id"])
    balls.close_messages_until_result(player)
    balls.wait_for_result(player)


def balls_level(player):
    return balls.level(player)["id"]


def balls_fresh(player):
    data = balls.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["clayUsed"] == 0 \
        and balls.ready(player)


def balls_offered(player):
    """The level menu, opened by Play again, and the level it offers."""
    player.tap("Play Again")
    player.wait_for_text("Pick a level")
    return player.get(balls.GAME, "currentLevel")


def balls_replay(player):
    played = balls.session(player)
    offered = balls_offered(player)
    assert offered == 1 or not played["newLevelPassed"], "the menu offers the level passed next"
    balls.pick_level(player, 1)


def balls_go_on(player):
    balls_offered(player)
    assert balls.is_open(player, 2), "the menu opens the next level"
    balls.pick_level(player, 2)


# Escape Ride

def escape_begin(player):
    escape.open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    escape.into_the_ride(player)


def escape_win(player):
    escape.ride(player, RUNS[player.get(escape.GAME, "levelData")["id"] + 1], limit=150)
    player.wait_for_text("You Passed Level", timeout=30)
    escape.tally_by_taps(player, escape.session(player)["stars"])


def escape_level(player):
    return player.get(escape.GAME, "currentDifficulty"), player.get(escape.GAME, "levelData")["id"]


def escape_fresh(player):
    data = escape.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["crashTotal"] == 0 \
        and data["passedTime"] < 5


def escape_menu(player):
    """The won result's one way on, which opens the level menu, and the level that it offers."""
    player.tap("Next level")
    player.wait_for_text("Pick a level", timeout=30)
    return player.get(escape.GAME, "levelData")["id"]


def escape_replay(player):
    assert escape_menu(player) == 1, "the menu offers the next level"
    player.tap("1", under="Level Menu")
    escape.into_the_ride(player)


def escape_go_on(player):
    escape_menu(player)
    player.tap("2", under="Level Menu")
    escape.into_the_ride(player)


# Magic Carpet Ride: "Play again" opens the level menu, on the next level once a level is passed.

def carpet_begin(player):
    minigames.launch(player, "Magic Carpet Ride")
    ride.start_from_title(player)
    ride.pick_level(player)
    ride.choose_rider(player)
    ride.play_tutorial(player)


def carpet_win(player):
    ride.play_level(player, player.get(ride.GAME, "levelData")["id"])


def carpet_level(player):
    return player.get(ride.GAME, "levelData")["id"]


def carpet_fresh(player):
    data = ride.session(player)
    return (data["isStarted"] and not data["isCompleted"]
            and (data["crashCount"], data["gemsCollected"], data["score"]) == (0, 0, 0))


def carpet_replay(player):
    player.tap("Play again")
    player.wait_for_text("Pick a level")
    assert player.get(ride.GAME, "currentLevel") == 1, "the menu offers the next level"
    player.tap("1", under="Level Menu")
    player.tap("Play", under="Level Menu")
    ride.choose_rider(player)
    ride.start_ride(player)


def carpet_go_on(player):
    player.tap("Play again")
    player.wait_for_text("Pick a level")
    player.tap("2", under="Level Menu")
    player.tap("Play", under="Level Menu")
    ride.choose_rider(player)
    ride.start_ride(player)


# Fire Rescue: "Play again" opens the level menu, on the next room once a room is passed.

def fire_begin(player):
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    rescue.through_the_drill(player, "Easy")
    rescue.start_playing(player)


def fire_win(player):
    rescue.play_room(player)
    rescue.wait_for_results(player)


def fire_level(player):
    data = rescue.session(player)
    return data["playedDifficultyOption"], data["playedLevelId"]


def fire_fresh(player):
    data = rescue.session(player)
    return data["playCount"] > 0 and data["isActive"] and not data["isCompleted"] \
        and data["dangerPassedTime"] < 5


def fire_replay(player):
    player.tap("Play again")
    player.wait_for_text("Pick a level")
    assert player.get(rescue.GAME, "currentLevel") == 1, "the menu offers the next room"
    rescue.choose_level(player, 1)
    rescue.start_playing(player)


def fire_go_on(player):
    rescue.play_level_again(player, 2)


# Zobo Racers: "Play again" opens the race menu, on the next race once a race is won.

def zobo_begin(player):
    chase.launch_first_race(player, "Bristlecap")


def zobo_win(player):
    chase.race(player, run=RACES[player.get(chase.GAME, "currentLevel") + 1])
    chase.wait_for_result(player)


def zobo_level(player):
    return player.get(chase.GAME, "currentLevel")


def zobo_fresh(player):
    data = chase.session(player)
    return data["isStarted"] and not data["isCompleted"] \
        and data["distanceToGoalRemain"] > 0.9 * data["distanceGoalTotal"]


def zobo_replay(player):
    chase.play_again(player, 1)
    chase.start_race(player)


def zobo_go_on(player):
    chase.play_again(player, 2)
    chase.start_race(player)


# Babysitter Heroes: "Play Again" opens the level menu, on the next day once a day is won.

def board_begin(player):
    minigames.launch(player, "Babysitter Heroes")
    board.start_from_title(player)
    board.pick_first_level(player)
    board.through_tutorial(player)


def board_win(player):
    board.play_day(player)
    player.wait_for("Play Again", timeout=30)
    # Until the panel has risen into place.
    player.wait(2)
    # The stars stand close under the title, with no empty band above them.
    title = player.object("Result/Panel/Title").rect
    stars = player.object("Result/Panel/Stars").rect
    assert title[1] - (stars[1] + stars[3]) < 0.06 * player.look().size[1], "a band over the stars"


def board_level(player):
    return board.level(player)["name"]


def board_fresh(player):
    data = board.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["cash"] == 0


def board_replay(player):
    player.tap("Play Again")
    player.wait_for_text("Pick a level")
    assert player.get(board.GAME, "currentLevel") == 1, "the menu offers the next day"
    player.tap("1", under="Level Menu")
    player.tap("Play", under="Level Menu")


def board_go_on(player):
    player.tap("Play Again")
    player.wait_for_text("Pick a level")
    player.tap("2", under="Level Menu")
    player.tap("Play", under="Level Menu")


# Stallmere Frenzy: a shop a difficulty; Next opens the difficulty menu on the next.

def fair_begin(player):
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.first_easy_shop(player)


def fair_play(player):
    fair.wait_for_play(player)
    fair.work_the_shop(player, fair.BRANDS)
    fair.wait_for_results(player)


def fair_win(player):
    fair_play(player)
    assert fair.session(player)["resultType"] == 2, "the shop is passed"


def fair_level(player):
    return player.get(fair.GAME, "levelData")["sceneName"]


def fair_fresh(player):
    data = fair.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["passedTime"] < 2 \
        and data["ordersCompleted"] == 0


def fair_go_on(player):
    player.tap("Next")
    player.wait_for("Next", under="Difficulty Menu", timeout=30)
    assert player.get(fair.GAME, "currentDifficulty") == 1, "the menu offers the next difficulty"
    player.tap("Next", under="Difficulty Menu")


# Dragon Race: each race is won by its recorded flight.

def race_begin(player):
    race.learn(player, launch=True)
    race.start_race(player)


def race_win(player):
    race.Flight(player, race.flights()[player.get(race.GAME, "currentLevel")]).fly_until(
        lambda: race.finished(player))
    assert race.session(player)["position"] == 1
    # A race won the first time offers the next level; won again, it offers to play it again.
    player.wait_until(lambda: race.story_talks(player) or player.sees("NEXT LEVEL")
                      or player.sees("Play again"), "the result")
    race.read_talking(player)
    player.wait_for("Levels")
    # A gold medal's badge bounces in under the times a moment after the result has slid in,
    # which the result does not count as moving while it waits: the result is at rest with it.
    player.wait_for_text("First place!")


def race_fresh(player):
    data = race.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["passedTime"] < 5


def race_from_the_level_menu(number):
    """A won race offers the level menu, where the race just won can be chosen again or the next
    one, which the win has opened."""
    def choose(player):
        player.tap("Levels")
        player.tap(str(number), under="Level Menu")
        player.tap("Play", under="Level Menu")
        player.tap("Fly!")
        race.start_race(player)
    return choose


# Character Builder: Again builds the same character; Characters goes back to the carousel.

def builder_begin(player):
    minigames.launch(player, "Character Builder")
    builder.start_from_title(player)
    minigames.read_story(player)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player)


def builder_win(player):
    builder.build(player)
    builder.watch_the_check(player)
    player.wait_for_text("Great building!", timeout=20)
    player.wait_for("Again", timeout=20)


def builder_level(player):
    return builder.session(player)["characterType"]


def builder_fresh(player):
    data = builder.session(player)
    return not data["isCompleted"] and data["partsAdded"] == 0 \
        and player.get(builder.GAME, "isPlayingLevel")


def builder_replay(player):
    player.tap("Again")
    builder.look_and_go_on(player)


def builder_go_on(player):
    builder.back_to_the_menu(player)
    builder.choose(player, "Nubbin")
    builder.look_and_go_on(player)


# Treasure Hunt: a way out leads on by Next level, or starts the hunt over.

def treasure_begin(player):
    minigames.launch(player, "Treasure Hunt")
    player.tap("Play")
    treasure_bot.start_level(player, 0)


def treasure_win(player):
    player.key("Space")
    player.wait(0.8)
    walk_to_the_way_out(player)
    player.wait_for("Next level")


def treasure_fresh(player):
    # The run's points go on into its next level; only its first level starts from none.
    played = treasure_bot.levels_played(player)
    return played is not None and player.objects("Explorer") and not treasure_bot.way_out(player) \
        and (played > 0 or treasure_bot.points(player) == 0)


def treasure_replay(player):
    player.tap("Start over")
    treasure_bot.start_level(player, 0)


def treasure_go_on(player):
    player.tap("Next level")
    treasure_bot.start_level(player, 1)


# The skarnel games of one round on the hub's leaderboard, whose Replay starts it afresh.

def darts_begin(player):
    minigames.launch(player, "Dart Targets")
    player.tap("Play")
    darts.through_lesson(player)


def darts_win(player):
    play_run(player)
    assert not player.objects("Stats/None"), "a medal"


def darts_fresh(player):
    data = darts.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["totalScore"] == 0


def fruit_begin(player):
    minigames.launch(player, "Finding Fruit")
    player.tap("Play")
    fruit.through_lesson(player)


def fruit_win(player):
    play_to_the_end(player)
    player.wait_for("Replay")
    assert not player.objects("Stats/None"), "a medal"


def fruit_fresh(player):
    data = fruit.session(player)
    return data["isStarted"] and not data["isCompleted"] and data["passedTime"] < 5


def camouflage_begin(place):
    def begin(player):
        player.tap("Games")
        player.tap("Play", under="Forest Camouflage")
        player.tap(place)
        minigames.wait_until_loaded(player)
        player.tap("Play")
        hidden.through_lesson(player)
    return begin


def camouflage_win(player):
    hidden.find_everything(player)
    hidden.find_dragon(player)
    player.wait_for("Replay", timeout=40)
    assert not player.objects("Stats/None"), "a medal"


def camouflage_fresh(player):
    data = hidden.session(player)
    return data["isActive"] and data["passedTime"] < 6


def current_level(game):
    return lambda player: player.get(game, "currentLevel")


# The word games of one round on the hub's leaderboard, whose Replay starts it afresh.

def one_round(player):
    return None


def scramble_begin(player):
    minigames.launch(player, "Word Scramble")
    player.tap("Start")
    player.wait(0.5)


def scramble_win(player):
    for row in range(4):
        scramble.solve(player, row)
    player.wait_for("Replay")
    assert player.objects("Stats/Gold")


def scramble_fresh(player):
    return player.get(scramble.GAME, "m_TimeLeft") > 60 and not any(
        player.get(scramble.ROW, "m_Completed", of=f"Row {row}") for row in range(4))


def memory_begin(player):
    minigames.launch(player, "Memory Cards")
    player.tap("Start")


def memory_win(player):
    for level in (1, 2):
        player.wait_until(lambda: player.get(memory.GAME, "m_IsGameActive")
                          and player.get(memory.GAME, "m_CurrentLevel") == level, f"level {level}")
        player.wait(0.5)
        cards = [f"Card {i}" for i in range(len(player.objects(component=memory.CARD)))]
        for card in sorted(cards, key=lambda card: player.get(memory.CARD, "m_Group", of=card)):
            player.tap(card)
    player.wait_for("Replay")
    assert player.objects("Stats/Gold")


def memory_fresh(player):
    game = memory.GAME
    return player.get(game, "m_IsGameActive") and player.get(game, "m_CurrentLevel") == 1 \
        and not player.get(game, "m_FoundGroups")


def tagging_begin(player):
    minigames.launch(player, "Tagging Buddies")
    tagging.pick(player, "Zonk")


def tagging_win(player):
    tagging.tag_until_over(player)
    player.wait_for("Replay")
    assert not player.objects("Stats/None"), "a medal"


def tagging_fresh(player):
    return player.get(tagging.MASTER, "GameOn") and not player.get(tagging.MASTER, "frenzyRunning")


def tagging_replay(player):
    player.tap("Replay")
    tagging.pick(player, "Zonk")


def letter_grid_begin(player):
    minigames.launch(player, "Letter Grid")
    player.tap("Play")


def tiles(player):
    return sorted((text.text, round(text.x), round(text.y)) for text in player.look().texts
                  if text.path.endswith("Tile/Letter"))


def tiles_stand_still(player):
    before = tiles(player)
    player.wait(0.5)
    return len(before) == 20 and tiles(player) == before


def letter_grid_win(player):
    player.wait_until(lambda: tiles_stand_still(player), "the tiles to drop into place")
    while player.get(letter_grid.GAME, "m_CurrentScore") < 150:
        letter_grid.trace_longest_word(player)
    # The round lasts its clock out, and its score is told on the leaderboard.
    player.wait(player.get(letter_grid.GAME, "m_TimeRemaining"))
    player.wait_for("Replay")
    assert not player.objects("Stats/None"), "a medal"


def letter_grid_fresh(player):
    return player.get(letter_grid.GAME, "m_CurrentScore") == 0 \
        and player.get(letter_grid.GAME, "m_TimeRemaining") > 100


# The arcade games of one run on the hub's leaderboard, whose Replay starts a fresh run.

def grimbo_begin(player):
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    player.wait_for_text("Welcome to my house", timeout=20)


def grimbo_win(player):
    catcher = Catcher(player)
    while player.get(GRIMBO, "GameIsRunning") and player.get(GRIMBO, "CurrentGameScore") < 1000:
        catcher.play(5)
    # Tired, the catcher stands still until the ghost gets out; a best score asks for a name.
    player.wait_for_text("Game Over!", timeout=400)
    player.wait_until(lambda: player.sees("A new best score!") or player.can_tap("Replay"),
                      "the name or the result", 20)
    if player.sees("A new best score!"):
        player.fill("Name Field", "Pip")
        player.tap("Save Name")
    player.wait_for("Replay", timeout=10)
    assert player.sees("GOLD")


def grimbo_fresh(player):
    return player.get(GRIMBO, "GameIsRunning") and player.get(GRIMBO, "CurrentGameScore") == 0


def corvasse_begin(player):
    minigames.launch(player, "Corvasse Run")
    player.tap("Play")
    player.wait_until(lambda: player.get(RUNNER, "m_FinishedPlayingStartAnim"), "the start flight")


def corvasse_ride(player):
    """A run flown on past gold's score, where the rider lets go and Rumble catches the bird."""
    Rider(player).ride_past(320)
    player.wait_for("Replay", timeout=10)


def corvasse_win(player):
    corvasse_ride(player)
    assert player.sees("GOLD")


def corvasse_fresh(player):
    return not player.get(RUNNER, "m_isDead") and player.get(RUNNER, "m_FinishedPlayingStartAnim")


def marrask_begin(player):
    minigames.launch(player, "Marrask's Quest")
    player.tap("Play")
    player.wait_for_scene(MARRASK_LEVEL)
    player.wait_until(lambda: not player.objects("Loader"), "the level")


def marrask_win(player):
    vulture_bot.gold_run(player)
    player.wait_for("Replay", timeout=10)
    assert player.sees("GOLD")


def marrask_stands_still(player):
    """The talon chick at the gate bites, and its poison wears the hero down."""
    player.wait_until(lambda: vulture_bot.health(player) <= 0, "the hero to fall", 120)
    player.wait_for("Replay", timeout=10)


def marrask_fresh(player):
    return player.scene == MARRASK_LEVEL and not player.objects("Loader") \
        and vulture_bot.points(player) == 0 and vulture_bot.health(player) > 0


# The Karvex Hunt: one hunt through three cities' puzzles. Its medal stands in front of the board
# that opens behind it; Play Again puts it away for the board, whose Replay leaves the child on the
# hunt's first screen, where Start begins a new hunt.

def karvex_begin(player):
    minigames.launch(player, "Karvex Hunt")
    spy_hunt.start_hunt(player)


def karvex_win(player):
    spy_hunt.win_hunt(player)
    spy_hunt.wait_for_medal(player)


def karvex_fresh(player):
    return player.get(spy_hunt.HUNT, "Mistakes") == 0 and player.sees("Play") \
        and not player.sees("Good Job")


def karvex_replay(player):
    player.tap("Play Again")
    spy_hunt.wait_for_board(player)
    player.check_layout()
    player.check_words()
    player.tap("Replay")
    # An agent who has hunted before is told the new assignment at once.
    player.tap("Start")
    player.wait_for_text("New Assignment")
    player.tap("Got it!")


WINS = [
    # Replay opens the difficulty menu, as the game's rules have it, which offers the same level.
    Win("Traps and Stones", traps_begin, traps_win, traps_level, traps_fresh, traps.replay,
        traps.go_on,
        menu=opens("Replay", control=("Next", "Difficulty Menu"), under="Post Game (OPEN)")),
    Win("Maze Escape", maze_begin, maze_win, maze_level, maze_fresh, maze_replay,
        menu=opens("Replay", control=("Next", "Difficulty Menu"))),
    Win("Constellations", constellations_begin, constellations_win, constellations_level,
        constellations_fresh, lambda player: player.tap("Replay"), constellations_go_on,
        menu=opens("Next", "Pick a level")),
    Win("Code Break", mission_begin("Code Break", "80% OR MORE"), codebreak_win,
        mission_level(CODEBREAK), codebreak_fresh, mission_replay("80% OR MORE"),
        mission_go_on("Code Break", "80% OR MORE"), menu=opens("Next", "Today's Mission")),
    Win("Laser Room", mission_begin("Laser Room", "ALL ROOMS"), laser_win, mission_level(LASER),
        laser_fresh, mission_replay("ALL ROOMS"), mission_go_on("Laser Room", "ALL ROOMS"),
        menu=opens("Next", "Today's Mission")),
    Win("Mine Dive", mission_begin("Mine Dive", "OR FEWER"), minedive_win, mission_level(MINEDIVE),
        minedive_fresh, mission_replay("OR FEWER"), mission_go_on("Mine Dive", "OR FEWER"),
        menu=opens("Next", "Today's Mission")),
    Win("Super Collider", balls_begin, balls_win, balls_level, balls_fresh, balls_replay,
        balls_go_on, menu=opens("Play Again", "Pick a level")),
    Win("Escape Ride", escape_begin, escape_win, escape_level, escape_fresh, escape_replay,
        escape_go_on, start=escape.returning_rider, menu=opens("Next level", "Pick a level")),
    Win("Magic Carpet Ride", carpet_begin, carpet_win, carpet_level, carpet_fresh, carpet_replay,
        carpet_go_on, menu=opens("Play again", "Pick a level")),
    Win("Fire Rescue", fire_begin, fire_win, fire_level, fire_fresh, fire_replay, fire_go_on,
        menu=opens("Play again", "Pick a level")),
    Win("Zobo Racers", zobo_begin, zobo_win, zobo_level, zobo_fresh, zobo_replay, zobo_go_on,
        menu=opens("Play again", "Pick a race")),
    Win("Babysitter Heroes", board_begin, board_win, board_level, board_fresh, board_replay,
        board_go_on, menu=opens("Play Again", "Pick a level")),
    Win("Stallmere Frenzy", fair_begin, fair_win, fair_level, fair_fresh,
        lambda player: player.tap("Replay"), fair_go_on,
        start=seeded(7), finish=fair_play, menu=opens("Next", control=("Next", "Difficulty Menu"))),
    Win("Dragon Race", race_begin, race_win, current_level(race.GAME), race_fresh,
        race_from_the_level_menu(1), race_from_the_level_menu(2),
        menu=opens("Levels", control=("1", "Level Menu"))),
    Win("Character Builder", builder_begin, builder_win, builder_level, builder_fresh,
        builder_replay, builder_go_on, menu=builder.back_to_the_menu),
    Win("Treasure Hunt", treasure_begin, treasure_win, treasure_bot.levels_played, treasure_fresh,
        treasure_replay, treasure_go_on, start=seeded(3)),
    Win("Dart Targets", darts_begin, darts_win, current_level(darts.GAME), darts_fresh,
        lambda player: player.tap("Replay")),
    Win("Finding Fruit", fruit_begin, fruit_win, current_level(fruit.GAME), fruit_fresh,
        lambda player: player.tap("Replay")),
    Win("Forest Camouflage", camouflage_begin("Forest"), camouflage_win, current_level(hidden.GAME),
        camouflage_fresh, lambda player: player.tap("Replay")),
    Win("Cave Camouflage", camouflage_begin("Cave"), camouflage_win, current_level(hidden.GAME),
        camouflage_fresh, lambda player: player.tap("Replay")),
    Win("Word Scramble", scramble_begin, scramble_win, one_round, scramble_fresh,
        lambda player: player.tap("Replay")),
    Win("Memory Cards", memory_begin, memory_win, one_round, memory_fresh,
        lambda player: player.tap("Replay")),
    Win("Tagging Buddies", tagging_begin, tagging_win, one_round, tagging_fresh, tagging_replay),
    Win("Letter Grid", letter_grid_begin, letter_grid_win, one_round, letter_grid_fresh,
        lambda player: player.tap("Replay")),
    Win("Grimbo's Catch", grimbo_begin, grimbo_win, one_round, grimbo_fresh,
        lambda player: player.tap("Replay", under="Leaderboard (OPEN)")),
    # The track is drawn afresh for each run, and the rider's second is not always golden.
    Win("Corvasse Run", corvasse_begin, corvasse_win, one_round, corvasse_fresh,
        lambda player: player.tap("Replay"), start=seeded(9),
        again=corvasse_ride),
    # The recorded run wins from the seed's first run; the second, the hero stands and falls.
    Win("Marrask's Quest", marrask_begin, marrask_win, one_round, marrask_fresh,
        lambda player: player.tap("Replay"), start=seeded(7),
        again=marrask_stands_still),
    Win("Karvex Hunt", karvex_begin, karvex_win, one_round, karvex_fresh, karvex_replay,
        start=seeded(7)),
]


def begins(player, win, what):
    player.wait_until(lambda: win.fresh(player), what, BEGINS)


@pytest.mark.parametrize("win", WINS, ids=[win.game for win in WINS])
def test_a_won_rounds_result_plays_it_again_goes_on_and_leaves_on_escape(stage, win):
    player = win.start(stage)
    win.begin(player)
    level = win.level(player)
    win.win(player)
    minigames.settle_result(player)
    player.check_layout()
    player.check_words(win.kept)
    minigames.shoot_result(player, "won", win.game)
    win.replay(player)
    begins(player, win, "Replay to play the level again from its start")
    assert win.level(player) == level, "Replay plays the same level"
    (win.again or win.win)(player)
    if win.go_on:
        win.go_on(player)
        begins(player, win, "the way on to start the next level")
        assert win.level(player) != level, "the way on plays another level"
        (win.finish or win.win)(player)
    # The result of a round played again, or of the next level, is laid out whole as the first.
    minigames.settle_result(player)
    player.check_layout()
    leaves_on_escape(player)


# The other screens on which a won round's result is laid out whole: the squarest and the widest.
SIZES = [(1024, 768), (2560, 1080)]
# The middle screen, on which the first journey plays again through the result's menu: the menu is
# checked there too.
MIDDLE = (1280, 720)


def on_every_screen():
    return [pytest.param(win, size, id=f"{win.game}-{size[0]}x{size[1]}")
            for win in WINS for size in SIZES + [MIDDLE] * bool(win.menu)]


@pytest.mark.parametrize("win, size", on_every_screen())
def test_a_won_rounds_result_is_laid_out_whole_on_every_screen(stage, win, size):
    """The result, and the menu that its Replay or way on opens, where the game has one, which
    shows what the win has changed: a level passed, the next one open and offered."""
    player = win.start(stage, size=size)
    win.begin(player)
    win.win(player)
    minigames.settle_result(player)
    player.check_layout()
    player.check_words(win.kept)
    minigames.shoot_result(player, "won", win.game)
    if win.menu:
        win.menu(player)
        minigames.check_menu(player, win.kept)


def leaves_on_escape(player):
    """The result's way out, which Escape presses: it leaves for the island, or asks first where
    the result's Quit asks, and yes leaves."""
    settle(player)
    buttons = view(player)[1]
    player.key("Escape")
    player.wait_until(lambda: minigames.is_on_island(player) or view(player)[1] != buttons,
                      "Escape to press the result's Quit", 10)
    if not minigames.is_on_island(player):
        player.wait_until(lambda: any(player.can_tap(answer) for answer in YES)
                          or minigames.is_on_island(player) or player.sees(minigames.BOOK_ADVERT),
                          "the question or the way back", 10)
        answer = next((answer for answer in YES if player.can_tap(answer)), None)
        if answer:
            player.tap(answer)
    minigames.wait_until_back(player)

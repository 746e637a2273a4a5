"""Every game can be lost by a child who plays badly: standing still, tapping wrongly or letting the
time run out, each game in its own way. The game then shows the loss kindly, and its way to try
again starts the round afresh."""

from dataclasses import dataclass
from typing import Callable, Optional

import pytest
from lumtree import island, minigames

from arcade_runners import treasure_bot
from arcade_runners.runner_bot import RUNNER
from arcade_runners.vulture_bot import health as marrask_health
from ball_puzzle import balls
from brinkwell import constellation, maze
from carpet_ride import ride
from character_builder import builder
from dragon import darts, fruit, hidden_objects as hidden, race
from escape_ride import ride as escape
from escape_ride.recorded_runs import RUNS
from fire_rescue import rescue
from job_board import board
from missions import codebreak, hub, laser, submarine
from runafair import fair
from traps_and_stones import traps
from vehicle_chase import chase
from word_puzzles import spy_hunt

# The hub's result: the pictures of its medals, and the one shown when none was won.
RESULT = "Leaderboard (OPEN)/Content/Window/Body/Stats"
MEDALS = ("Bronze", "Silver", "Gold")
# Pictures that dress a round as a win, which the one for a round without a medal is none of.
CHEERS = ("emoji:🎈", "emoji:🎉", "emoji:🎊", "emoji:🥳", "emoji:🏆")
GRIMBO = "ArcadeRunners.HauntedHouse.GameController"
SCRAMBLE = "WordPuzzles.WordScrambleManager"
MEMORY = "WordPuzzles.MemoryGridController"
GRID = "WordPuzzles.LetterGridManager"
TAGGING = "WordPuzzles.Tagging.GameMaster"
# Seconds within which the first sky at Easy must be found.
FIRST_SKY_PAR = 90


@dataclass(frozen=True)
class Loss:
    game: str
    # How the child gets in and plays badly, until the game has shown the loss.
    play: Callable
    # The child tries again from the loss, and the round starts afresh.
    retry: Callable
    # The child who comes to play, from the stage, on a screen of the size given.
    start: Callable = island.guest
    # Words from the code that the game's own result shows on purpose.
    kept: tuple = ()
    # Opens the level or difficulty menu that the lost result's way to try again leads to, and
    # waits until it shows; none where it goes straight into play.
    menu: Optional[Callable] = None


opens = minigames.opens_menu


def shows_no_medal(player):
    """The hub's result: the round won no medal and says so kindly, and the buttons to play again
    or leave show."""
    player.wait_for("Replay", timeout=30)
    shown = [medal for medal in MEDALS + ("Basic",)
             if player.objects(f"{RESULT}/{medal}") and player.object(f"{RESULT}/{medal}").onScreen]
    assert shown == ["Basic"], f"the result shows {shown}"
    assert player.sees("Not this time")
    not_cheered(player)
    player.check_layout()


def not_cheered(player, picture=f"{RESULT}/Basic"):
    """The picture beside a round without a medal cheers nothing: the hub's, or a game's own."""
    shown = player.get("Image", "sprite", of=picture)
    assert shown not in CHEERS, f"a lost round's result shows {shown}"


def replays(until, what):
    """The hub's Replay, until the game's new round shows by `until`."""
    def retry(player):
        player.tap("Replay", under="Leaderboard (OPEN)")
        player.wait_until(lambda: until(player), what, 60)
    return retry


def grimbos_catch_stood_still(player):
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    player.wait_for_text("How to play", timeout=40)
    for _ in range(4):
        player.tap("Next")
        player.wait(0.4)
    player.tap("Play!")
    # The child stays where the game put them, in the middle of the hall, and catches only what
    # Grimbo drops on their head while the rest falls to the floor until the ghost gets out.
    player.wait_for_text("Game Over!", timeout=400)
    if player.get(GRIMBO, "CurrentGameScore") > 0:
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
    assert player.sees("Good try!")
    player.check_layout()


def babysitter_heroes_again(player):
    player.tap("Play Again")
    board.pick_first_level(player)
    player.wait_until(lambda: board.session(player)["isStarted"]
                      and board.session(player)["jobsAdded"] == 0, "the day to start again")


def dragon_race_dived_into_the_rocks(player):
    race.learn(player, launch=True)
    race.start_race(player, perfect=False)
    assert race.dive_to_the_end(player) > 3
    player.wait_for("Play again", timeout=30)
    player.wait_for_text("Win the race for a gold medal!", timeout=10)
    assert not player.sees("NEXT LEVEL")
    not_cheered(player, "Medal/Picture")
    # Until the hint has faded in whole, as the result's picture should show it.
    player.wait(1)
    player.check_layout()


def dragon_race_again(player):
    player.tap("Play again")
    race.start_race(player)


def word_scramble_ran_out_of_time(player):
    minigames.launch(player, "Word Scramble")
    player.tap("Start")
    player.wait(0.5)
    # Not one word is put right before the clock runs out.
    player.wait(player.get(SCRAMBLE, "m_TimeLeft") + 5)
    shows_no_medal(player)


def memory_cards_ran_out_of_time(player):
    minigames.launch(player, "Memory Cards")
    player.tap("Start")
    player.wait_until(lambda: player.get(MEMORY, "m_IsGameActive"), "the clock to start")
    # Two cards that do not match, and then the child only watches the clock.
    player.tap("Card 0")
    player.tap("Card 1")
    player.wait(player.get(MEMORY, "m_TimeRemaining") + 5)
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


def traps_and_stones_again(player):
    player.tap("Replay", under="Post Game (OPEN)")
    traps.through_menus(player)
    traps.wait_for_level(player, 0, 1)
    assert traps.session(player)["attemptsUsed"] == 0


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
    not_cheered(player)
    player.check_layout()


def maze_escape_again(player):
    maze.replay(player, "Easy")
    assert maze.session(player)["passedTime"] < 2


def tagging_buddies_never_tagged(player):
    minigames.launch(player, "Tagging Buddies")
    player.wait_for_text("Who will you tag?")
    player.tap("Pip")
    player.tap("Play")
    # Not one buddy is tagged before the clock runs out.
    player.wait_until(lambda: player.get(TAGGING, "GameOn"), "the game")
    player.wait_until(lambda: not player.get(TAGGING, "GameOn"), "the clock to run out", 90)
    shows_no_medal(player)


def tagging_buddies_again(player):
    player.tap("Replay", under="Leaderboard (OPEN)")
    player.wait_for_text("Who will you tag?")
    player.tap("Pip")
    player.tap("Play")
    player.wait_until(lambda: player.get(TAGGING, "GameOn"), "a new game")


def zobo_racers_braked_all_the_way(player):
    chase.launch_first_race(player, "Tabbet")
    # The robber drives off with the bank's cash while the buggy holds back.
    chase.race(player, brake=True)
    chase.wait_for_result(player)
    assert chase.session(player)["stars"] == 0
    assert player.sees("He got away!") and player.sees("Play again")
    player.check_layout()


def zobo_racers_again(player):
    chase.play_again(player, 1)
    chase.start_race(player)
    chase.wait_for_the_start(player)
    assert chase.session(player)["remainingCash"] > 0


def stallmere_frenzy_served_nobody(player):
    minigames.launch(player, "Stallmere Frenzy")
    fair.first_easy_shop(player)
    # The shopkeeper stands at the door, reading what is said, until the shop closes.
    player.wait_until(lambda: fair.read_stories(player, 0.25) or fair.session(player)["isCompleted"],
                      "the shop to close", 400)
    fair.wait_for_results(player)
    assert player.sees("Try Again")
    assert fair.session(player)["resultType"] == 1
    player.check_layout()


def stallmere_frenzy_again(player):
    player.tap("Replay")
    fair.wait_for_play(player)
    assert fair.session(player)["passedTime"] < 2


def letter_grid_ran_out_of_time(player):
    minigames.launch(player, "Letter Grid")
    player.tap("Play")
    # The child stares at the tiles and traces no word before the clock runs out.
    player.wait(player.get(GRID, "m_TimeRemaining") + 5)
    shows_no_medal(player)


def darts_puffed_into_the_grass(player):
    minigames.launch(player, "Dart Targets")
    player.tap("Play")
    darts.through_lesson(player)
    while not player.sees("Replay"):
        if minigames.is_story_playing(player) and not darts.story_waits(player):
            minigames.read_story(player, until=lambda: not minigames.is_story_playing(player)
                                 or darts.story_waits(player))
        elif darts.is_ready(player):
            # A feeble puff straight ahead: the dart drops into the grass.
            darts.shoot(player, 0, 6, hold=0.3)
        else:
            player.wait(0.25)
    shows_no_medal(player)


def read_until(player, done):
    """Reads every story that tells, until `done`."""
    if minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning"):
        minigames.read_story(player, until=lambda: done() or not minigames.is_story_playing(player))
    return done()


def finding_fruit_swapped_nothing(player):
    minigames.launch(player, "Finding Fruit")
    player.tap("Play")
    fruit.through_lesson(player)
    # The child watches the board and swaps nothing until the juice runs out.
    player.wait_until(lambda: read_until(player, lambda: player.sees("Out of juice!")),
                      "the juice to run out", 400)
    player.wait_for("Play again")
    not_cheered(player, "Medal/Picture")
    player.check_layout()


def finding_fruit_again(player):
    player.tap("Play again")
    player.wait_until(lambda: fruit.session(player)["isStarted"] and fruit.is_ready(player), "a new board")


def camouflage_dawdled(place):
    def play(player):
        player.tap("Games")
        player.tap("Play", under="Forest Camouflage")
        player.tap(place)
        minigames.wait_until_loaded(player)
        player.tap("Play")
        hidden.through_lesson(player)
        # The child gazes at the picture for a long while before finding everything, and then
        # the dragon, too slowly for a medal.
        slowest = max(row["completionTime"] for row in hidden.level(player)["resultRewards"])
        player.wait(slowest + 10)
        hidden.find_everything(player)
        hidden.find_dragon(player)
        shows_no_medal(player)
    return play


def constellations_dawdled(player):
    minigames.launch(player, "Constellations")
    constellation.start_from_title(player)
    constellation.choose(player)
    constellation.finish_tutorial(player)
    # The child gazes at the sky for longer than the night allows before joining the stars.
    player.wait(FIRST_SKY_PAR + 5)
    constellation.find_all(player)
    constellation.wait_for_results(player)
    assert player.sees("Try Again")
    assert constellation.session(player)["medals"] == 0
    # Only the result tells the time: the clock has gone from behind its title.
    assert not player.object("Top/Clock").onScreen
    player.check_layout()


def constellations_again(player):
    player.tap("Replay")
    constellation.wait_for_play(player)
    assert constellation.session(player)["passedTime"] < 5


def code_break_dropped_wrong_letters(player):
    reach_the_clue_hunt(player)
    player.tap("Level 1", under="Code Break")
    player.tap("Got it!")
    player.wait_until(lambda: codebreak.tray_letters(player), "the game to start")
    # Every letter the child drops lands on a code of another letter, until no try is left.
    codebreak.make_mistakes(player, 5)
    player.wait_for_text("Try Again")
    player.check_layout()


def code_break_again(player):
    player.tap("Replay")
    player.wait_for_text("80% OR MORE")
    player.tap("Got it!")
    player.wait_until(lambda: codebreak.tray_letters(player), "the game to start again")


def laser_room_stood_still(player):
    reach_the_clue_hunt(player)
    player.tap("Level 1", under="Laser Room")
    player.tap("Got it!")
    laser.wait_for_control(player)
    # The droid stays on the lift, and the camera leaves it behind until no life is left.
    player.wait_for_text("Try Again", timeout=300)
    player.check_layout()


def laser_room_again(player):
    player.tap("Replay")
    player.wait_for_text("ALL ROOMS")
    player.tap("Got it!")
    laser.wait_for_control(player)


def mine_dive_steered_into_a_wall(player):
    reach_the_clue_hunt(player)
    player.tap("Level 1", under="Mine Dive")
    player.wait_until(lambda: player.sees("OR FEWER") or minigames.is_story_playing(player),
                      "the objectives or a lesson", 60)
    if minigames.is_story_playing(player):
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    else:
        player.tap("Got it!")
    # Through the rock gate, and then down into the mine below the mine field's way in, again
    # and again until no life is left.
    for commands in submarine.way(1, 0)[0]:
        submarine.execute(player, commands)
    for _ in range(3):
        submarine.execute(player, submarine.INTO_A_MINE)
        player.wait_until(lambda: submarine.can_program(player)
                          or submarine.session(player)["isCompleted"], "the run's end", 60)
    assert submarine.session(player)["isCompleted"]
    player.wait_for_text("Try Again", timeout=30)
    player.check_layout()


def mine_dive_again(player):
    player.tap("Replay")
    player.wait_until(lambda: player.sees("OR FEWER"), "the objectives", 60)
    player.tap("Got it!")
    submarine.wait_to_program(player)
    assert submarine.session(player)["attempts"] == 0


def reach_the_clue_hunt(player):
    """The Clue Hunt's first visit: the intro answered and the training skipped."""
    minigames.launch(player, "Clue Hunt")
    hub.answer_intro(player)
    player.tap("Great!")
    hub.read_until(player, "Agent Training")
    player.tap("Skip")
    player.tap("Yes")
    hub.read_until(player, "Today's Mission")


def clue_hunt_mission_lost(player):
    reach_the_clue_hunt(player)
    player.tap("Play", under="Available")
    hub.read_until(player, "CLUE #1")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_until(lambda: codebreak.tray_letters(player), "the code")
    codebreak.make_mistakes(player, 5)
    hub.read_until(player, "Try the mission again!")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_for_text("Today's Mission")
    player.check_layout()


def clue_hunt_again(player):
    player.tap("Play", under="Available")
    hub.read_until(player, "CLUE #1")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_until(lambda: codebreak.tray_letters(player), "the code again")


def character_builder_built_badly(player):
    minigames.launch(player, "Character Builder")
    builder.start_from_title(player)
    minigames.read_story(player)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player)
    builder.build_badly(player)
    builder.watch_the_check(player)
    player.wait_for_text("Not quite!", timeout=20)
    assert builder.session(player)["stars"] == 0
    player.check_layout()


def character_builder_again(player):
    player.wait(3)
    player.tap("Again")
    player.wait_until(lambda: player.objects("Review Character Message"), "the look again", 20)


def karvex_hunt_let_the_puzzle_run_out(player):
    minigames.launch(player, "Karvex Hunt")
    spy_hunt.start_hunt(player)
    assert spy_hunt.wait_for_verdict(player) == "Play"
    puzzle = spy_hunt.enter_puzzle(player)
    player.tap("Got it!")
    # The child pokes at nothing, and the puzzle's clock runs out.
    player.wait_for_text("Failure", timeout=120)
    assert player.sees("You have 2 tries remaining.")
    player.check_layout()
    return puzzle


def karvex_hunt_again(player):
    player.tap("Retry")
    puzzle = spy_hunt.PUZZLE_SCENES[player.scene]
    spy_hunt.begin_attempt(player, puzzle)
    assert not player.sees("Failure")


def treasure_hunt_met_the_rats(player):
    minigames.launch(player, "Treasure Hunt")
    player.tap("Play")
    treasure_bot.start_level(player, 0)
    # Up on the first row, the child runs into the rat that patrols it, again and again.
    player.key("Space")
    player.wait(0.8)
    treasure_bot.meet_the_rats(player)
    shows_no_medal(player)


def super_collider_spent_the_clay(player):
    minigames.launch(player, "Super Collider")
    balls.start_from_title(player)
    balls.pick_level(player, 1)
    balls.finish_tutorial(player)
    # The child lays the bridge, then scribbles the rest of the clay across the sky and only
    # then lets the balls meet.
    balls.wait_to_play(player)
    for stroke in balls.solution(0)["strokes"]:
        balls.draw(player, *(tuple(spot) for spot in stroke))
    for height in (4, 3.4, 2.8, 2.2):
        balls.draw(player, (-6, height), (6, height))
        balls.read_stories(player, 1)
    balls.press_play(player)
    balls.wait_for_result(player)
    assert balls.session(player)["resultType"] == 1
    assert player.sees("Good try!")
    player.wait_until(lambda: player.object("Result/Panel").rect == panel_at(player),
                      "the result to come to rest", 5)
    # The clay left stands clear below the stars, which it hid the points of.
    x, clay_y, width, clay_height = player.object("Result/Panel/Clay").rect
    for star in ("One", "Two", "Three"):
        x, y, width, height = player.object(f"Result/Panel/Stars/{star}").rect
        assert clay_y + clay_height <= y, f"the clay left covers star {star}"
    player.check_layout()


def panel_at(player):
    """Where the result's panel is, a moment later."""
    player.wait(0.5)
    return player.object("Result/Panel").rect


def super_collider_again(player):
    player.tap("Play Again")
    balls.pick_level(player, 1)
    player.wait_until(lambda: balls.session(player)["isStarted"]
                      and balls.session(player)["clayUsed"] == 0, "the level afresh", 30)


def fire_rescue_stood_still(player):
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    rescue.through_the_drill(player, "Easy")
    rescue.start_playing(player)
    # Pip stands where the room begins while the fires spread to the barrels.
    player.wait_for_text("Play again", timeout=600)
    assert player.sees("FAILED LEVEL 1")
    # A gentle word beside the missed medal says how to do better.
    assert player.sees("Stay safe, save every barrel, try again!")
    not_cheered(player, "Medal/None")
    player.check_layout()


def fire_rescue_again(player):
    rescue.play_level_again(player, 1)


def carpet_ride_drifted(player):
    minigames.launch(player, "Magic Carpet Ride")
    ride.start_from_title(player)
    ride.pick_level(player)
    ride.choose_rider(player)
    ride.play_tutorial(player)
    ride.start_flying(player)
    # Left alone, the carpet drifts about until the time is up.
    left = ride.session(player)["totalTime"] - ride.session(player)["passedTime"]
    player.wait_until(lambda: ride.session(player)["isCompleted"], "the time to run out", left + 10)
    ride.wait_for_result(player)
    result = ride.session(player)
    assert result["gemsCollected"] < result["gemsTotal"] and result["resultType"] == 1
    assert player.sees("Good try!") and not player.sees("Completed")
    # The time shown is the time that the ride lasted, and says so.
    assert player.sees("Time flown")
    player.check_layout()


def carpet_ride_again(player):
    player.tap("Try again")
    ride.start_flying(player)
    fresh = ride.session(player)
    assert (fresh["crashCount"], fresh["gemsCollected"], fresh["score"]) == (0, 0, 0)


def escape_ride_crashed_and_dawdled(player):
    escape.open_from_launcher(player)
    escape.through_menus(player, level=1)
    escape.start_level(player)
    # Full throttle and leaning back tips the bike over at once.
    escape.ride(player, [[0, "Up", "down"], [10, "Left", "down"]], limit=10,
                until=lambda: escape.session(player)["crashTotal"] == 1)
    player.wait_for_text("TO RIDE AGAIN", timeout=10)
    player.key("Space")
    player.wait_until(lambda: escape.chassis(player) and not player.sees("Oops!"), "a new bike", 15)
    # On the new bike the child dawdles until the clock has run out, and only then rides on to
    # the way out: with the time bonus gone and a crash, the ride earns no star.
    ride_time = escape.session(player)
    player.wait(ride_time["totalTime"] - ride_time["passedTime"] + 1)
    escape.ride(player, RUNS[1])
    player.wait_for_text("You Passed Level 1", timeout=30)
    # The tally counts every row up to no star at all.
    player.wait_for_text("No star this time!", timeout=40)
    assert escape.session(player)["stars"] == 0 and escape.stars_shown(player) == 0
    assert player.sees("Try again")
    # The clock and the readouts have slid away from behind the title, and the crashes row says
    # that its points are for a ride without any.
    height = player.look().size[1]
    player.wait_until(lambda: player.object("HUD/Play/Top").rect[1] >= height,
                      "the readouts to leave the top of the screen", 5)
    assert player.sees("if none")
    player.check_layout()


def escape_ride_again(player):
    player.tap("Try again")
    # The same level is offered, as the ride opened no new one.
    player.wait_for_text("Pick a level", timeout=30)
    assert player.get(escape.GAME, "levelData")["id"] == 0
    escape.into_the_ride(player)
    assert escape.session(player)["crashTotal"] == 0


LOSSES = [
    Loss("Grimbo's Catch", grimbos_catch_stood_still,
         replays(lambda player: player.get(GRIMBO, "GameIsRunning")
                 and player.get(GRIMBO, "CurrentGameScore") == 0, "a new game")),
    Loss("Marrask's Quest", marrasks_quest_stood_still,
         replays(lambda player: not player.objects("Loader") and marrask_health(player) > 0,
                 "the hero back at the start")),
    Loss("Babysitter Heroes", babysitter_heroes_left_waiting, babysitter_heroes_again,
         menu=opens("Play Again", "Pick a level")),
    Loss("Dragon Race", dragon_race_dived_into_the_rocks, dragon_race_again),
    Loss("Word Scramble", word_scramble_ran_out_of_time,
         replays(lambda player: player.get(SCRAMBLE, "m_TimeLeft") > 60, "the clock full again")),
    Loss("Memory Cards", memory_cards_ran_out_of_time,
         replays(lambda player: player.get(MEMORY, "m_IsGameActive"), "the clock to start again")),
    Loss("Traps and Stones", traps_and_stones_tapped_wrongly, traps_and_stones_again,
         menu=opens("Replay", control=("Next", "Difficulty Menu"), under="Post Game (OPEN)")),
    Loss("Corvasse Run", corvasse_run_never_turned,
         replays(lambda player: not player.get(RUNNER, "m_isDead"), "a new run")),
    Loss("Maze Escape", maze_escape_ran_out_of_time, maze_escape_again,
         menu=opens("Replay", control=("Next", "Difficulty Menu"))),
    Loss("Tagging Buddies", tagging_buddies_never_tagged, tagging_buddies_again),
    Loss("Zobo Racers", zobo_racers_braked_all_the_way, zobo_racers_again,
         menu=opens("Play again", "Pick")),
    Loss("Stallmere Frenzy", stallmere_frenzy_served_nobody, stallmere_frenzy_again),
    Loss("Letter Grid", letter_grid_ran_out_of_time,
         replays(lambda player: player.get(GRID, "m_TimeRemaining") > 100, "the clock full again")),
    Loss("Dart Targets", darts_puffed_into_the_grass,
         replays(lambda player: darts.session(player)["isStarted"]
                 and darts.session(player)["totalScore"] == 0, "a new run")),
    Loss("Finding Fruit", finding_fruit_swapped_nothing, finding_fruit_again),
    Loss("Forest Camouflage", camouflage_dawdled("Forest"),
         replays(lambda player: hidden.session(player)["isActive"]
                 and hidden.session(player)["passedTime"] < 6, "a new search")),
    Loss("Cave Camouflage", camouflage_dawdled("Cave"),
         replays(lambda player: hidden.session(player)["isActive"]
                 and hidden.session(player)["passedTime"] < 6, "a new search")),
    Loss("Constellations", constellations_dawdled, constellations_again),
    Loss("Code Break", code_break_dropped_wrong_letters, code_break_again),
    Loss("Laser Room", laser_room_stood_still, laser_room_again),
    Loss("Mine Dive", mine_dive_steered_into_a_wall, mine_dive_again),
    Loss("Clue Hunt", clue_hunt_mission_lost, clue_hunt_again),
    Loss("Character Builder", character_builder_built_badly, character_builder_again),
    Loss("Karvex Hunt", karvex_hunt_let_the_puzzle_run_out, karvex_hunt_again),
    Loss("Treasure Hunt", treasure_hunt_met_the_rats,
         replays(lambda player: player.objects("Explorer") and not treasure_bot.dead(player),
                 "a new hunt")),
    Loss("Super Collider", super_collider_spent_the_clay, super_collider_again,
         menu=opens("Play Again", "Pick a level")),
    Loss("Fire Rescue", fire_rescue_stood_still, fire_rescue_again,
         menu=opens("Play again", "Pick a level")),
    Loss("Magic Carpet Ride", carpet_ride_drifted, carpet_ride_again),
    Loss("Escape Ride", escape_ride_crashed_and_dawdled, escape_ride_again,
         start=escape.returning_rider, menu=opens("Try again", "Pick a level")),
]


@pytest.mark.parametrize("loss", LOSSES, ids=[loss.game for loss in LOSSES])
def test_a_child_who_plays_badly_loses_and_can_try_again(stage, loss):
    player = loss.start(stage)
    loss.play(player)
    minigames.settle_result(player)
    player.check_layout()
    player.check_words(loss.kept)
    minigames.shoot_result(player, "lost", loss.game)
    loss.retry(player)


def on_every_screen():
    """The squarest and the widest screens, and the middle one too where the result opens a menu,
    which the first journey passes through without a look."""
    middle, *others = minigames.SIZES
    return [pytest.param(loss, size, id=f"{loss.game}-{size[0]}x{size[1]}")
            for loss in LOSSES for size in others + [middle] * bool(loss.menu)]


@pytest.mark.parametrize("loss, size", on_every_screen())
def test_a_lost_rounds_result_reads_whole_on_the_squarest_and_widest_screens(stage, loss, size):
    """The loss, with the hub's board where the game shows it, laid out whole and in plain words,
    and the menu that its way to try again opens, where the game has one."""
    player = loss.start(stage, size=size)
    loss.play(player)
    minigames.settle_result(player)
    player.check_layout()
    player.check_words(loss.kept)
    minigames.shoot_result(player, "lost", loss.game)
    if loss.menu:
        loss.menu(player)
        minigames.check_menu(player, loss.kept)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_a_members_scoreless_round_is_a_good_try_beside_the_board(stage, size):
    """A member's lost round on the hub's board: words in place of a bare 0 in the banner, their
    own row on the board under it, laid out whole at every size."""
    loss = next(loss for loss in LOSSES if loss.game == "Marrask's Quest")
    player = island.member(stage, size=size)
    loss.play(player)
    player.wait_for_text("bluefox1", under="Leaderboard (OPEN)")
    minigames.settle_result(player)
    assert player.text_of("Stats/Score") == "Good try!"
    assert not player.sees("Make an account")
    player.check_layout()
    player.check_words(loss.kept)
    minigames.shoot_result(player, "member-lost", loss.game)

"""Steps through the ball puzzle by pointer: its menus, its tutorial, clay and the play controls."""

import json
import math
import pathlib

from lumtree import island, minigames

GAME = "Fennick.SuperColliderGameManager"
PLAYER = "Fennick.LocalPlayer"
PLAY = "Hud/Right/Play Controls/Window/Play"
STOP = "Hud/Right/Play Controls/Window/Stop"


def session(player):
    return player.get(GAME, "sessionData")


def level(player):
    return player.get(GAME, "levelData")


def point(player, x, y):
    """The screen point of a spot on the level's plane."""
    spot = player.project((x, y, 0))
    return (spot.x, spot.y)


def read_stories(player, seconds=3):
    """Reads every story that starts within a few seconds."""
    for _ in range(int(seconds * 4)):
        if minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning"):
            minigames.read_story(player)
        player.wait(0.25)


def read_on(player):
    """Reads the story once it goes on after the player's step."""
    player.wait_until(lambda: minigames.is_story_playing(player) and player.get(minigames.STORY, "lockCount") == 0,
                      "the story to go on")
    minigames.read_story(player)


def come_back(player):
    """Restarts the program on the main island and opens the game from the HUD's launcher."""
    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    minigames.launch(player, "Super Collider")


def start_from_title(player):
    player.wait_for_text("Make the red and blue balls meet!")
    player.tap("Play", under="Title Screen")


def pick_level(player, number):
    """Picks a level in the level menu by its number on the button, and plays it."""
    player.wait_for_text("Pick a level")
    player.tap(f"Level {number - 1}")
    player.tap("Play", under="Level Menu")


def is_open(player, number):
    """Whether the level menu offers the level of that number."""
    return player.get("Fennick.SuperColliderLevelSelectMenuButton", "isAvailable", of=f"Level {number - 1}")


def pull_car(player, launcher="Car Launcher", share=1.0):
    """Drags the car's handle back by that share of its way, once it may be dragged."""
    area = "Fennick.CarLauncherInteractionArea"
    player.wait_until(lambda: player.get(area, "isInteractionEnabled", of=f"{launcher}/Pull"), "the car's handle")
    handle = player.object(f"{launcher}/Pull/Handle").position
    end = player.object(f"{launcher}/Pull/End").position
    start = point(player, handle[0], handle[1])
    target = point(player, handle[0] + (end[0] - handle[0]) * share - (0.2 if share >= 1 else 0), end[1])
    player.drag(start, target, seconds=1)


def story_waits(player):
    """No story, or one that waits for the player to act."""
    return not minigames.is_story_playing(player) or player.get(minigames.STORY, "lockCount") > 0


def can_draw(player):
    drawers = player.objects(component="Fennick.ClayDrawer")
    return bool(drawers) and player.get("Fennick.ClayDrawer", "isEnabled") and story_waits(player)


def draw(player, *spots, seconds=1.5):
    """Lays one stroke of clay through spots on the level's plane, once clay may be drawn."""
    player.wait_until(lambda: can_draw(player), "clay to be drawable")
    player.drag(*(point(player, x, y) for x, y in spots), seconds=seconds)


def ready(player):
    return (player.objects(component=PLAYER) and player.get(PLAYER, "isInteractionEnabled")
            and story_waits(player))


def wait_to_play(player):
    player.wait_until(lambda: ready(player) and player.can_tap(PLAY), "the level to take input", 30)


def press_play(player):
    """Presses play; a quick run may already be over when the game is next asked."""
    player.tap(PLAY)
    player.wait_until(lambda: player.get("Fennick.SuperColliderPlayOptionMenu", "playMode") == 1
                      or session(player)["isCompleted"], "the run to start")


def press_stop(player):
    player.tap(STOP)
    player.wait_until(lambda: player.get("Fennick.SuperColliderPlayOptionMenu", "playMode") == 0,
                      "the level to be set up again")


def finish_tutorial(player):
    """Closes the instructions, pulls the car, lays the bridge and presses play."""
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    pull_car(player)
    read_on(player)
    draw(player, (-1.8, -0.6), (0.6, -0.6), (3.0, -0.6))
    read_on(player)
    player.tap(PLAY)
    player.wait_until(lambda: not session(player)["isTutorial"] and session(player)["isStarted"],
                      "the first level", 60)


def through_tutorial(stage, **options):
    """A guest who enters by the portal, picks the first level and plays the tutorial first."""
    player = island.guest(stage, **options)
    minigames.enter_portal(player, "Super Collider Portal")
    start_from_title(player)
    pick_level(player, 1)
    finish_tutorial(player)
    return player


def solution(level_id):
    """The strokes of clay, in the level's plane, that win a level with three stars."""
    recorded = json.loads((pathlib.Path(__file__).parent / "solutions.json").read_text())
    return next(entry for entry in recorded["levels"] if entry["id"] == level_id)


def slide_claw(player, launcher, share):
    """Drags the claw's knob along its rail to that share of the way from its start."""
    start = player.object(f"{launcher}/Start").position
    end = player.object(f"{launcher}/End").position
    handle = player.object(f"{launcher}/Slide/Handle").position
    target = start[0] + (end[0] - start[0]) * share
    player.drag(point(player, handle[0], handle[1]), point(player, target, handle[1]), seconds=1)
    player.wait(0.5)


def aim_cannon(player, launcher, degrees):
    """Swings the cannon's lever round its pivot until the barrel points at that angle."""
    pivot = player.object(f"{launcher}/Aim").position
    knob = player.object(f"{launcher}/Aim/Lever/Knob").position
    reach = math.hypot(knob[0] - pivot[0], knob[1] - pivot[1])
    begin = math.degrees(math.atan2(knob[1] - pivot[1], knob[0] - pivot[0]))
    steps = [begin + (degrees - begin) * i / 12 for i in range(13)]
    spots = [(pivot[0] + reach * math.cos(math.radians(a)), pivot[1] + reach * math.sin(math.radians(a)))
             for a in steps]
    player.drag(*(point(player, x, y) for x, y in spots), seconds=1.5)
    player.wait(0.5)


def set_launcher(player, setting):
    launcher, value = setting["launcher"], setting["value"]
    if player.objects(f"{launcher}/Slide/Handle"):
        slide_claw(player, launcher, value)
    else:
        aim_cannon(player, launcher, value)


def play_solution(player, level_id):
    """Draws a level's recorded strokes, sets its launchers and presses play."""
    wait_to_play(player)
    recorded = solution(level_id)
    for stroke in recorded["strokes"]:
        draw(player, *(tuple(spot) for spot in stroke))
    for setting in recorded.get("settings", []):
        set_launcher(player, setting)
    press_play(player)


def wait_for_result(player):
    player.wait_until(lambda: player.objects(component="Fennick.SuperColliderResultMessage"), "the result", 40)
    player.wait_until(lambda: not player.get("Fennick.SuperColliderResultMessage", "isScoreAnimatingIn")
                      and player.can_tap("Play Again"), "the stars to be counted", 20)


def close_messages_until_result(player):
    """Closes what a pass shows before its result: found blueprint parts and stories."""
    for _ in range(80):
        if player.objects(component="Fennick.SuperColliderResultMessage") and player.can_tap("Play Again"):
            return
        if player.can_tap("Got it!"):
            player.tap("Got it!")
        read_stories(player, 0.5)
    player.fail("the result never came")


def go_to_level(player, level_id):
    """Plays the level from the level menu, unless the game has already started it."""
    def started():
        return session(player)["isStarted"] and level(player)["id"] == level_id

    player.wait_until(lambda: started() or player.sees("Pick a level"), f"level {level_id} or the menu", 40)
    if not started():
        pick_level(player, level_id + 1)
        player.wait_until(started, f"level {level_id}", 40)

"""Steps through the maze: its menus, and walks planned on the maze's own grid.

The walks read the maze as a player who has studied its map would: the generated level scene
gives the walls, and the shortest way to a lever or the gate gives the arrow to press at each
stop."""

from collections import deque
from pathlib import Path

import yaml

from lumtree import island, minigames
from lumtree.view import overlap

GAME = "Brinkwell.MazeNavigation.MazeNavigationGameManager"
PLAYER = "Brinkwell.MazeNavigation.Player"
CHARACTER = "Brinkwell.MazeNavigation.Character"
CELL = 2.0
KEYS = {(0, 1): "Up", (0, -1): "Down", (-1, 0): "Left", (1, 0): "Right"}


def session(player):
    return player.get(GAME, "sessionData")


def start_from_title(player):
    player.wait_for_text("Find the fail-safes and escape!", timeout=30)
    player.tap("Play")


def choose_difficulty(player, difficulty="Easy"):
    player.tap(difficulty, under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")


def wait_for_run(player):
    player.wait_until(lambda: session(player)["isStarted"], "the run to start", 60)


class Maze:
    """The walls of a level scene, as open sides of cells."""

    def __init__(self, scene):
        root = Path(__import__("os").environ.get("LUMTREE_BUILD", "build"))
        text = (root / "generated/content/minigames/brinkwell/maze/levels" / f"{scene}.scene.yaml").read_text()
        environment = yaml.safe_load(text)["objects"][0]
        walls = next(c for c in environment["children"] if c["name"] == "Walls")["children"]
        self.walls = {(round(w["position"][0] * 2), round(w["position"][2] * 2)) for w in walls}
        xs = [x for x, _ in self.walls]
        zs = [z for _, z in self.walls]
        self.columns = (max(xs) - min(xs)) // 4
        self.rows = (max(zs) - min(zs)) // 4

    def cell(self, x, z):
        return (round(x / CELL + (self.columns - 1) / 2), round(z / CELL + (self.rows - 1) / 2))

    def centre(self, cell):
        return ((cell[0] - (self.columns - 1) / 2) * CELL, (cell[1] - (self.rows - 1) / 2) * CELL)

    def is_open(self, cell, way):
        x, z = self.centre(cell)
        edge = (round((x + way[0]) * 2), round((z + way[1]) * 2))
        inside = 0 <= cell[0] + way[0] < self.columns and 0 <= cell[1] + way[1] < self.rows
        return inside and edge not in self.walls

    def first_step(self, start, goal):
        """The way to leave `start` on the shortest path to `goal`."""
        came = {start: None}
        queue = deque([start])
        while queue:
            cell = queue.popleft()
            if cell == goal:
                break
            for way in KEYS:
                nxt = (cell[0] + way[0], cell[1] + way[1])
                if nxt not in came and self.is_open(cell, way):
                    came[nxt] = (cell, way)
                    queue.append(nxt)
        step, cell = None, goal
        while came.get(cell):
            cell, step = came[cell]
        return step


def standing(player):
    return player.get(PLAYER, "isInteractionEnabled") and player.objects(component="Brinkwell.MazeNavigation.PlayerActiveState")


def walk_to(player, maze, target, done, steps=60):
    """Presses arrows stop by stop until `done` holds; `target` is a world (x, z)."""
    goal = maze.cell(*target)
    for _ in range(steps):
        player.wait_until(lambda: done() or standing(player), "a stop to choose at", 30)
        if done():
            return
        here = player.object("Character").position
        step = maze.first_step(maze.cell(here[0], here[2]), goal)
        if step is None:
            player.fail(f"no way from {here} to {target}")
        player.key(KEYS[step])
        player.wait_until(lambda: done() or not standing(player), "the walk to start", 5)
    player.fail(f"did not reach {target}")


def switches(player):
    """The levers in play and not yet pulled, nearest first."""
    here = player.object("Character").position
    found = []
    for lever in player.objects(component="Brinkwell.MazeNavigation.WaypointSwitch"):
        if not player.get("Brinkwell.MazeNavigation.WaypointSwitch", "isActivated", of=lever.path):
            found.append(lever)
    return sorted(found, key=lambda lever: (lever.position[0] - here[0]) ** 2 + (lever.position[2] - here[2]) ** 2)


def escape(player, maze):
    """Pulls every lever in play, then runs out through the gate."""
    while levers := switches(player):
        lever = levers[0]
        count = session(player)["switchUnlockCount"]
        walk_to(player, maze, (lever.position[0], lever.position[2]),
                lambda: session(player)["switchUnlockCount"] > count)
        if minigames.is_story_playing(player):
            # The lesson speaks of its first fail-safe a moment later, and the run waits for that.
            player.wait_until(lambda: player.get(minigames.STORY, "lockCount") == 0,
                              "the lesson to speak", 5)
            minigames.read_story(player)
    gate = player.object("Exit Gate")
    player.wait_until(lambda: standing(player), "the gate to open", 30)
    walk_to(player, maze, (gate.position[0], gate.position[2] - 1),
            lambda: session(player)["isCompleted"])


# The map's markers of the fail-safes in play and of the landmarks in use.
MAP_MARKERS = ("Brinkwell.MazeNavigation.MazeNavigationMapWaypointSwitch",
               "Brinkwell.MazeNavigation.MazeNavigationMapLandmarkMonument")


def holds(outer, inner):
    """Whether the box `outer` holds all of the box `inner`."""
    return (outer[0] <= inner[0] and inner[0] + inner[2] <= outer[0] + outer[2]
            and outer[1] <= inner[1] and inner[1] + inner[3] <= outer[1] + outer[3])


def check_map_markers_apart(player):
    """Opens the map and closes it again: no fail-safe's, landmark's or the exit's marker lies over
    another, so that the child sees each whole and can tell them apart, and the map dragged down
    shows the exit whole in its window."""
    __tracebackhide__ = True
    player.tap("Map Button")
    player.wait_until(lambda: player.control("Close Map").enabled, "the map to open")
    player.wait_until_still("the map to come to rest")
    player.check_layout()
    window = player.object("Map Menu/Panel/Area").rect
    middle = (window[0] + window[2] / 2, window[1] + window[3] / 2)
    player.drag(middle, (middle[0], window[1] - window[3] / 2), rest=0.1)
    player.wait_until_still("the map to come to rest")
    exit_mark = player.object("Overlay/Exit")
    assert holds(window, exit_mark.rect), f"the exit {exit_mark.rect} is cut by the map's window {window}"
    marks = [mark for component in MAP_MARKERS for mark in player.objects(component=component)]
    marks.append(exit_mark)
    clashes = [(a.path.split("/")[-1], b.path.split("/")[-1])
               for index, a in enumerate(marks) for b in marks[index + 1:] if overlap(a.rect, b.rect)]
    assert not clashes, f"markers over each other on the map: {clashes}"
    player.tap("Close Map")
    player.wait_until(lambda: not player.objects("Map Menu") and standing(player), "the map to close")


def finish_tutorial(player):
    """Past the instructions and Morvik's lesson, to the run that the lesson starts."""
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    wait_for_run(player)


def first_easy_run(stage, **options):
    """A guest's first visit, into an Easy run past its lesson."""
    player = island.guest(stage, scene="BRKW_island", **options)
    minigames.enter_portal(player, "Maze Escape Portal")
    start_from_title(player)
    choose_difficulty(player, "Easy")
    finish_tutorial(player)
    return player


def wait_for_new_run(player):
    """After a restart: the cover comes down over the old run and lifts off a new one."""
    player.wait_until(lambda: player.objects(component="Dudu.BlackFader"), "the cover", 10)
    player.wait_until(lambda: not player.objects(component="Dudu.BlackFader") and standing(player),
                      "the new run", 60)


def wait_for_results(player):
    player.wait_until(lambda: player.sees("Replay"), "the results", 90)


def replay(player, difficulty):
    """From the results to the next run at `difficulty`."""
    player.tap("Replay")
    choose_difficulty(player, difficulty)
    wait_for_run(player)


def level_scene(player):
    return player.get(GAME, "levelData")["sceneName"]

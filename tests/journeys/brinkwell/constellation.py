"""Steps through the star-gazing game: its menus, panning the sky, and drawing its figures.

The drawing replays each figure's recorded strokes from the table that the skies are generated
from: a press on a star, a short slow pull toward the next one so that the game knows a line is
meant, then the finger runs from star to star through the stroke and lets go."""

import math
import runpy
from pathlib import Path

from lumtree import minigames
from lumtree.view import overlap

GAME = "Brinkwell.ConstellationNavigation.ConstellationNavigationGameManager"
CONTROLLER = "Brinkwell.ConstellationNavigation.ConstellationNavigationConstellationController"
MAP_ENTRY = "Brinkwell.ConstellationNavigation.ConstellationNavigationStarMapConstellation"
STEP = 1 / 60
SKIES = runpy.run_path(str(Path(__file__).resolve().parents[3] / "tools/generators/brinkwell_skies.py"))
FIGURES = SKIES["FIGURES"]


def session(player):
    return player.get(GAME, "sessionData")


def required(player):
    """The ids of the figures that the attempt asks for, and which are found."""
    return [(entry["id"], entry["isComplete"]) for entry in session(player)["constellations"]]


def start_from_title(player):
    player.wait_for_text("Join the stars into pictures!", timeout=30)
    player.tap("Play")


def choose(player, difficulty="Easy", level="01"):
    player.tap(difficulty, under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")
    player.tap(level, under="Level Menu")
    player.tap("Play", under="Level Menu")


def wait_for_play(player):
    """Until the clock runs and the camera has come down to its starting zoom."""
    player.wait_until(lambda: session(player)["isStarted"], "the clock to start", 60)
    settle(player)


def settle(player):
    """Until the sky and the camera stand still."""
    def still():
        first = (player.object("Main Camera").position, player.object("Sky View/Content").position)
        player.wait(0.2)
        second = (player.object("Main Camera").position, player.object("Sky View/Content").position)
        return all(abs(a - b) < 0.002 for pair in zip(first, second) for a, b in zip(*pair))
    player.wait_until(still, "the sky to come to rest", 30)


def screen(player):
    """The screen's width and height, and how much larger the HUD is drawn there than on a screen
    of 1280 by 720, which all of it fits."""
    width, height = player.look().size
    return width, height, min(width / 1280, height / 720)


def stars_of(player, fid):
    """The on-screen points of one copy of a figure's stars: the copy nearest the screen's middle."""
    name = FIGURES[fid][0]
    count = len(FIGURES[fid][2])
    width, height, _ = screen(player)
    copies = player.objects(f"Star {name} 0")
    nearest = min(copies, key=lambda s: math.hypot(s.x - width / 2, s.y - height / 2))
    points = []
    for k in range(count):
        star = min(player.objects(f"Star {name} {k}"),
                   key=lambda s: abs(s.position[0] - nearest.position[0]))
        points.append(star)
    return points


def bring_into_view(player, fid, tries=8):
    """Pans the sky by quick drags until the whole figure stands well inside the screen."""
    width, height, scale = screen(player)
    # Clear of the HUD's bars and buttons, which grow with the screen.
    left, top, bottom = 160 * scale, 150 * scale, 190 * scale
    for _ in range(tries):
        stars = stars_of(player, fid)
        xs = [s.x for s in stars]
        ys = [s.y for s in stars]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        inside = all(s.onScreen and left < s.x < width - left and top < s.y < height - bottom
                     for s in stars)
        dx, dy = width / 2 - cx, height / 2 + 20 * scale - cy
        if inside and abs(dx) < 120 * scale and abs(dy) < 90 * scale:
            return stars
        pan(player, dx, dy)
        settle(player)
    player.fail(f"the figure {FIGURES[fid][0]} would not come into view")


def pan(player, dx, dy):
    """A quick drag from an empty patch of sky: the sky follows at about half the finger's pace."""
    width, height, _ = screen(player)
    reach_x, reach_y = width * 0.31, height * 0.28
    start = (width / 2 - max(-reach_x, min(reach_x, dx)) / 2,
             height / 2 - max(-reach_y, min(reach_y, dy)) / 2)
    # Twice the way, at most a screen's worth in one drag.
    far_x, far_y = width * 0.55, height * 0.53
    total = (max(-far_x, min(far_x, 2 * dx)), max(-far_y, min(far_y, 2 * dy)))
    player.press(start)
    player.wait(STEP)
    steps = 12
    for step in range(1, steps + 1):
        player.move((start[0] + total[0] * step / steps, start[1] + total[1] * step / steps))
        player.wait(STEP)
    player.wait(0.1)
    player.release()
    player.wait(0.1)


def wait_until_drawable(player):
    player.wait_until(lambda: player.objects(component=CONTROLLER)
                      and player.get(CONTROLLER, "isInteractionEnabled"), "the sky to take lines", 10)


def stroke(player, points):
    """Draws through `points` (screen places of stars) in one press."""
    (x0, y0), (x1, y1) = points[0], points[1]
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    player.press((x0, y0))
    player.wait(STEP)
    # A short slow pull tells the game that a line is meant, not a pan.
    for pull in (6, 12, 18):
        player.move((x0 + ux * pull, y0 + uy * pull))
        player.wait(STEP)
    player.wait(0.08)
    at = (x0 + ux * 18, y0 + uy * 18)
    for target in points[1:]:
        tx, ty = target
        steps = max(2, int(math.hypot(tx - at[0], ty - at[1]) / 7))
        for step in range(1, steps + 1):
            player.move((at[0] + (tx - at[0]) * step / steps, at[1] + (ty - at[1]) * step / steps))
            player.wait(STEP)
        at = target
        player.wait(STEP * 2)
    player.release()
    player.wait(0.15)


def draw(player, fid, skip_first_line=False):
    """Draws every line of a figure by its recorded strokes; the figure is then found."""
    strokes = FIGURES[fid][4]
    for index, path in enumerate(strokes):
        if index == 0 and skip_first_line:
            path = path[1:]
        if len(path) < 2:
            continue
        wait_until_drawable(player)
        stars = bring_into_view(player, fid)
        stroke(player, [(stars[k].x, stars[k].y) for k in path])


def draw_first_line(player, fid):
    wait_until_drawable(player)
    stars = bring_into_view(player, fid)
    first = FIGURES[fid][4][0]
    stroke(player, [(stars[first[0]].x, stars[first[0]].y), (stars[first[1]].x, stars[first[1]].y)])


def wrong_pair(fid):
    """Two stars of a figure that no line of it joins, with nothing in between."""
    _, _, stars, lines, _ = FIGURES[fid]
    joined = {tuple(sorted(pair)) for pair in lines}
    pairs = []
    for a in range(len(stars)):
        for b in range(a + 1, len(stars)):
            if (a, b) in joined:
                continue
            clear = all(SKIES["segment_distance"](stars[k], stars[a], stars[b]) > 0.6
                        for k in range(len(stars)) if k not in (a, b))
            if clear:
                pairs.append((math.dist(stars[a], stars[b]), a, b))
    return min(pairs)[1:]


def lines_on_screen(player):
    return len(player.objects(component="Brinkwell.ConstellationNavigation.ConstellationNavigationConnection"))


def draw_wrong_line_and_tap_it_away(player, fid):
    a, b = wrong_pair(fid)
    wait_until_drawable(player)
    stars = bring_into_view(player, fid)
    before = lines_on_screen(player)
    stroke(player, [(stars[a].x, stars[a].y), (stars[b].x, stars[b].y)])
    player.wait_until(lambda: lines_on_screen(player) == before + 3, "the wrong line in every copy", 5)
    player.tap(((stars[a].x + stars[b].x) / 2, (stars[a].y + stars[b].y) / 2))
    player.wait(0.8)
    assert lines_on_screen(player) == before, "the tap took the line away"


def find_all(player):
    """Draws every figure that the attempt still asks for."""
    for fid, done in required(player):
        if not done:
            draw(player, fid)
            player.wait_until(lambda: dict(required(player))[fid], f"{FIGURES[fid][0]} to be found", 5)


def check_star_map_names_beside_pictures(player):
    """On the open star map, each constellation's name stands beside its picture, on the left or
    on the right as the entries take turns, and not over its stars."""
    __tracebackhide__ = True
    entries = [entry for entry in player.objects(component=MAP_ENTRY)]
    assert entries, "the star map lists the constellations to find"
    for index, entry in enumerate(entries):
        side = "Left" if index % 2 == 0 else "Right"
        picture = player.object(f"{entry.path}/Content").rect
        name = player.object(f"{entry.path}/Label {side}/Text").rect
        assert not overlap(picture, name), f"{entry.path}: its name lies over its picture"
        beside = name[0] + name[2] <= picture[0] if side == "Left" else name[0] >= picture[0] + picture[2]
        assert beside, f"{entry.path}: its name stands {side.lower()} of its picture"


def wait_for_results(player):
    """Reads a story of the result, if one comes, on to the hub's results."""
    def shown():
        if minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning"):
            minigames.read_story(player)
        return player.sees("Replay")
    player.wait_until(shown, "the results", 60)


def finish_tutorial(player):
    """The instructions, then Morvik's lesson on the first figure, which reloads the level."""
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player, until=lambda: player.sees("They make"))
    line = next(text for text in player.texts() if "They make" in text)
    assert "[name]" not in line and "They make ." not in line, f"Morvik names the figure: {line!r}"
    minigames.read_story(player)
    fid = required(player)[0][0]
    settle(player)
    draw_first_line(player, fid)
    player.wait_for_text("Great line!")
    minigames.read_story(player)
    draw(player, fid, skip_first_line=True)
    player.wait_for_text("You found it!")
    minigames.read_story(player)
    player.wait_until(lambda: player.objects(component="Dudu.BlackFader"), "the level to reload", 10)
    wait_for_play(player)

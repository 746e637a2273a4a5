"""Steps through the character builder as a child plays it: the title, the carousel, the look at
the character, and builds that put each part on its outline and turn it straight, read from the
characters' parts lists."""

import math
import runpy
from pathlib import Path

from lumtree import minigames
from lumtree.view import overlap

GAME = "Vornash.How2Make.How2MakeGameManager"
PART = "Vornash.How2Make.Part"
DRAGGING = "Vornash.How2Make.PartDraggableState"
# Degrees a part turns for each degree a second finger circles round the first.
TOUCH_TURN_SPEED = 3
CHARACTER = "Vornash.How2Make.Character"
CARD = "Vornash.How2Make.How2MakeCharacterMenuItem"
START = "Vornash.How2Make.How2MakeCharacterStartButton"
MENUS = "Vornash.How2Make.How2MakeCharacterMenu"
PORTAL = "Character Builder Portal"
MENU = "Environment/Environment/Character Menu"

_LISTS = runpy.run_path(str(Path(__file__).resolve().parents[3] / "tools/generators/character_builder.py"))
# Each character's parts: id -> (place on the character, turn in degrees).
PLACES = {entry[0]: {part[0]: (part[3], part[4]) for part in entry[5]} for entry in _LISTS["CHARACTERS"]}
NAMES = {entry[0]: entry[1] for entry in _LISTS["CHARACTERS"]}
# The save and the session hold a character by its number: the list's order, from 1.
TYPES = {number: entry[0] for number, entry in enumerate(_LISTS["CHARACTERS"], 1)}
TYPES_BY_NAME = {entry[0]: entry[1] for entry in _LISTS["CHARACTERS"]}
# Each part's size on its character, by character and id.
SIZES = {entry[0]: {part[0]: part[2] for part in entry[5]} for entry in _LISTS["CHARACTERS"]}
SLOT = "Vornash.How2Make.PartSlot"
# Screen pixels by which a resting part may seem to pass its pad's edge, for rounding.
SLACK = 1.5


def session(player):
    return player.get(GAME, "sessionData")


def unlocked(player):
    """The names of the characters whose cards show them open."""
    names = []
    for card in player.objects(component=CARD):
        if player.get(CARD, "statusType", of=card.path) in ("AVAILABLE", "COMPLETED", 2, 3):
            names += player.texts(under=card.path + "/Caption")
    return names


def start_from_title(player):
    player.wait_until(lambda: player.can_tap("Start!"), "the start button", 30)
    player.tap("Start!")


def read_any_story(player, seconds=1.5, touch=False):
    """Reads a story that comes within a moment, if one does."""
    player.wait(seconds)
    if minigames.is_story_playing(player):
        minigames.read_story(player, touch=touch)


def screen_width(player):
    return int(player.options["size"].split("x")[0])


def choose(player, name):
    """Taps the character's card to bring it to the middle of the carousel, and builds it."""
    width = screen_width(player)
    cards = []
    for _ in range(12):
        cards = [card for card in player.objects(component=CARD)
                 if name in player.texts(under=card.path + "/Caption")
                 and 60 < card.point[0] < width - 60]
        if cards:
            break
        player.tap("Next", under=MENU)
        player.wait(0.8)
    card = min(cards, key=lambda card: abs(card.point[0] - width / 2))
    player.tap(card.point)
    player.wait_until(lambda: player.get(START, "isAnimatedIn") and player.can_tap("Build!"),
                      "the build button")
    player.tap("Build!")


def look_and_go_on(player, touch=False):
    """Waits for the character to land, reads the story about it and taps on."""
    player.wait_until(lambda: player.objects("Review Character Message"), "the look", 20)
    read_any_story(player, 2.5, touch)
    player.tap("Review Character Message")


def part_of(player, type_name, part_id):
    for part in player.objects(component=PART):
        kind = player.get(PART, "characterType", of=part.path)
        if player.get(PART, "id", of=part.path) == part_id and TYPES.get(kind, kind) == type_name:
            return part
    player.fail(f"no part {part_id} of {type_name} in the machine")


def outline_point(player, type_name, part_id):
    """Where the part's outline is, on screen."""
    character = player.objects(component=CHARACTER)[0]
    (x, y), _ = PLACES[type_name][part_id]
    at = character.position
    return player.project((at[0] + x, at[1] + y, at[2]))


def aim_onto_outline(player, type_name, part_id, part, pointer, finger=None):
    """The part rides above the pointer: brings its middle onto the outline."""
    options = {} if finger is None else {"finger": finger}
    for _ in range(6):
        held = player.object(part.path).point
        aim = outline_point(player, type_name, part_id).point
        pointer = (pointer[0] + aim[0] - held[0], pointer[1] + aim[1] - held[1])
        player.move(pointer, **options)
        player.wait(0.2)


def place(player, type_name, part_id):
    """Drags the part onto its outline, turning it straight on the way with the arrow keys."""
    part = part_of(player, type_name, part_id)
    _, turn = PLACES[type_name][part_id]
    start = part.point
    target = outline_point(player, type_name, part_id).point
    player.press(start)
    steps = 12
    for step in range(1, steps + 1):
        player.wait(0.03)
        player.move((start[0] + (target[0] - start[0]) * step / steps,
                     start[1] + (target[1] - start[1]) * step / steps))
    pointer = target
    for _ in range(120):
        now = player.object(part.path).rotation[2]
        off = ((turn - now + 180) % 360) - 180
        if abs(off) < 1.5:
            break
        player.key("Left" if off > 0 else "Right", hold=min(0.25, max(0.03, abs(off) / 40)))
        player.wait(0.05)
    aim_onto_outline(player, type_name, part_id, part, pointer)
    player.release()
    player.wait(0.3)


def place_by_touch(player, type_name, part_id):
    """On a touch screen: one finger holds the part while a second, set down beside it, circles
    round the first to turn it straight; the second lifts, and the first drags the part onto its
    outline."""
    part = part_of(player, type_name, part_id)
    _, turn = PLACES[type_name][part_id]
    start = part.point
    player.press(start, finger=0)
    player.wait(0.2)
    radius, around = 120, 0.0
    twist = lambda: (start[0] + radius * math.cos(math.radians(around)),
                     start[1] + radius * math.sin(math.radians(around)))
    player.press(twist(), finger=1)
    player.wait(0.1)
    for _ in range(60):
        aimed = player.get(DRAGGING, "targetAngle", of=part.path)
        off = ((turn - aimed + 180) % 360) - 180
        if abs(off) < 0.5:
            break
        # The part turns by the twist's angle times the game's touch speed.
        around += max(-8.0, min(8.0, off / TOUCH_TURN_SPEED))
        player.move(twist(), finger=1)
        player.wait(0.05)
    player.release(finger=1)
    player.wait_until(lambda: abs(((turn - player.object(part.path).rotation[2] + 180) % 360) - 180)
                      < 1.5, "the part to turn straight", 5)
    target = outline_point(player, type_name, part_id).point
    steps = 12
    for step in range(1, steps + 1):
        player.wait(0.03)
        player.move((start[0] + (target[0] - start[0]) * step / steps,
                     start[1] + (target[1] - start[1]) * step / steps), finger=0)
    aim_onto_outline(player, type_name, part_id, part, target, finger=0)
    player.release(finger=0)
    player.wait(0.3)


def wait_for_making(player, touch=False):
    """Until the parts have come into their slots and wait to be picked up."""
    player.wait_until(lambda: player.get(GAME, "isPlayingLevel"), "the making", 20)
    read_any_story(player, 1.5, touch)
    player.wait(0.8)


def check_tray(player):
    """Every part resting in a slot lies inside its slot's pad on the screen, its border and turn
    included, so that none spills over the pad's edge or into the next slot."""
    slots = {slot.path: slot for slot in player.objects(component=SLOT)}
    pad = _LISTS["PAD"]
    # The machine's size on the world's scale, from two slots of one side a known step apart.
    (_, first), (_, second) = _LISTS["SLOTS"][:2]
    one, two = (player.object(next(path for path in slots if path.endswith(f"/Slot {number}")))
                for number in (1, 2))
    scale = math.dist(one.position, two.position) / abs(first - second)
    checked = 0
    for part in player.objects(component=PART):
        slot = slots.get(part.path.rsplit("/", 1)[0])
        if not slot or player.get(PART, "isDragging", of=part.path):
            continue
        kind = TYPES.get(player.get(PART, "characterType", of=part.path))
        width, height = SIZES[kind][player.get(PART, "id", of=part.path)]
        half = ((width / 2 + _LISTS["BORDER"]) * part.scale[0] * scale,
                (height / 2 + _LISTS["BORDER"]) * part.scale[1] * scale)
        turn = math.radians(part.rotation[2])
        corners = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
                   for x, y in ((-half[0], -half[1]), (half[0], -half[1]),
                                (half[0], half[1]), (-half[0], half[1]))]
        seen = [player.project((part.position[0] + x, part.position[1] + y, part.position[2])).point
                for x, y in corners]
        edges = [player.project((slot.position[0] + x * pad[0] * scale / 2,
                                 slot.position[1] + y * pad[1] * scale / 2, slot.position[2])).point
                 for x, y in ((-1, -1), (1, 1))]
        left, right = sorted(point[0] for point in edges)
        bottom, top = sorted(point[1] for point in edges)
        assert all(left - SLACK <= x <= right + SLACK and bottom - SLACK <= y <= top + SLACK
                   for x, y in seen), f"{part.path} spills out of its slot: {seen} beyond " \
                                      f"{left:.0f}..{right:.0f} x {bottom:.0f}..{top:.0f}"
        checked += 1
    assert checked, "no part rests in the tray"
    # The machine's score computer is put away whole until the check, not left as a speck.
    assert not player.objects("Machine/Score/Computer"), "the score's computer shows over the tray"


def build(player, touch=False, ready=False):
    """Places every part of the level on its outline, by the pointer and keys or by fingers;
    `ready` when the making has been waited for."""
    state = session(player)
    type_name = TYPES[state["characterType"]]
    if not ready:
        wait_for_making(player, touch)
    for part_id in state["partIds"]:
        (place_by_touch if touch else place)(player, type_name, part_id)
        read_any_story(player, 0.8, touch)


def wait_reading(player, condition, what, timeout=60, touch=False):
    """Waits for `condition`, reading the tutorial's stories on the way."""
    for _ in range(int(timeout / 0.5)):
        if condition():
            return
        if minigames.is_story_playing(player):
            minigames.read_story(player, touch=touch)
        player.wait(0.5)
    player.fail(f"waited {timeout} s for {what}")


def watch_the_check(player, touch=False):
    """Taps through the verdicts, the score and the comparison."""
    def verdicts_told():
        check_verdicts_in_view(player)
        return player.objects("Review Result Message") \
            and player.get("Vornash.How2Make.How2MakeReviewResultMessage", "isShown")
    wait_reading(player, verdicts_told, "the verdicts", touch=touch)
    # The score and the character's words under the machine read whole, on every screen that the
    # journeys build on.
    player.wait_until_still("the camera to come to rest over the score")
    player.check_layout()
    # The character's words on the machine stand beside its face, not over it.
    face, words = (player.object(f"Response/{name}").rect for name in ("Portrait", "Words"))
    assert not overlap(face, words), f"the words {words} run over the face {face}"
    read_any_story(player, 0.5, touch)
    player.tap("Review Result Message")
    wait_reading(player, lambda: player.objects("Result Character Message"), "the comparison", 20)
    player.wait(1)
    player.tap("Result Character Message")


def check_verdicts_in_view(player):
    """The row of the parts' verdicts along the machine's top stands whole on the screen, as the
    camera comes close for the check."""
    width, height = player.look().size
    for slot in player.objects("Progress Slot"):
        x, y, w, h = slot.rect
        assert 0 <= x and x + w <= width and 0 <= y and y + h <= height, \
            f"a verdict reaches past the screen's edge at {width}x{height}: {slot.rect}"


def back_to_the_menu(player):
    """From the result up the pipe to the carousel, once it has played its unlocks."""
    player.wait(4)
    player.tap("Characters")
    player.wait_for_text("Who shall we build?", timeout=30)
    wait_reading(player, lambda: player.get(MENUS, "isInteractionEnabled")
                 and not player.get(MENUS, "isSelectionLocked"), "the carousel", 40)
    read_any_story(player, 1)


def level_order():
    """The characters in the order of their levels, each opened by one before it."""
    return [TYPES_BY_NAME[level[1]] for level in _LISTS["LEVELS"]]


def build_badly(player):
    """Drops every part well below its outline, still on the character."""
    state = session(player)
    type_name = TYPES[state["characterType"]]
    player.wait_until(lambda: player.get(GAME, "isPlayingLevel"), "the making", 20)
    read_any_story(player, 1.5)
    player.wait(0.8)
    for part_id in state["partIds"]:
        part = part_of(player, type_name, part_id)
        target = outline_point(player, type_name, part_id).point
        player.drag(part.point, (target[0] + 60, target[1] - 110), seconds=0.4, rest=0.2)
        read_any_story(player, 1.2)


def quit_by_options(player):
    """Leaves from the options menu, past the brand's book advert, back to the island."""
    player.tap("Hud/Top/Options")
    player.tap("Quit", under="Options Menu")
    player.tap("Yes")
    minigames.wait_until_back(player)

"""Plays the hidden-object game by the pointer: drags the picture until a thing is in sight, opens
the doors and leaves, taps every listed object and then the dragon's eye."""

from lumtree import minigames
from lumtree.view import overlap

GAME = "Camouflage.CamouflageGameManager"
OBJECT = "Camouflage.HiddenObjectSceneObject"
COVER = "Camouflage.HiddenObjectSceneInteractable"
HIDDEN_DRAGON = "Camouflage.HiddenDragonObject"
EYE = "Camouflage.DragonEyeInteractable"
VIEW = "Camouflage.SceneScrollableView"
FREEZE = "Camouflage.CamouflageInputFreezeOverlay"
HINT = "Camouflage.CamouflageHintButton"
# The search's phases, as the session reports them.
OBJECTS, DRAGON = 1, 2

# Of the screen, what the HUD leaves clear: a thing is tapped only in there.
CLEAR = (0.05, 0.95, 0.15, 0.85)
# The longest drag, in pixels, and the least: a shorter one would be taken for a tap.
REACH = 300
LEAST_DRAG = 90


def session(player):
    return player.get(GAME, "sessionData")


def level(player):
    return player.get(GAME, "levelData")


def is_searching(player):
    state = session(player)
    return state["isActive"] and player.get(VIEW, "isInteractionEnabled")


def screen_size(player):
    """The window's size as it is now, which a journey may have changed since the start."""
    width, height = player.look().size
    return int(width), int(height)


def _in_clear(player, point):
    width, height = screen_size(player)
    left, right, bottom, top = CLEAR
    return left * width < point[0] < right * width and bottom * height < point[1] < top * height


def come_closer(player, middle):
    """The wheel, or on a touch screen two fingers spreading apart."""
    if player.options["platform"] == "desktop":
        player.wheel(middle, 2)
    else:
        x, y = middle
        player.press((x - 40, y), finger=0)
        player.press((x + 40, y), finger=1)
        for step in range(1, 9):
            player.wait(1 / 30)
            player.move((x - 40 - step * 20, y), finger=0)
            player.move((x + 40 + step * 20, y), finger=1)
        player.release(finger=1)
        player.release(finger=0)
    player.wait(1)


# Enough drags to cross the widest picture corner to corner at the closest zoom.
MOST_DRAGS = 60


def come_closest(player):
    """The wheel, notch by notch, until the view is as close as it goes."""
    width, height = screen_size(player)
    while player.get(VIEW, "targetZoom") < player.get(VIEW, "maxZoom"):
        player.wheel((width / 2, height / 2), 4)
    player.wait(1.5)


def bring_into_view(player, path, until=None):
    """Drags the picture toward the object until it is in the clear middle of the screen, coming
    closer when the picture goes no further; its point. It stops, with none, as soon as `until`
    says so: a drag can begin on what it looks for, such as the dragon's eye, which a press
    finds."""
    last = None
    for _ in range(MOST_DRAGS):
        if until and until():
            return None
        thing = player.objects(path)
        if not thing:
            return None
        thing = thing[0]
        if thing.onScreen and not thing.behind and _in_clear(player, thing.point):
            return thing.point
        width, height = screen_size(player)
        middle = (width / 2, height / 2)
        if last and abs(last[0] - thing.point[0]) + abs(last[1] - thing.point[1]) < 10:
            assert player.get(VIEW, "targetZoom") < player.get(VIEW, "maxZoom"), \
                f"{path} stays out of the clear middle, at the closest zoom and the drag's end"
            come_closer(player, middle)
        last = thing.point
        dx, dy = middle[0] - thing.point[0], middle[1] - thing.point[1]
        length = max(abs(dx), abs(dy))
        if length > REACH:
            dx, dy = dx * REACH / length, dy * REACH / length
        if max(abs(dx), abs(dy)) < LEAST_DRAG:
            scale = LEAST_DRAG / max(abs(dx), abs(dy), 1)
            dx, dy = dx * scale, dy * scale
        player.drag(middle, (middle[0] + dx, middle[1] + dy), seconds=0.4)
        player.wait(0.6)
    return None


def check_picture_fills_screen(player):
    """The picture reaches past both sides of the screen and its top, and down to the HUD's
    bottom strip, so that no band of the empty sky behind it shows, even straight after the
    window changed size while a story or the pause menu holds the search still."""
    width, height = screen_size(player)
    extents = player.get(VIEW, "scrollExtents")
    x, y, z = player.object(player.object(component=VIEW).path + "/Content").position
    left, right = (player.project((x + side * extents["x"], y, z)).x for side in (-1, 1))
    bottom, top = (player.project((x, y + side * extents["y"], z)).y for side in (-1, 1))
    strip = player.get(VIEW, "sreenOffset")["y"]
    at = f"{width}x{height}"
    assert left <= 0.5 and right >= width - 0.5, f"the picture spans {left:.0f} to {right:.0f} px at {at}"
    assert bottom <= strip + 0.5 and top >= height - 0.5, \
        f"the picture spans {bottom:.0f} to {top:.0f} px up at {at}"


def drag_to_end(player, dx, dy):
    """Drags the picture by (dx, dy) pixels again and again, until it goes no further."""
    width, height = screen_size(player)
    middle = (width / 2, height / 2)
    last = None
    for _ in range(8):
        player.drag(middle, (middle[0] + dx, middle[1] + dy), seconds=0.3)
        player.wait(0.5)
        at = player.get(VIEW, "targetPosition")
        if last is not None and abs(at["x"] - last["x"]) + abs(at["y"] - last["y"]) < 0.01:
            break
        last = at
    player.wait(0.5)


def check_clear_of_top_hud(player):
    """At the farthest zoom, with the picture dragged to its top, every thing to find and the
    middle of every door or leaves lie below the HUD's top row (the counter, the clock, the hint and the pause
    button), so that none can stand under it wherever the picture is dragged sideways."""
    width, height = screen_size(player)
    middle = (width / 2, height / 2)
    player.wheel(middle, -60)
    player.wait(1.5)
    assert player.get(VIEW, "targetZoom") == player.get(VIEW, "minZoom")
    drag_to_end(player, 0, -REACH)
    row = [player.object(part).rect for part in
           ("Hud/Top/Remaining Items", "Hud/Top/Clock", "Hud/Top/Hint", "Hud/Options")]
    below = min(rect[1] for rect in row)
    # The whole of a thing to find, and the middle of a door or leaves, where a child taps it.
    for component, reach in ((OBJECT, 0.5), (COVER, 0)):
        for thing in player.objects(component=component):
            size = player.get("SpriteRenderer", "size", of=thing.path)
            x, y, z = thing.position
            top = player.project((x, y + size["y"] * reach, z)).y
            assert top < below, (f"{thing.name} reaches {top - below:.0f} px up into the HUD's top "
                                 f"row at {width}x{height}")


def closed_covers(player):
    return [cover.path for cover in player.objects(component=COVER)
            if not player.get(COVER, "hasBeenOpened", of=cover.path)]


def objects_left(player):
    return [thing.path for thing in player.objects(component=OBJECT)
            if player.get(OBJECT, "isInteractionEnabled", of=thing.path)
            and not player.get(OBJECT, "isAnimatingOut", of=thing.path)]


def tap_object(player, path):
    point = bring_into_view(player, path)
    assert point, f"{path} came into sight"
    player.tap(point)
    player.wait(0.2)


def find_everything(player):
    """Opens every cover and taps every object still to find, then waits for the dragon hunt."""
    for _ in range(80):
        if session(player)["searchState"] != OBJECTS:
            break
        if minigames.is_story_playing(player):
            minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
            continue
        if not is_searching(player) or player.objects(component=FREEZE):
            player.wait(0.3)
            continue
        covers = closed_covers(player)
        left = objects_left(player)
        if covers:
            tap_object(player, covers[0])
            player.wait(0.8)
        elif left:
            tap_object(player, left[0])
        else:
            player.wait(0.3)
    player.wait_until(lambda: session(player)["searchState"] != OBJECTS, "every object found")


def read_stories(player):
    while minigames.is_story_playing(player):
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))


def check_dragon_clear(player, message):
    """The dragon of a message about the dragon, and the patch that it stands on, stand clear of
    its words."""
    patch, words = (player.object(f"{message}/Container/{part}").rect for part in ("Patch", "Words"))
    assert not overlap(patch, words), f"the dragon of {message!r} lies over its words"


def find_dragon(player):
    """Waits for the eye to open, brings it into sight and taps it; ends once Vessa has said so."""
    player.wait_until(lambda: read_stories(player) or session(player)["searchState"] == DRAGON,
                      "the dragon hunt", 40)
    for _ in range(40):
        if session(player)["searchState"] != DRAGON:
            # The call to find the dragon goes as it is found, however soon, and stays away
            # through the story of its finding.
            player.wait_until(lambda: not player.objects("Find The Dragon"),
                              "\"Now find the dragon!\" to give way", 0.3)
            # The word that the dragon is found comes once the story of its finding is read.
            player.wait_until(lambda: read_stories(player)
                              or player.objects("Dragon Found/Container/Dragon"),
                              "the word that the dragon is found", 20)
            check_dragon_clear(player, "Dragon Found")
            assert not player.objects("Find The Dragon"), "\"Now find the dragon!\" came back"
            return
        eye = player.get(HIDDEN_DRAGON, "currentEye")
        path = eye if isinstance(eye, str) else (eye or {}).get("path")
        if not path or not player.get(VIEW, "isInteractionEnabled"):
            player.wait(0.3)
            continue
        point = bring_into_view(player, path,
                                until=lambda: session(player)["searchState"] != DRAGON)
        if point and player.get(EYE, "isOpen", of=path):
            player.tap(point)
        player.wait(0.5)
    assert session(player)["searchState"] != DRAGON, "the dragon was found"


MOUSE_ZOOM = "Use the mouse scroll wheel to zoom in and out of the scene"
TOUCH_ZOOM = "Pinch the screen to zoom in and out of the scene"


def through_lesson(player, zoom=MOUSE_ZOOM, story=None):
    """The lesson, and Vessa's tutorial: she slides to a thing and points; finding it plays on.
    `story()` looks at the screen while her first words stand over the picture."""
    player.wait_for_text("How to play")
    player.tap("Next Page")
    player.wait_for_text(zoom)
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    if story:
        player.wait_until(lambda: minigames.story_talks(player), "Vessa's first words")
        story()
    minigames.read_story(player)
    arrow = player.object(component="Dudu.TutorialArrow")
    marked = min(objects_left(player),
                 key=lambda path: abs(player.object(path).position[0] - arrow.position[0])
                 + abs(player.object(path).position[1] - arrow.position[1]))
    tap_object(player, marked)
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))

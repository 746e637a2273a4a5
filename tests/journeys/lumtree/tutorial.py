"""The guided first visit of Welcome Isle, as a new player plays it."""

from . import island, minigames
from .view import overlap

ISLAND = "TUTO_island"
GUIDE = "World.DedodiviVidavu_TutorialManager"
# The finger at the Go! of each island that the tour may lead to, and where it stands: the
# festival's, beside its Go!, for a player who came to join it.
TRAVEL_FINGERS = {"Main": ("Travel Arrow", "under"), "Festival": ("Event Travel Arrow", "beside")}


def step(player):
    return player.get(GUIDE, "m_ActiveTutorialStepIndex")


def wait_for_step(player, index, timeout=20):
    player.wait_until(lambda: player.objects(component=GUIDE) and step(player) == index,
                      f"the tour's step {index}", timeout)


def arrive(player):
    player.wait_for_scene(ISLAND)
    player.wait_until(lambda: player.objects(component=GUIDE)
                      and not player.objects(component="Ui.LoadingScreen"), "Welcome Isle", 40)


def meet_pip(player, judge=False):
    """From the arrival to the end of the talk with Pip; with `judge`, no pointer of the tour
    stands in the view of the talk, as the one that led to Pip would, before Pip's face, and the
    talk is laid out whole at every size under the trophy that meeting him earns."""
    for _ in range(20):
        if step(player) == 1:
            break
        try:
            island.walk_to(player, "Pointer", near=0.5, taps=1)
        except Exception:
            if step(player) != 1:
                raise
    wait_for_step(player, 1)
    if judge:
        check_talk_icon_over_pip(player)
    island.use(player, "Pip")
    wait_for_step(player, 2)
    if judge:
        player.wait_for("What can I do here?")
        shown = [thing.path for thing in player.objects(component="World.DedodiviVidavu_Pointer")
                 if thing.onScreen]
        if shown:
            player.fail(f"these pointers stand in the view of the talk with Pip: {shown}")
        # The trophy for meeting him comes with the talk, and its banner keeps clear of his talk
        # icon over his head, as of his words.
        player.wait_for_text("Nice to Meet You")
        player.check_layout_at_every_size()
    player.tap("What can I do here?")
    player.tap("Let's go!")
    wait_for_step(player, 3)


# Metres from Pip's feet to the top of his head, and at most from there to his talk icon.
PIP_HEIGHT = 1.55
TALK_ICON_RISE = 0.5


def check_talk_icon_over_pip(player):
    """Pip's talk icon floats just over his head, rather than high in the air over the short
    penguin."""
    feet = player.object("Pip").position[1]
    icon = player.object("Pip/Talk").position[1]
    assert feet + PIP_HEIGHT < icon <= feet + PIP_HEIGHT + TALK_ICON_RISE, \
        f"Pip's talk icon stands {icon - feet:.2f} m over his feet, and he is {PIP_HEIGHT} m tall"


def emote(player):
    island.wait_until_free(player)
    x, y, z = island.position(player)
    player.tap_world((x, y + 0.8, z))
    player.tap("Wave")
    wait_for_step(player, 4)


# The tour's two gates, one of which "Time to play!" asks the child to choose by its name.
GATES = ("Dragon Gate", "Workshop Gate")
# How opaque a name must be drawn to be read.
SHOWN = 0.95


def gates_are_named(player, size):
    """Fails unless the name on each of the tour's gates is read whole, in sight of the child who
    has just been asked to choose one: not faded away at the screen's edge or under a button, not
    covered in part."""
    __tracebackhide__ = True
    readable = {text.path: text for text in player.look().readable}
    unread = [gate for gate in GATES
              if not (name := readable.get(player.object(f"{gate}/Name").path))
              or name.alpha < SHOWN or name.partlyCovered or name.offScreen]
    if unread:
        player.fail(f"the names of these gates are not read at {size}: {unread}")


def play_at_gate(player, gate, play):
    """Through a gate into its game, where `play` plays it as the tour means it, and back on the
    island."""
    island.use(player, gate)
    player.tap("Yes")
    player.wait_until(lambda: player.scene != ISLAND
                      and not player.objects(component="Ui.LoadingScreen"), "the game")
    play(player)
    player.wait_for_scene(ISLAND, timeout=60)
    arrive(player)


def race_the_demo(player):
    """The dragon race's one-lap demonstration: the start boost, the race with its story, and the
    message that leads back."""
    player.tap("How to play", timeout=60)
    player.wait_for_text("Get ready!")
    # The demonstration leads straight back: it has no pause button.
    assert not player.objects("Hud/Panels/Options"), "the demonstration shows a pause button"
    if player.options["platform"] == "android":
        player.tap("Get ready!")
    else:
        player.key("Space")
    for _ in range(400):
        if player.can_tap("Demo Complete/Next"):
            break
        if minigames.story_talks(player):
            player.tap("story/Canvas/Background")
        player.wait(0.3)
    player.tap("Demo Complete/Next")


def collect_level_up(player):
    player.wait_until(lambda: step(player) in (5, 6), "the level-up")
    if step(player) == 5:
        player.tap("Collect")
    wait_for_step(player, 6)


def shop(player, judge=False):
    """Opens the Shop by its arrow, buys the first thing and wears it; with `judge`, the Shop is
    laid out whole at every size while the tour talks over it."""
    if judge:
        player.wait_for("Shop Tutorial")
        player.check_layout_at_every_size(also=lambda size: popup_is_clear(player, size))
    player.tap("Shop Tutorial")
    wait_for_step(player, 7)
    player.tap(player.objects(component="Avatar.Play_Store_Item")[0].point)
    wait_for_step(player, 8)
    if judge:
        player.check_layout_at_every_size()
    player.tap("Buy")
    wait_for_step(player, 9)
    player.tap("Yes")
    wait_for_step(player, 10)
    if judge:
        player.check_layout_at_every_size(settle=0.5)
    player.tap("Store (OPEN)/Safe Area/Back")
    wait_for_step(player, 11)
    if judge:
        player.wait_until(lambda: player.can_tap("Map Tutorial"), "the Shop to close")
        player.check_layout_at_every_size(also=lambda size: (_finger_is_clear(player, size),
                                                             popup_is_clear(player, size)))


def popup_is_clear(player, size):
    """Fails when the tour's words stand over a button of the HUD, greyed or not, where a child
    would not see all of it."""
    __tracebackhide__ = True
    popup = player.object("Tour Popup")
    over = [thing.path for thing in player.look().targets
            if thing.path.startswith("HUD (OPEN)/") and overlap(thing.rect, popup.rect)]
    if over:
        player.fail(f"the tour's words stand over these at {size}: {over}")


def _finger_is_clear(player, size):
    """Fails when a text or a control of the screen stands over the finger that points at the Map
    next, where a child would not see it."""
    __tracebackhide__ = True
    finger = player.object("Map Arrow")
    look = player.look()
    over = [thing.path for thing in [*look.texts, *look.targets]
            if not thing.path.startswith(finger.path.rsplit("/", 1)[0])
            and overlap(thing.rect, finger.rect)]
    if over:
        player.fail(f"these stand over the finger that points at the Map at {size}: {over}")


def travel(player, island_name="Main", judge=False):
    """With `judge`, the world map is laid out whole at every size while the finger points at
    the island's Go!, which stands all on the screen."""
    player.tap("Map Tutorial")
    player.wait_until(lambda: step(player) in (12, 13), "the world map")
    player.tap(f"Picture/{island_name}")
    wait_for_step(player, 14)
    if judge:
        player.check_layout_at_every_size(
            settle=0.5, whole=(f"{island_name}/Travel",),
            also=lambda size: _finger_points_at_go(player, island_name, size))
    player.tap("Go!")


def _finger_points_at_go(player, island_name, size):
    """Fails unless the finger on the world map stands just under the island's Go!, at its middle
    from side to side, or just right of it, at its middle from top to bottom, where a child would
    look for what it points at."""
    __tracebackhide__ = True
    finger, side = TRAVEL_FINGERS[island_name]
    fx, fy, fw, fh = player.object(f"{island_name}/{finger}").rect
    gx, gy, gw, gh = player.control(f"{island_name}/Travel").rect
    if side == "under":
        at_go = abs(fx + fw / 2 - (gx + gw / 2)) <= gw / 6 and gy - 40 <= fy + fh <= gy
    else:
        at_go = abs(fy + fh / 2 - (gy + gh / 2)) <= gh / 4 and gx + gw <= fx <= gx + gw + 40
    if not at_go:
        player.fail(f"the finger at {fx, fy, fw, fh} points away from Go! at {gx, gy, gw, gh} "
                    f"at {size}")


def close_farewell(player, required=True):
    """The main island says that the tour is over, once, unless another popup came first."""
    if required:
        player.wait_for_text("Tour complete!", timeout=30)
    elif not player.sees("Tour complete!"):
        return
    player.tap("Let's Play!")
    player.wait_for_no_text("Tour complete!")


def pass_through(player, island_name="Main", judge=False):
    """From the arrival on Welcome Isle to the start of the flight to the island that the tour
    leads to; with `judge`, the world map's finger is judged at every size."""
    meet_pip(player)
    emote(player)
    play_at_gate(player, "Dragon Gate", race_the_demo)
    collect_level_up(player)
    shop(player)
    travel(player, island_name, judge)

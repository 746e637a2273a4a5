"""Seats, portals, rides, the castle, the hunt, videos, signs, alerts and the stage."""

import math
from pathlib import Path

import pytest
import yaml

from lumtree import island, start, tutorial
from lumtree.newsfeed import open_filters
from lumtree.shopping import Customer
from lumtree.view import Thing, overlap

SNOWFLAKES = [(-14, 0, -15), (-21, 0, -1), (-12, 0, 20), (20.5, 0, 10), (23, 0, -2)]
SITTING = 1


def is_sitting(player):
    return island.own(player, "playerState") == SITTING


def test_a_second_member_sees_a_portal_a_seat_and_the_catapult_used(stage):
    fox = island.member(stage, "bluefox1")
    owl = island.member(stage, "redowl2")

    def wait_until_both_see_fox_at(place):
        owl.wait_until(lambda: math.dist(island.position(owl, "bluefox1"), place) < 1
                       and math.dist(island.position(fox), place) < 1, f"the fox at {place}")

    island.use(fox, "South Portal")
    wait_until_both_see_fox_at((-6.5, 0, 14.6))
    # Back by the shore, the child stands before the South Portal, whose face, and not its bare
    # back, is turned to the camera there, as a child looking for it sees it.
    island.use(fox, "North Portal")
    wait_until_both_see_fox_at((10.5, 0, -23.8))
    south = fox.object("South Portal")
    assert portal_turned_away(fox, south) is None, "the South Portal shows the camera its back"

    island.use(fox, "West Bench")
    fox.wait_until(lambda: is_sitting(fox))
    wait_until_both_see_fox_at(fox.object("West Bench").position)

    island.walk_to(fox, (-1, 0, 0))
    island.use(fox, "Catapult")
    fox.tap("Yes")
    owl.wait_until(lambda: island.position(owl, "bluefox1")[1] > 6, "the flight")
    assert fox.objects("Catapult Driver/Seat/Ribbon"), "a ribbon follows the flyer"
    fox.wait_until(lambda: fox.objects("Catapult Driver")
                   and not fox.objects("Catapult Driver/Seat/Ribbon"), "the ribbon to fade")
    island.wait_until_free(fox)
    assert math.dist(island.position(fox), fox.object("Catapult").position) == pytest.approx(13, abs=0.5)
    island.walk_to(fox, (-10, 0, 12))


# Half the width and half the height of the box of a portal's name, in metres.
PORTAL_NAME = (1.45, 0.28)
# Metres: from nearer than this a child taps a prop that is in sight, as `island.use` does.
TAPPING_DISTANCE = 12
# How opaque a name must be drawn to be read, and how faint to have faded away.
SHOWN, GONE = 0.95, 0.05


def name_alpha(player, portal):
    """How opaque the portal's name is drawn; 0 once it has faded away."""
    path = player.object(f"{portal}/Name").path
    return max((text.alpha for text in player.look().texts if text.path == path), default=0)


def name_is_shown(player, portal):
    """Whether the name is shown, once any fade in or out has come to rest."""
    __tracebackhide__ = True
    player.wait_until(lambda: not GONE < name_alpha(player, portal) < SHOWN,
                      "the name's fade to end", 2)
    return name_alpha(player, portal) >= SHOWN


def name_points(player, portal):
    """Where the middle and the corners of the box of a portal's name stand on the screen, whether
    or not the name is shown."""
    name = player.object(f"{portal}/Name")
    turn = math.radians(name.rotation[1])
    x, y, z = name.position
    points = []
    for across, up in ((0, 0), (-1, -1), (-1, 1), (1, -1), (1, 1)):
        along = across * PORTAL_NAME[0]
        points.append(player.project((x + along * math.cos(turn), y + up * PORTAL_NAME[1],
                                      z - along * math.sin(turn))))
    return points


def what_hides_name(player, portal, props=True, on_screen=False):
    """What hides a corner or the middle of a portal's name from the player, while the portal is
    in sight and its name is shown, from however far off: the interface, with `props` a prop in
    front when the portal is near enough to tap, or, `on_screen`, the screen's edge. A name that
    the interface would cover fades away, and then nothing hides it."""
    here, there = island.position(player), player.object(portal)
    if not there.onScreen or not name_is_shown(player, portal):
        return set()
    near = props and math.dist(here[::2], there.position[::2]) < TAPPING_DISTANCE
    own = there.path
    hiders = set()
    for seen in name_points(player, portal):
        if not seen.onScreen:
            hiders |= {"the screen's edge"} if on_screen else set()
        elif seen.behind:
            hiders.add(seen.behind)
        elif near and hidden_by_another(seen, own):
            hiders.add(seen.hiddenBy)
    return {f"{hider} over {portal}'s name" for hider in hiders}


def is_in_world(text):
    """Whether a text stands in the world, as the names of props and players do, and not on a
    screen, whose canvases are named for it."""
    return "(OPEN)" not in text.path and not text.path.startswith("Join Notices")


def what_hides_names(player, walked_to):
    """What hides the names of the portals and other props in sight and the icons over them: the
    interface over any of them, and a prop also over the name of the portal walked to."""
    portals = {thing.name for thing in player.objects(component="Minigames.MinigamePortal")}
    hiders = set().union(*(what_hides_name(player, portal, props=portal == walked_to)
                           for portal in portals))
    look = player.look()
    # An icon that has popped out is there with no size, and one that has faded is not there.
    shown = [(t.name, t.rect) for t in look.targets
             if t.path.startswith("Hovering Icons") and t.rect[2] > 0]
    shown += [(t.text, t.rect) for t in look.texts if is_in_world(t) and t.alpha >= SHOWN]
    # The HUD's buttons, and their labels, some of which stand out of them.
    pieces = [t for t in [*look.targets, *look.texts] if t.path.startswith("HUD")]
    return hiders | {f"{piece.path} over {name}" for name, rect in shown for piece in pieces
                     if overlap(rect, piece.rect)}


@pytest.mark.parametrize("portal", ["Clue Hunt Portal", "Grimbo's Catch Portal",
                                    "Stallmere Frenzy Portal"])
@pytest.mark.parametrize("size", [(1024, 768), (1280, 720), (2560, 1080)])
def test_a_child_who_walks_up_to_a_portal_sees_its_whole_name(stage, portal, size):
    guest = island.guest(stage, size=size)
    hiders = set()
    island.use(guest, portal, look=lambda: hiders.update(what_hides_names(guest, portal)))
    guest.tap("No")
    guest.wait_until(lambda: not guest.objects("Dialog (OPEN)"), "the question to close")
    assert name_is_shown(guest, portal), "the name of the portal walked up to is shown"
    hiders |= what_hides_name(guest, portal, on_screen=True)
    assert not hiders, f"names or icons are hidden: {sorted(hiders)}"


# The islands with portals to games, whose names a child arriving there may see at a distance.
PORTAL_ISLANDS = ["MAIN_island", "BRKW_island", "PLST_island", "SKRL_island", "TLMR_island",
                  "VRNA_island", "ZQVU_island"]


def unread_names(player):
    """The portals whose whole name is on the screen, yet is not read: faded away, as under a
    button of the HUD, or covered in part by what is drawn in front of it."""
    portals = [thing.name for thing in player.objects(component="Minigames.MinigamePortal")]
    in_sight = [portal for portal in portals
                if all(point.onScreen for point in name_points(player, portal))]
    faded = [portal for portal in in_sight if not name_is_shown(player, portal)]
    read = {text.path for text in player.look().readable
            if not text.partlyCovered and not text.veiled}
    return faded + [portal for portal in in_sight if portal not in faded
                    and player.object(f"{portal}/Name").path not in read]


def names_cut_by_the_edge(player, size):
    """The portals whose name shows with a part of it past the screen's edge, where a child would
    read the rest as the whole name: what the screen shows of it reaches to the edge."""
    width, height = (int(side) for side in size.split("x"))
    paths = {player.object(f"{thing.name}/Name").path: thing.name
             for thing in player.objects(component="Minigames.MinigamePortal")}
    return [paths[text.path] for text in player.look().texts
            if text.path in paths and text.alpha > GONE
            and (text.rect[0] <= 0.5 or text.rect[0] + text.rect[2] >= width - 0.5
                 or text.rect[1] <= 0.5 or text.rect[1] + text.rect[3] >= height - 0.5)]


def plates_cut_by_the_edge(player, size):
    """The portals whose name, slid or risen off its board, stands on a plate of its own that
    reaches past the screen's edge: a child sees the name's frame broken there."""
    width, height = (int(side) for side in size.split("x"))
    cut = []
    for portal in player.objects(component="Minigames.MinigamePortal"):
        plates = player.objects(f"{portal.path}/Name/Plate")
        if not plates or name_alpha(player, portal.name) <= GONE:
            continue
        plate = plates[0]
        turn = math.radians(plate.rotation[1])
        x, y, z = plate.position
        half, tall = plate.scale[0] / 2, plate.scale[1] / 2
        corners = [player.project((x + across * half * math.cos(turn), y + up * tall,
                                   z - across * half * math.sin(turn)))
                   for across in (-1, 1) for up in (-1, 1)]
        if any(not -0.5 <= corner.x <= width + 0.5 or not -0.5 <= corner.y <= height + 0.5
               for corner in corners):
            cut.append(portal.name)
    return cut


def nameless_portals(player):
    """The portals whose game's picture has its middle in sight, yet whose name is not shown, as
    at the end of a row that the screen's edge cuts: a child sees a way into a game without
    being told which."""
    return [portal.name for portal in player.objects(component="Minigames.MinigamePortal")
            if (middle := board_points(player, portal, PORTAL_RING, PORTAL_PICTURE)[0]).onScreen
            and not middle.behind and not hidden_by_another(middle, portal.path)
            and not name_is_shown(player, portal.name)]


def picture_in_sight(player, portal):
    """Whether the portal's game's picture stands on the screen from side to side, its middle
    clear of the interface and the props."""
    middle, left, right, *_ = board_points(player, portal, PORTAL_RING, PORTAL_PICTURE)
    return all(point.onScreen for point in (middle, left, right)) and not middle.behind \
        and not hidden_by_another(middle, portal.path)


def nameless_in_sight(player):
    """The portals whose game's picture is in sight, yet whose name is not shown: at the end of a
    row, beside the screen's edge and the buttons there, a child who sees the whole way into a
    game is told which."""
    return [portal.name for portal in player.objects(component="Minigames.MinigamePortal")
            if picture_in_sight(player, portal) and not name_is_shown(player, portal.name)]


def fading_in_sight(player, faded, where):
    """A watch for a walk, glance by glance, that keeps in `faded`, by portal and `where`, how
    faint the name of each portal went that faded while its game's picture stayed in sight from one
    glance to the next: as the camera follows a child, a name that runs out of room on its board,
    under a button or beside the screen's edge, slides, rises or stands on its plate there, and
    does not go half away and come back."""
    shown = {}

    def watch():
        before = dict(shown)
        shown.clear()
        for portal in player.objects(component="Minigames.MinigamePortal"):
            if picture_in_sight(player, portal):
                shown[portal.name] = alpha = name_alpha(player, portal.name)
                if portal.name in before and alpha < min(SHOWN, before[portal.name]):
                    key = f"{portal.name} {where}"
                    faded[key] = min(alpha, faded.get(key, 1))

    return watch


# A portal's frame is this wide, and its name's board nearly as wide: two portals nearer than
# this, side by side, stand one in the other, and their names run together into one.
PORTAL_WIDTH = 3.8


def portals_in_each_other(player):
    portals = player.objects(component="Minigames.MinigamePortal")
    return [f"{one.name} and {other.name} on {player.scene}"
            for index, one in enumerate(portals) for other in portals[index + 1:]
            if math.dist(one.position[::2], other.position[::2]) < PORTAL_WIDTH]


# Metres from a portal's foot to the middle of its ring, where its game's picture turns, and from
# there to the picture's sides.
PORTAL_RING, PORTAL_PICTURE = 1.85, 0.7


def board_points(player, thing, height, half, tall=None, lean=0, corners=False):
    """Where the middle of a board that stands `height` above a prop's foot, facing as the prop
    does, and the middles of its four sides, `half` from it, or `tall` above and below it, stand on
    the screen; a board that leans back has its lower edge `lean` nearer the front than its middle,
    and its upper edge as far behind. With `corners`, its four corners too."""
    x, y, z = thing.position
    turn = math.radians(thing.rotation[1])
    tall = half if tall is None else tall
    sides = [(0, 0), (-half, 0), (half, 0), (0, tall), (0, -tall)]
    if corners:
        sides += [(side * half, up * tall) for side in (-1, 1) for up in (-1, 1)]
    points = []
    for side, up in sides:
        # The prop's front faces its -z; `back` is how far behind the middle a point stands.
        back = lean * up / tall if tall else 0
        points.append(player.project((x + side * math.cos(turn) + back * math.sin(turn),
                                      y + height + up,
                                      z - side * math.sin(turn) + back * math.cos(turn))))
    return points


def is_part_of(path, owner):
    return path == owner or path.startswith(f"{owner}/")


def hidden_by_another(point, owner):
    """Whether something drawn in front of a point of a prop, and not the prop's own, hides it:
    what is drawn, not the shape that takes taps round a prop, which may reach far beyond it. A
    butterfly or a bee that circles its spot of the scenery passes before it only for a moment."""
    return bool(point.hiddenBy) and not is_part_of(point.hiddenBy, owner) \
        and not point.hiddenBy.endswith("/Flutter/Circle/Flier")


def hiders_of(thing, points):
    """What hides the points of a prop's board that stand on the screen: another prop drawn in front
    of one, or the icon that floats over another prop, not the prop's own."""
    hiders = set()
    for point in points:
        if not point.onScreen:
            continue
        if point.behind:
            if point.behind.startswith("Hovering Icons") and \
                    point.behind != f"Hovering Icons (OPEN)/{thing.name} Icon":
                hiders.add(point.behind)
        elif hidden_by_another(point, thing.path):
            hiders.add(point.hiddenBy)
    return hiders


def portals_behind_props(player):
    """The portals whose game's picture is in sight, yet in part behind another prop, as a shop or a
    sign, or under the icon that floats over another, as a roaming character's: a child sees the
    prop there and not the way into the game, and a tap there uses the prop. The picture's middle
    and the middles of its four sides are looked at."""
    behind = []
    for portal in player.objects(component="Minigames.MinigamePortal"):
        props = hiders_of(portal, board_points(player, portal, PORTAL_RING, PORTAL_PICTURE))
        behind.extend(f"{portal.name} behind {prop} on {player.scene}" for prop in sorted(props))
    return behind


# Metres from a plaque's foot to the middle of its board, and from there to the board's sides.
PLAQUE_BOARD, PLAQUE_SIDE = 1.4, 0.6


def portals_in_front(player, points, owner):
    """The portals drawn in front of any of these points of a prop, in sight, by their paths."""
    portals = [portal.path for portal in player.objects(component="Minigames.MinigamePortal")]
    return {portal for point in points
            if point.onScreen and not point.behind and hidden_by_another(point, owner)
            for portal in portals if is_part_of(point.hiddenBy, portal)}


# Points of a plaque's board that show beside the portal a child stands before, back from its
# game, past which the board counts as peeking out round that portal: one is but a glimpse
# between the portal's ring and its name.
PEEKING = 2


def plaques_behind_portals(player, passed=None):
    """The plaques whose board is in sight, yet in part behind a portal, which a child arriving
    takes for all there is to see there; behind the portal of the name `passed`, before which a
    child back from its game stands, a board hidden whole is no more missed than one behind a
    wall, but one whose corners or sides peek out round it is."""
    passed = next((portal.path for portal in player.objects(component="Minigames.MinigamePortal")
                   if portal.name == passed), None)
    behind = []
    for plaque in player.objects(component="Hub.InfoStand"):
        points = board_points(player, plaque, PLAQUE_BOARD, PLAQUE_SIDE, corners=bool(passed))
        hiders = portals_in_front(player, points, plaque.path)
        seen = sum(1 for point in points if point.onScreen and not point.behind
                   and point.hiddenBy and is_part_of(point.hiddenBy, plaque.path))
        if passed in hiders and seen < PEEKING:
            hiders.discard(passed)
        behind.extend(f"{plaque.name} behind {portal} on {player.scene}" for portal in sorted(hiders))
    return behind


def guide_boards_behind_props(player):
    """The guide boards whose board is in sight, yet in part behind another prop, as a character
    who waits beside it, or under the icon that floats over another, as that character's talk icon
    over a corner of the board: a newcomer looks there first for what there is to do."""
    behind = []
    for board in player.objects("Guide Board"):
        points = board_points(player, board, PLAQUE_BOARD, PLAQUE_SIDE, corners=True)
        hiders = hiders_of(board, points)
        behind.extend(f"{board.name} behind {prop} on {player.scene}" for prop in sorted(hiders))
    return behind


# Metres from a story stand's foot to the middle of its open book, from there to the book's sides,
# and, as it lies tilted back, up to its far edge and forward to its near one.
STORY_BOOK, STORY_SIDE, STORY_TALL, STORY_LEAN = 1.15, 0.7, 0.3, 0.36


# Metres from a store stall's foot to the things on its counter, from its middle to the outer ones
# and forward to where they stand, and up to the middle of the shop bag's sign over it and out to
# the sign's rim; and up to the coin on its front, out to the coin's rim and forward to it.
STALL_COUNTER, STALL_WARES, STALL_FRONT, STALL_SIGN, STALL_SIGN_SIDE = 1.5, 0.95, 0.35, 3.5, 0.6
STALL_COIN, STALL_COIN_RIM, STALL_COIN_FRONT = 0.52, 0.27, 0.82
# Metres from the stall's foot up to the top of its counter, out to the counter's ends and forward
# to its front edge.
STALL_TOP, STALL_END, STALL_EDGE = 1.06, 1.45, 0.9


def stall_front(stall, forward=STALL_FRONT):
    """The stall as if it stood `forward` before its foot, where its wares do, facing as it does."""
    turn = math.radians(stall.rotation[1])
    x, y, z = stall.position
    return Thing(**{**vars(stall), "position": (x - forward * math.sin(turn), y,
                                                z - forward * math.cos(turn))})


def boards_under_the_hud(player, coins=False):
    """The plaques' boards, the story stands' books and the store stalls' wares and signs in sight
    that a button of the HUD lies over in part, as the corner of a book peeking out over a button or
    a stall's wares under a button: a child reads none of it there, and a tap there is the
    button's; with `coins`, the coins on the stalls' fronts too."""
    boards = [(plaque, PLAQUE_BOARD, PLAQUE_SIDE, None, 0, True)
              for plaque in player.objects(component="Hub.InfoStand")]
    boards += [(stand, STORY_BOOK, STORY_SIDE, STORY_TALL, STORY_LEAN, True)
               for stand in player.objects(component="World.OpenURL")]
    for stall in player.objects(component="Avatar.StoreFront"):
        boards += [(stall_front(stall), STALL_COUNTER, STALL_WARES, 0, 0, True),
                   (stall, STALL_SIGN, STALL_SIGN_SIDE, None, 0, True)]
        if coins:
            boards.append((stall_front(stall, STALL_COIN_FRONT), STALL_COIN, STALL_COIN_RIM, None,
                           0, False))
    under = []
    # A coin is round: its rim, not the corners of the square it is drawn in.
    for thing, height, half, tall, lean, corners in boards:
        seen = board_points(player, thing, height, half, tall, lean, corners)
        buttons = {point.behind for point in seen
                   if point.onScreen and (point.behind or "").startswith("HUD")}
        under.extend(f"{thing.name} under {button} on {player.scene}" for button in sorted(buttons))
    return under


def stall_points(player, stall, counter=False):
    """Where a store stall's wares on its counter and the rim of its coin are drawn; with
    `counter`, the front edge of the counter out to its ends too."""
    edge = board_points(player, stall_front(stall, STALL_EDGE), STALL_TOP, STALL_END, 0)[:3]
    return (board_points(player, stall_front(stall), STALL_COUNTER, STALL_WARES, 0, 0, True) +
            (edge if counter else []) +
            board_points(player, stall_front(stall, STALL_COIN_FRONT), STALL_COIN, STALL_COIN_RIM))


def stalls_under_icons(player):
    """The store stalls whose wares or coin in sight lie in part under the icon that floats over
    another prop, as a character's talk icon standing on the stall's counter."""
    under = []
    for stall in player.objects(component="Avatar.StoreFront"):
        seen = stall_points(player, stall)
        icons = {point.behind for point in seen
                 if point.onScreen and (point.behind or "").startswith("Hovering Icons")}
        under.extend(f"{stall.name} under {icon} on {player.scene}" for icon in sorted(icons))
    return under


# Pixels by which an icon slid up to the screen's edge may reach past it, as it is measured.
EDGE_SLACK = 1


def icons_cut_by_the_edge(player):
    """The icons over props, a portal's or a character's, that the screen's edge cuts while they
    take taps: a child sees half a button. One on its way out past the edge with its prop takes no
    taps as it fades."""
    look = player.look()
    width, height = look.size
    cut = []
    for icon in look.targets:
        x, y, w, h = icon.rect
        if icon.path.startswith("Hovering Icons (OPEN)/") and w and icon.hittable and (
                x < -EDGE_SLACK or y < -EDGE_SLACK or x + w > width + EDGE_SLACK or
                y + h > height + EDGE_SLACK):
            cut.append(f"{icon.path.split('/')[-1]}, cut by the screen's edge, on {player.scene}")
    return cut


def talk_icons_covered(player):
    """The talk icons of the people a child can talk to, near enough to show, that are hidden in
    whole or in part: faded away under the interface while their foot is in sight, under a button
    of the HUD, or covered in part by what is drawn in front of them. A child sees someone to talk
    to and half a button to do it with, or none."""
    look = player.look()
    hud = [t for t in [*look.targets, *look.texts] if t.path.startswith("HUD")]
    covered = []
    for talker in player.objects(component="World.NPCDialogue"):
        talks = player.objects(f"{talker.path}/Talk")
        if not talks or not player.get("World.HoveringIcon", "InRange", of=talks[0].path):
            continue
        # An icon that has faded away under the interface is not there, and one that has not
        # yet popped in is there with no size.
        icon = next((t for t in look.targets
                     if t.path == f"Hovering Icons (OPEN)/{talker.name} Icon"), None)
        if not icon:
            if player.project(talks[0].position).onScreen:
                covered.append(f"{talker.name}'s talk icon, faded away under the interface")
            continue
        if not icon.rect[2]:
            continue
        covered.extend(f"{talker.name}'s talk icon under {piece.path}" for piece in hud
                       if overlap(icon.rect, piece.rect))
        if icon.partlyCovered:
            covered.append(f"{talker.name}'s talk icon under {icon.partlyCovered}")
    return [f"{fault} on {player.scene}" for fault in covered]


def stalls_behind_props(player):
    """The store stalls whose wares, counter or coin in sight stand in part behind a portal or
    another prop, as a stall at the screen's edge with its counter behind a portal's ring, or a
    podium or a bookcase before its lower front: a child sees a half shop. The child's own figure
    before it is no prop."""
    own = island.own_name(player)
    behind = []
    for stall in player.objects(component="Avatar.StoreFront"):
        points = stall_points(player, stall, counter=True)
        hiders = {point.hiddenBy for point in points
                  if point.onScreen and not point.behind and hidden_by_another(point, stall.path)
                  and not is_part_of(point.hiddenBy, own)}
        behind.extend(f"{stall.name} behind {prop} on {player.scene}" for prop in sorted(hiders))
    return behind


# Metres from a book podium's foot to the middle of the book on its top, from there to the book's
# sides, and, as it lies tilted back, up to its far edge and forward to its near one.
PODIUM_BOOK, PODIUM_SIDE, PODIUM_TALL, PODIUM_LEAN = 1.45, 0.75, 0.41, 0.29


def podium_book(player, podium):
    """Where the middle of a book podium's book, the middles of its sides and its corners stand."""
    return board_points(player, podium, PODIUM_BOOK, PODIUM_SIDE, PODIUM_TALL, PODIUM_LEAN,
                        corners=True)


def podium_behind_props(player, podium):
    """What stands in front of a part of the book in sight on a book podium, as a store stall or a
    portal between it and the camera: a child sees no shelf there to open. The child's own figure
    before it is no prop."""
    own = island.own_name(player)
    hiders = {point.hiddenBy for point in podium_book(player, podium)
              if point.onScreen and not point.behind and hidden_by_another(point, podium.path)
              and not is_part_of(point.hiddenBy, own)}
    return [f"{podium.name} behind {prop} on {player.scene}" for prop in sorted(hiders)]


def podiums_behind_props(player):
    """The book podiums of the island with a prop in front of a part of the book in sight."""
    return [behind for podium in player.objects(component="Hub.BookPodiumV2")
            for behind in podium_behind_props(player, podium)]


def stalls_and_podiums_cut_by_the_edge(player):
    """The store stalls and the book podiums whose middle is in sight, yet whose wares, counter or
    coin, or book, stand in part past the screen's edge, as a stall at the left edge of a wide
    screen with half its counter gone, and the stalls whose shop-bag sign has its middle in sight
    and its rim in part past the edge: a child sees a half shop, or a podium without the half of
    its book. One with no more than an end in sight is passed by at the edge."""
    props = []
    for stall in player.objects(component="Avatar.StoreFront"):
        props += [(stall, "wares", stall_points(player, stall, counter=True)),
                  (stall, "sign", board_points(player, stall, STALL_SIGN, STALL_SIGN_SIDE))]
    props += [(podium, "book", podium_book(player, podium))
              for podium in player.objects(component="Hub.BookPodiumV2")]
    return [f"{thing.name}'s {part}, cut by the screen's edge, on {player.scene}"
            for thing, part, points in props
            if points[0].onScreen and not all(point.onScreen for point in points)]


# How much of a stall's wares or its sign, or of a podium's book, may stand past the screen's edge
# before a child sees it broken, as half a shop; a stall whose corner alone is cut is passed by.
MOST_PAST_THE_EDGE = 0.25
# How much of one may peek in at the screen's edge, its middle and the rest past it, and be passed by
# as the end of something beyond; more, and a child sees half a shop there, whether or not its
# middle is in sight.
MOST_AT_THE_EDGE = 0.25


def part_in_sight(one, other, size, steps=40):
    """How much of the line between two points on the screen stands within it; none of one with an
    end behind the camera, which has no place on the screen."""
    if one.x is None or other.x is None:
        return 0
    width, height = (int(side) for side in size.split("x"))
    inside = 0
    for step in range(steps + 1):
        x = one.x + (other.x - one.x) * step / steps
        y = one.y + (other.y - one.y) * step / steps
        inside += 0 <= x <= width and 0 <= y <= height
    return inside / (steps + 1)


def half_gone_at_the_edge(player, size):
    """The store stalls whose wares or sign, and the book podiums whose book, stand with more than
    a quarter of them past the screen's edge, from side to side, and more than a quarter in sight,
    or the middle: a child sees a shop or a book cut in half there, wherever the child stands."""
    faces = []
    for stall in player.objects(component="Avatar.StoreFront"):
        faces += [(stall, board_points(player, stall_front(stall), STALL_COUNTER, STALL_WARES, 0)),
                  (stall, board_points(player, stall, STALL_SIGN, STALL_SIGN_SIDE))]
    faces += [(podium, board_points(player, podium, PODIUM_BOOK, PODIUM_SIDE, PODIUM_TALL))
              for podium in player.objects(component="Hub.BookPodiumV2")]
    cut = set()
    for thing, (middle, left, right, *_) in faces:
        share = part_in_sight(left, right, size)
        if share < 1 - MOST_PAST_THE_EDGE and (middle.onScreen or share > MOST_AT_THE_EDGE):
            cut.add(thing.name)
    return [f"{name}, half gone at the screen's edge, on {player.scene}" for name in sorted(cut)]


# The ends of the ring on which children arrive, as the camera looks: from the left and the right
# end the view reaches furthest to that side, from the far end it shows the portals nearest, and
# from the near end it is the widest and brings what stands by the arrival down to the buttons;
# from the points between them, the rows of portals stand at the screen's edges at a slant.
DIAGONAL = math.sqrt(0.5)
RING_ENDS = {"left end": (-1, 0), "right end": (1, 0), "far end": (0, 1), "near end": (0, -1),
             "far left": (-DIAGONAL, DIAGONAL), "far right": (DIAGONAL, DIAGONAL),
             "near left": (-DIAGONAL, -DIAGONAL), "near right": (DIAGONAL, -DIAGONAL)}



def ring_end(player, end):
    """The spot at that end of the ring, on its outer edge."""
    x, y, z = player.object("Spawn Beacon").position
    outer = player.get("World.SpawnBeacon", "m_OuterSpawnRadius", of="Spawn Beacon")
    across, along = RING_ENDS[end]
    return (x + across * outer, y, z + along * outer)


def what_is_missed(player, size, unread, hidden, back_from=None):
    """Adds to `unread` the names in sight that are not read, cut by the screen's edge, on a plate
    that the edge cuts or missing from a portal in sight, and to `hidden` the portals, plaques,
    books, guide boards and stalls' wares, signs and coins not seen whole, the talk icons hidden in
    whole or in part, the icons and teleporters cut by the screen's edge, the teleporters under the
    HUD, the podiums' books with a prop in front of them, the props in front of the player, and on
    some islands, arriving or back before some portals, the portals cut by the screen's edge, at
    the screen's size; `back_from` is the portal before which the player
    stands, back from its game, whose icon must stand clear of the HUD, as must every ring and name
    in sight."""
    unread.extend(f"{portal} on {player.scene} at {size}" for portal in unread_names(player))
    unread.extend(f"{portal}, cut by the screen's edge, on {player.scene} at {size}"
                  for portal in names_cut_by_the_edge(player, size))
    unread.extend(f"{portal}, its name's plate cut by the screen's edge, on {player.scene} at "
                  f"{size}" for portal in plates_cut_by_the_edge(player, size))
    unread.extend(f"{portal}, without its name, on {player.scene} at {size}"
                  for portal in nameless_portals(player))
    hidden.extend(f"{portal} at {size}" for portal in portals_behind_props(player))
    hidden.extend(f"{plaque} at {size}" for plaque in plaques_behind_portals(player, back_from))
    hidden.extend(f"{board} at {size}" for board in boards_under_the_hud(player, coins=True))
    hidden.extend(f"{board} at {size}" for board in guide_boards_behind_props(player))
    hidden.extend(f"{stall} at {size}" for stall in stalls_under_icons(player))
    hidden.extend(f"{icon} at {size}" for icon in talk_icons_covered(player))
    hidden.extend(f"{icon} at {size}" for icon in icons_cut_by_the_edge(player))
    hidden.extend(f"{stall} at {size}" for stall in stalls_behind_props(player))
    hidden.extend(f"{podium} at {size}" for podium in podiums_behind_props(player))
    hidden.extend(f"{prop} at {size}" for prop in what_hides_the_player(player))
    hidden.extend(f"{prop} at {size}" for prop in half_gone_at_the_edge(player, size))
    hidden.extend(f"{teleporter} at {size}" for teleporter in teleporters_cut_or_covered(player))
    if player.scene in WHOLE_OR_NOT_AT_ALL and (not back_from or back_from in SEEN_WHOLE_FROM):
        hidden.extend(f"{portal} at {size}" for portal in portals_cut_by_the_edge(player))
    # Back from a game every child stands on one spot and sees one view, which shows a stall or a
    # podium whole or not at all; from anywhere on the ring one whose end or corner alone stands
    # past the screen's edge is passed by.
    if back_from:
        hidden.extend(f"{portal} at {size}" for portal in portals_under_the_hud(player))
        hidden.extend(f"{icon} at {size}" for icon in own_icon_missed(player, back_from))
        hidden.extend(f"{prop} at {size}" for prop in own_portal_behind_props(player, back_from))
        hidden.extend(f"{prop} at {size}" for prop in stalls_and_podiums_cut_by_the_edge(player))


# Metres from the middle of a portal's ring out to its rim, stones and all.
PORTAL_RIM = 1.75
# The islands on which a child arriving, anywhere on the ring, sees each portal whole or not at
# all: none stands half past the screen's edge, as a sliver of its ring with its board blank or a
# board whose star the edge cuts.
WHOLE_OR_NOT_AT_ALL = {"SKRL_island"}
# The portals of those islands before which a child back from its game sees every other portal
# whole or not at all, as one arriving does.
SEEN_WHOLE_FROM = {"Dart Targets Portal", "Dragon Race Portal", "Camouflage Portal",
                   "Marrask's Quest Portal", "Finding Fruit Portal"}
# Metres from a portal's foot out to the rim of the step under it, across and back: a sliver of
# the step alone, as beside a prop that hides the rest, shows a portal cut by the edge.
PORTAL_STEP = (2.15, 1.72)
# Points round a portal, across, up and back from its foot as it faces: round its ring and the step
# under it, and the corners of its name's board and its stars' tips.
PORTAL_OUTLINE = [(PORTAL_RIM * math.cos(turn), PORTAL_RING + PORTAL_RIM * math.sin(turn), 0)
                  for turn in (math.pi * eighth / 4 for eighth in range(8))] + \
    [(PORTAL_STEP[0] * math.cos(turn), 0.1, PORTAL_STEP[1] * math.sin(turn))
     for turn in (math.pi * eighth / 4 for eighth in range(8))] + \
    [(side * 1.7, up, -0.24) for side in (-1, 1) for up in (3.27, 4.17)] + \
    [(side * across, up, -0.42) for side in (-1, 1) for across, up in ((2.02, 4.12), (1.68, 4.46))]


def portals_cut_by_the_edge(player):
    """The portals of which a part stands in sight and a part past the screen's edge."""
    cut = []
    for portal in player.objects(component="Minigames.MinigamePortal"):
        x, y, z = portal.position
        turn = math.radians(portal.rotation[1])
        seen = [player.project((x + across * math.cos(turn) + back * math.sin(turn), y + up,
                                z - across * math.sin(turn) + back * math.cos(turn))).onScreen
                for across, up, back in PORTAL_OUTLINE]
        if any(seen) and not all(seen):
            cut.append(f"{portal.name}, cut by the screen's edge, on {player.scene}")
    return cut


# Metres from a portal's foot up to the middle of its name's board, before its middle to the
# board's face, and from the board's middle out to its ends and up and down to its edges: the
# board holds the name's box where the name stands at home and reaches 0.57 m beyond it at either
# end and 0.36 m above it.
PORTAL_BOARD, PORTAL_BOARD_FRONT = 3.9, 0.43
PORTAL_BOARD_END, PORTAL_BOARD_EDGE = PORTAL_NAME[0] + 0.57, PORTAL_NAME[1] + 0.18


def ring_points(player, thing, height, rim):
    """Where the middle of a ring that stands `height` above a prop's foot, facing as the prop does,
    and eight points round its rim, `rim` from the middle, stand on the screen."""
    x, y, z = thing.position
    turn = math.radians(thing.rotation[1])
    round_it = [(0, 0)] + [(rim * math.cos(angle), rim * math.sin(angle))
                           for angle in (math.pi * eighth / 4 for eighth in range(8))]
    return [player.project((x + side * math.cos(turn), y + height + up, z - side * math.sin(turn)))
            for side, up in round_it]


def portals_under_the_hud(player):
    """The portals in sight whose ring or name a button of the HUD lies over in part, as a ring in
    the foreground under the Emotes and Chat buttons or a name's board under the portrait: a child
    back from a game sees a way into another half under the buttons, and a tap there is the
    button's. The ring's middle and eight points round its rim are looked at, the middle, the
    sides and the corners of the name's board, which stays where it is when the name slides along
    it or rises off it to stand clear of a button, where some of the ring is in sight, and the
    corners and the middle of the name's box where it stands then, as on a plate of its own,
    whether the name shows or has faded."""
    under = []
    for portal in player.objects(component="Minigames.MinigamePortal"):
        ring = ring_points(player, portal, PORTAL_RING, PORTAL_RIM)
        # Only the board of a portal in sight: the tip of a star beyond a ring out of sight
        # shows no way in.
        board = board_points(player, stall_front(portal, PORTAL_BOARD_FRONT), PORTAL_BOARD,
                             PORTAL_BOARD_END, PORTAL_BOARD_EDGE, corners=True) \
            if any(point.onScreen for point in ring) else []
        for part, points in (("ring", ring), ("name's board", board),
                             ("name", name_points(player, portal.name))):
            buttons = {point.behind for point in points
                       if point.onScreen and (point.behind or "").startswith("HUD")}
            under.extend(f"{portal.name}'s {part} under {button} on {player.scene}"
                         for button in sorted(buttons))
    return under


def own_icon_missed(player, portal):
    """What keeps the icon floating over the portal before which the child stands from being
    tapped: faded away, as under the HUD's top row that it would reach into, or a button of the
    HUD over a part of it."""
    look = player.look()
    # An icon that has popped out is there with no size, and one that has faded is not there.
    icon = next((t for t in look.targets if t.path.startswith("Hovering Icons")
                 and t.name == f"{portal} Icon" and t.rect[2] > 0), None)
    if not icon:
        return [f"{portal}'s icon, faded away, on {player.scene}"]
    pieces = [t for t in [*look.targets, *look.texts] if t.path.startswith("HUD")]
    return [f"{portal}'s icon under {piece.path} on {player.scene}" for piece in pieces
            if overlap(icon.rect, piece.rect)]


# Metres from a portal's middle out to the stones at the foot of its ring, up to their middle and
# forward to their fronts.
PORTAL_STONES, PORTAL_STONE_HEIGHT, PORTAL_STONE_FRONT = 1.25, 0.55, 0.4


def own_portal_behind_props(player, name):
    """The props drawn in front of the stones at the foot of the portal before which the child
    stands, back from its game, as a crystal before one of them: the child sees its way back in
    half hidden. The child's own figure before them is no prop."""
    portal = next(portal for portal in player.objects(component="Minigames.MinigamePortal")
                  if portal.name == name)
    own = island.own_name(player)
    stones = board_points(player, stall_front(portal, PORTAL_STONE_FRONT), PORTAL_STONE_HEIGHT,
                          PORTAL_STONES)[1:3]
    hiders = {point.hiddenBy for point in stones
              if point.onScreen and not point.behind and hidden_by_another(point, portal.path)
              and not is_part_of(point.hiddenBy, own)}
    return [f"{name}'s foot behind {prop} on {player.scene}" for prop in sorted(hiders)]


# Metres above a player's feet at which the legs, the body and the head stand.
PLAYER_HEIGHTS = (0.4, 0.9, 1.4)


def what_hides_the_player(player):
    """The props drawn in front of the child's own figure, as a tree between it and the camera:
    a child who cannot see where it stands does not know where it has come back to."""
    x, y, z = island.position(player)
    own = island.own_name(player)
    hiders = {seen.hiddenBy for seen in (player.project((x, y + up, z)) for up in PLAYER_HEIGHTS)
              if seen.onScreen and not seen.behind and hidden_by_another(seen, own)}
    return [f"the player behind {prop} on {player.scene}" for prop in sorted(hiders)]


# Metres from a teleporter's foot up to the middle of its ring, and from there out to the ring.
TELEPORTER_RING, TELEPORTER_RIM = 1.55, 1.5


def teleporters_cut_or_covered(player):
    """The teleporters, the rings that take a child to another spot of the island, of which a part
    is seen while another stands past the screen's edge, or a button of the HUD lies over a part in
    sight: a child sees half a way to somewhere, and a tap there is the button's. Only what no prop
    hides counts as seen, as of a ring far off behind the portals."""
    missed = []
    for teleporter in player.objects(component="World.Portal"):
        ring = ring_points(player, teleporter, TELEPORTER_RING, TELEPORTER_RIM)
        seen = [point for point in ring
                if point.onScreen and not hidden_by_another(point, teleporter.path)]
        if seen and not all(point.onScreen for point in ring):
            missed.append(f"{teleporter.name}, cut by the screen's edge, on {player.scene}")
        buttons = {point.behind for point in seen if (point.behind or "").startswith("HUD")}
        missed.extend(f"{teleporter.name} under {button} on {player.scene}"
                      for button in sorted(buttons))
    return missed


def what_is_missed_here(player, back_from=None, also=None):
    """What the player misses where it stands, at every size of the screen, and with it the
    portals that stand one in the other; `back_from`, the portal before which the player stands
    back from its game; `also(size)`, a journey's own look at each size."""
    unread, hidden = [], portals_in_each_other(player)

    def look(size):
        what_is_missed(player, size, unread, hidden, back_from)
        if also:
            also(size)

    # Long enough for a name under the interface to fade away.
    player.check_layout_at_every_size(settle=0.5, also=look)
    return unread, hidden


def each_portal_island(player, scenes=PORTAL_ISLANDS):
    """Brings the player onto each island with portals in turn, just arrived, ready to walk."""
    for scene in scenes:
        if player.scene != scene:
            player.restart(scene=scene)
            island.wait_until_free(player)
        yield scene


def what_an_arrival_misses(player, end=None):
    """What a child arriving on each island with portals does not see as it should; with `end`, at
    that end of the ring rather than where the child arrived."""
    unread, hidden = [], []
    for _ in each_portal_island(player):
        if end:
            island.walk_to(player, ring_end(player, end), near=0.15)
            player.wait(1.5)  # for the camera to come to rest
        missed = what_is_missed_here(player)
        unread += missed[0]
        hidden += missed[1]
    return unread, hidden


@pytest.mark.parametrize("is_member", [False, True], ids=["guest", "member"])
def test_a_child_arriving_on_an_island_reads_every_portal_name_in_sight(stage, is_member):
    """Each name wholly in sight is read, none shows cut by the screen's edge nor is missing from a
    portal in sight, no portal stands behind another prop, nor a plaque behind a portal, no board
    under a button of the HUD, and no two portals stand one in the other."""
    player = island.member(stage) if is_member else island.guest(stage)
    unread, hidden = what_an_arrival_misses(player)
    assert not unread and not hidden, \
        f"where a child arrives, these names are not read: {unread}; these are not seen whole: " \
        f"{hidden}"


@pytest.mark.parametrize("end", RING_ENDS)
def test_a_child_arriving_at_an_end_of_the_ring_sees_as_much(stage, end):
    """A child may arrive anywhere on the ring, and from its ends a portal's board may stand half
    past the screen's edge, a prop beside the portals in front of one or of the child, or a prop
    by the arrival under a button."""
    unread, hidden = what_an_arrival_misses(island.guest(stage), end)
    assert not unread and not hidden, \
        f"from the ring's {end}, these names are not read: {unread}; these are not seen whole: " \
        f"{hidden}"


# Metres along the row of portals, to the camera's left or its right, at which a child who walks
# off from where it arrived stops on its way, and how near it gets to each stop where a prop stands
# there: as the camera follows it, the names at the screen's edges slide along their boards, rise
# over them and stand on their plates, or beside a roaming character's icon there, as Memory Cards'
# on the castle island at 1280 x 720 from 4.5 m.
WALK_STOPS, NEAR_A_STOP = (3, 4.5, 6, 9), 1.5
WALK_SIZES = [(1024, 768), (1280, 720), (2560, 1080)]
WALKS = [(-1, PORTAL_ISLANDS, "left"),
         (1, [scene for scene in PORTAL_ISLANDS if scene != "SKRL_island"], "right"),
         (1, ["SKRL_island"], "right on the dragons' island")]
DRAGON_RACE_UNDER_THE_TOKENS = pytest.mark.xfail(
    strict=True, reason="4.5 m, 6 m and 9 m right of the arrival at 1280 x 720 Dragon Race's name "
    "fades under the tokens panel: Dart Targets' board leaves it no room to slide nor the experience "
    "bar any to rise, some 2 m too little; 9 m right Dart Targets' name fades under it as well")


@pytest.mark.parametrize("side, scenes, size", [
    pytest.param(side, scenes, size, id=f"{name} at {size[0]}x{size[1]}",
                 marks=DRAGON_RACE_UNDER_THE_TOKENS if scenes == ["SKRL_island"] and side == 1
                 and size == (1280, 720) else ())
    for side, scenes, name in WALKS for size in WALK_SIZES])
def test_a_child_walking_off_along_the_row_sees_no_name_cut_by_the_edge(stage, side, scenes, size):
    """On its first walk from where it arrived, on each size of the screen, at each stop no
    portal's name nor the plate that it stands on shows cut by the screen's edge, and every portal
    whose picture is in sight from side to side shows its name; on the way, as the camera follows,
    no name fades while its portal's picture stays in sight."""
    player = island.guest(stage, size=size)
    shown = f"{size[0]}x{size[1]}"
    cut, faded = [], {}
    for scene in each_portal_island(player, scenes):
        x, y, z = island.position(player)
        turn = math.radians(player.object("Island/Main Camera").rotation[1])
        for metres in WALK_STOPS:
            along = side * metres
            stop = (x + along * math.cos(turn), y, z - along * math.sin(turn))
            watch = fading_in_sight(player, faded, f"on the way to {metres} m along on {scene}")
            # A stop that the child stands within reach of already is come to afresh from where it
            # arrived.
            if math.dist(island.position(player)[::2], stop[::2]) <= NEAR_A_STOP:
                island.walk_to(player, (x, y, z), near=NEAR_A_STOP, watch=watch)
            island.walk_to(player, stop, near=NEAR_A_STOP, watch=watch)
            island.wait_watching(player, 1.5, watch)  # for the camera to come to rest
            here = f"{metres} m along on {scene}"
            player.check_layout()
            cut.extend(f"{portal} {here}" for portal in names_cut_by_the_edge(player, shown))
            cut.extend(f"{portal}'s plate {here}" for portal in plates_cut_by_the_edge(player, shown))
            cut.extend(f"{portal}, without its name, {here}" for portal in nameless_in_sight(player))
    fading = [f"{name}, to {alpha:.2f}" for name, alpha in sorted(faded.items())]
    assert not cut and not fading, f"on a walk along the row at {shown}, these names show cut by " \
        f"the screen's edge or not at all: {cut}; these fade with their portals in sight: {fading}"


GAMES = Path(__file__).parents[3] / "content/minigames/host/minigame_info.asset.yaml"


def return_point(game):
    """Where a child stands on the island once back from the game begun by the Games button."""
    rows = yaml.safe_load(GAMES.read_text())["m_MinigameInfoData"]
    row = next(row for row in rows if row["m_MinigameName"] == game)
    return row["m_MinigameScene"], tuple(row["m_MinigameRespawnPortalPosition"])


# The games whose spots a child comes back to are walked to, island by island: every one of them,
# where Forest Camouflage's spot is Cave Camouflage's.
RETURN_SPOTS = ["Zobo Racers", "Character Builder", "Dart Targets", "Finding Fruit", "Fire Rescue",
                "Constellations", "Maze Escape", "Treasure Hunt", "Traps and Stones", "Grimbo's Catch",
                "Karvex Hunt", "Super Collider", "Babysitter Heroes", "Word Scramble", "Letter Grid",
                "Corvasse Run", "Clue Hunt", "Stallmere Frenzy", "Dragon Race", "Marrask's Quest",
                "Cave Camouflage", "Tagging Buddies", "Escape Ride", "Magic Carpet Ride",
                "Memory Cards"]


# Degrees between a portal's face and the camera's line to it, seen from its own spot, beyond which
# its picture and name narrow toward a sliver, as of a portal seen from its side.
FACING_THE_CAMERA = 45


def portal_turned_away(player, portal):
    """How far, in degrees, the portal's face is turned from the camera's line to it, where that
    is further than a child reads its picture and name by; none where it is not."""
    camera = player.object("Island/Main Camera").position
    turn = math.radians(portal.rotation[1])
    # The portal's front faces its -z.
    front = (-math.sin(turn), -math.cos(turn))
    seen = (camera[0] - portal.position[0], camera[2] - portal.position[2])
    cosine = (front[0] * seen[0] + front[1] * seen[1]) / math.hypot(*seen)
    angle = math.degrees(math.acos(max(-1.0, min(1.0, cosine))))
    return round(angle) if angle > FACING_THE_CAMERA else None


@pytest.mark.parametrize("game", RETURN_SPOTS)
def test_a_child_back_from_a_game_sees_as_much(stage, game):
    """Back in front of a game's portal, where a child can walk, the child sees as much as one
    arriving does, sees itself, and sees the portal's face."""
    scene, back = return_point(game)
    guest = island.guest(stage, scene=scene)
    island.walk_to(guest, back, near=0.15)
    guest.wait(1.5)  # for the camera to come to rest
    # The portal that the child stands before, whose name may not be its game's.
    portal = min(guest.objects(component="Minigames.MinigamePortal"),
                 key=lambda portal: math.dist(portal.position[::2], back[::2]))
    unread, hidden = what_is_missed_here(guest, back_from=portal.name)
    if turned := portal_turned_away(guest, portal):
        hidden.append(f"{portal.name}, turned {turned} degrees from the camera")
    assert not unread and not hidden, \
        f"back from {game}, these names are not read: {unread}; these are not seen whole: {hidden}"


# The people to talk to on the islands with portals, who stand where they are, and the circle on
# which a child waits for Survivor Shore's trivia to begin, by its host.
TALK_SPOTS = [("MAIN_island", "Hoot"), ("MAIN_island", "Scampi"), ("BRKW_island", "Ada Quill"),
              ("SKRL_island", "Ember"), ("TLMR_island", "Maelis"), ("ZQVU_island", "Farmer"),
              ("BRKW_island", "Join Circle")]
HELD_BACK = {
    "Farmer": "beside Farmer Bramble Tagging Buddies' portal shows without its name at "
              "2560 x 1080",
}


@pytest.mark.parametrize("scene, name", [
    pytest.param(scene, name, id=name, marks=pytest.mark.xfail(strict=True, reason=HELD_BACK[name])
                 if name in HELD_BACK else ()) for scene, name in TALK_SPOTS])
def test_a_child_who_has_talked_to_someone_sees_as_much(stage, scene, name):
    """Where a child stands once it has talked to someone on an island, or waits by the trivia's
    host for the game to begin, it sees as much as a child arriving does."""
    guest = island.guest(stage, scene=scene)
    if name == "Join Circle":
        island.walk_to(guest, name, near=0.5)
    else:
        island.use(guest, name)
        guest.wait_until(lambda: not island.is_free(guest), "the talk to begin")
        guest.key("Escape")
        island.wait_until_free(guest)
    guest.wait(1.5)  # for the camera to come to rest
    unread, hidden = what_is_missed_here(guest)
    assert not unread and not hidden, \
        f"beside {name}, these names are not read: {unread}; these are not seen whole: {hidden}"


def teleporter_seen(player, teleporter):
    """Whether any of a teleporter's ring is in sight, with no prop before it."""
    return any(point.onScreen and not hidden_by_another(point, teleporter.path)
               for point in ring_points(player, teleporter, TELEPORTER_RING, TELEPORTER_RIM))


# How far from the middle of a teleporter's ring, in parts of the screen's height, the label that
# names it on the overview may stand and still be read as its.
LABEL_BESIDE = 0.15


def check_label_beside(player, text, points, what, size):
    """Fails unless the overview's label of that text stands beside what it names, of which
    `points` are where its middle and its outline stand on the screen: all of them in sight, its
    middle near the label and none of them under it."""
    __tracebackhide__ = True
    height = int(size.split("x")[1])
    label = player.look().find_text(text)
    assert label, f"the overview has no label for {what} at {size}"
    x, y, width, tall = label.rect
    gaps = [math.hypot(max(x - point.x, 0, point.x - x - width),
                       max(y - point.y, 0, point.y - y - tall)) for point in points]
    assert all(point.onScreen for point in points), f"{what} is out of sight at {size}"
    assert 0 < min(gaps) and gaps[0] < LABEL_BESIDE * height, \
        f"at {size} the label stands {gaps[0]:.0f} px from the middle of {what}, and " \
        f"{min(gaps):.0f} px from the nearest point of it"


def test_the_overview_names_the_teleporter_that_a_child_arriving_does_not_see(stage):
    """The South Portal stands by the shore behind the arrival, out of sight there: the island's
    overview shows it with its label beside its ring, at every size, and none of the ring under it."""
    guest = island.guest(stage)
    south = guest.object("South Portal")
    assert not teleporter_seen(guest, south), "a child arriving sees the South Portal"
    guest.tap("Explore")
    guest.wait(2)  # for the camera to rise to the overview
    guest.check_layout_at_every_size(settle=0.5, also=lambda size: check_label_beside(
        guest, "Magic Portal", ring_points(guest, south, TELEPORTER_RING, TELEPORTER_RIM),
        "the South Portal's ring", size))


def test_the_overview_names_the_book_podium_that_a_child_arriving_does_not_see(stage):
    """On Survivor Shore the book podium stands on the beach beyond Ada, out of sight of the
    arrival: the overview shows it with its label beside its book, at every size."""
    guest = island.guest(stage, scene="BRKW_island")
    podium = guest.object("Book Podium")
    assert not podium_book(guest, podium)[0].onScreen, "a child arriving sees the book podium"
    guest.tap("Explore")
    guest.wait(2)  # for the camera to rise to the overview
    guest.check_layout_at_every_size(settle=0.5, also=lambda size: check_label_beside(
        guest, "Books", podium_book(guest, podium), "the book podium's book", size))


@pytest.mark.parametrize("end", [None, *RING_ENDS])
@pytest.mark.parametrize("scene, name", [("EVENTS_island", "Book Podium"),
                                         ("PLST_island", "Sea Podium")])
def test_a_child_arriving_sees_a_podium_beside_the_way_in_whole(stage, scene, name, end):
    """The festival's podium stands beside the way from the arrival to the seats, and Cheddar
    Cove's second between the portals beyond the first: a child arriving sees its book whole, one
    at an end of the ring sees it whole or passes it by at the screen's edge, no prop stands in
    front of it, and it hides nothing."""
    guest = island.guest(stage, scene=scene)
    podium = guest.object(name)
    if end:
        island.walk_to(guest, ring_end(guest, end), near=0.15)
        guest.wait(1.5)  # for the camera to come to rest
    else:
        cut = []
        guest.check_layout_at_every_size(settle=0.5, also=lambda size: cut.extend(
            [size] if not all(point.onScreen for point in podium_book(guest, podium)) else []))
        assert not cut, f"a child arriving sees the podium's book cut at {cut}"
    unread, hidden = what_is_missed_here(guest)
    assert not unread and not hidden, f"these are not seen whole: {hidden + unread}"


def landmarks_over_each_other(player):
    """The overview's labels that meet another's, as one over the anchor of the next, by their
    words."""
    labels = [thing.rect for thing in player.objects(component="World.TrackSceneObject")
              if thing.path.startswith("Island/Overview/Landmarks/") and thing.rect]
    texts = [text for text in player.look().texts if text.path.startswith("Island/Overview/")]

    def words(rect):
        return next((text.text for text in texts if overlap(text.rect, rect)), rect)

    return [f"{words(one)} and {words(other)}" for index, one in enumerate(labels)
            for other in labels[index + 1:] if overlap(one, other)]


# Pixels between two icons shown over the island from above, below which their rings and shadows
# run together into one button.
ICONS_APART = 4


def icons_over_each_other(player):
    """The icons shown in the overview, as those over a row of portals close together, that meet
    another or stand closer to it than `ICONS_APART`, by their props."""
    half = ICONS_APART / 2
    icons = [(t.name.removesuffix(" Icon"), (t.rect[0] - half, t.rect[1] - half,
                                             t.rect[2] + 2 * half, t.rect[3] + 2 * half))
             for t in player.look().targets
             if t.path.startswith("Hovering Icons (OPEN)/") and t.rect[2] > 0]
    return [f"{one}'s icon and {other}'s" for index, (one, rect) in enumerate(icons)
            for other, other_rect in icons[index + 1:] if overlap(rect, other_rect)]


def portals_without_icons(player):
    """The portals whose whole ring is in sight and whose icon is not shown: faded away, as under a
    landmark's label beside it, so that a child sees a way into a game and nothing to tap."""
    shown = {t.name.removesuffix(" Icon") for t in player.look().targets
             if t.path.startswith("Hovering Icons (OPEN)/") and t.rect[2] > 0}
    return [portal.name for portal in player.objects(component="Minigames.MinigamePortal")
            if portal.name not in shown
            and all(point.onScreen for point in ring_points(player, portal, PORTAL_RING, PORTAL_RIM))]


def test_the_overview_reads_every_portal_name_clear_of_the_landmarks(stage):
    """A child looks for a game it has not found yet from the island's overview, where a landmark's
    label, kept over the top of what it names, may stand over a portal's board beside it or over
    its icon, or over another label, and the icons over a row of portals close together may run
    into one another."""
    guest = island.guest(stage)
    unread, met, iconless = [], [], []
    for scene in PORTAL_ISLANDS:
        guest.restart(scene=scene)
        island.wait_until_free(guest)
        guest.tap("Explore")
        guest.wait(2)  # for the camera to rise to the overview
        def look(size):
            unread.extend(f"{portal} on {guest.scene} at {size}" for portal in unread_names(guest))
            met.extend(f"{labels} on {guest.scene} at {size}"
                       for labels in landmarks_over_each_other(guest) + icons_over_each_other(guest))
            iconless.extend(f"{portal} on {guest.scene} at {size}"
                            for portal in portals_without_icons(guest))

        guest.check_layout_at_every_size(settle=0.5, also=look)
    assert not unread and not met and not iconless, \
        f"in the overview, these names are not read: {unread}; these labels or icons meet: " \
        f"{met}; these portals show no icon: {iconless}"


# Seconds that a child arriving may stand and look round, in which what roams an island, as the
# book box, walks the whole of its round.
LOOKING_ROUND = 16


def test_what_roams_an_island_keeps_out_of_the_portals_a_child_arriving_sees(stage):
    guest = island.guest(stage, size=(1024, 768))
    hidden = []
    for _ in each_portal_island(guest):
        for second in range(LOOKING_ROUND):
            guest.wait(1)
            hidden.extend(f"{portal} {second + 1} s after arriving"
                          for portal in portals_behind_props(guest))
    assert not hidden, f"these portals are not seen whole: {hidden}"


# The gap in the row of portals between the plaza and the slide, which a walk toward the slide
# would otherwise meet a portal's back at.
THROUGH_THE_PORTALS = (4.4, 0, 1)


def test_a_guest_rides_the_slide_for_free(stage):
    guest = island.guest(stage, seed=2)
    island.walk_to(guest, THROUGH_THE_PORTALS)
    island.use(guest, "Slide")
    guest.tap("Super Ride")
    assert not guest.objects("Slide Driver")
    guest.tap("Free Ride")
    guest.wait_until(lambda: island.position(guest)[1] > 3, "the top of the tower")
    guest.tap("Collect")


@pytest.mark.parametrize("store_fails", [False, True])
def test_a_paid_slide_wins_an_item_or_else_the_consolation(stage, gateway, store_fails):
    if store_fails:
        gateway.failing = "store"
    fox = Customer(stage, 200, server=gateway.url, seed=2)
    fox.player.expect_error("503|500")
    island.walk_to(fox.player, THROUGH_THE_PORTALS)
    island.use(fox.player, "Slide")
    fox.player.tap("Super Ride")
    fox.player.wait_until(lambda: fox.tokens < 200, "the fare")
    fox.player.wait_for("Collect")
    assert fox.player.sees("Clothing Item!") != store_fails
    if store_fails:
        fox.player.wait_until(lambda: fox.tokens >= 150, "the consolation")
    else:
        fox.wait_until_saved("PlayerItems", "_0")


def test_the_hunt_pays_once_even_for_a_player_who_quits_at_the_last_find(stage):
    fox = Customer(stage, 0)
    player = fox.player

    def find(x, _, z):
        island.walk_to(player, (x, 0, z - 2.5), near=1.5)
        player.tap_world((x, 0.8, z))

    for remaining, spot in zip((4, 3, 2, 1), SNOWFLAKES):
        find(*spot)
        player.wait_for_text(f"There are {remaining} more")
        player.tap("Okay")
    find(*SNOWFLAKES[-1])
    player.wait_for_text("the last Hidden Item")
    fox.wait_until_saved("PlayerItems", "LMTR_0082")
    player.wait_until(lambda: fox.tokens >= 1000, "the hunt's pay")

    player.restart(scene=start.MAIN_ISLAND)
    player.wait(5)
    while player.can_tap("Collect"):
        player.tap("Collect")
        player.wait(1)
    paid = fox.tokens
    find(*SNOWFLAKES[0])
    player.wait_for_text("already completed")
    player.tap("Watch")
    player.object("Reward Video/Blackout")
    island.wait_until_free(player)
    assert fox.tokens == paid


def test_the_castle_shows_its_story_once_and_conjures_an_animal_at_every_knock(stage):
    guest = island.guest(stage, "TLMR_island")
    for is_first in (True, False):
        island.use(guest, "Castle Door")
        guest.wait(0.5)
        assert bool(guest.objects("Castle Story/Blackout")) == is_first
        guest.wait_until(lambda: guest.objects(component="World.CastleInteractionAnimal"), "an animal", 60)
        assert not island.is_free(guest)
        island.wait_until_free(guest)
        guest.wait(1)
        assert not guest.objects(component="World.CastleInteractionAnimal")
        guest.restart(scene="TLMR_island")


def test_the_cinema_says_when_a_video_cannot_be_had_and_streams_it_when_it_can(stage, gateway):
    gateway.failing = "misc/bc"
    guest = island.guest(stage, server=gateway.url)
    island.use(guest, "Cinema")
    guest.wait_for_text("Could not load video")
    guest.tap("Close")

    gateway.failing = None
    island.use(guest, "Cinema")
    guest.tap("Pause")
    guest.check_layout()


def test_the_guide_has_tabs_and_the_dance_floor_a_trophy(stage):
    guest = island.guest(stage)
    island.use(guest, "Guide Board")
    guest.wait_for_text("Whizz down")
    guest.tap("Secrets")
    guest.wait_for_text("Five snowflakes")
    assert not guest.sees("Whizz down")
    guest.check_layout()
    guest.tap("Close")

    island.walk_to(guest, "Dance Floor")
    guest.tap("Emotes")
    guest.tap("Dance")
    guest.wait_for_text("Disco Star")


def test_reading_every_plaque_earns_a_trophy(stage):
    guest = island.guest(stage, "BRKW_island")
    # From the one on the beach beyond Ada's towel to the two by the boardwalk.
    for plaque in ("Ice Plaque", "Wave Plaque"):
        island.use(guest, plaque)
        guest.tap("Back")
        guest.wait_for_no_text("A book to discover")
        island.wait_until_free(guest)
    assert not guest.sees("History Buff")
    island.use(guest, "Mountain Plaque")
    guest.wait_for_text("History Buff")


@pytest.mark.parametrize("scene, name, greeting", [
    ("TLMR_island", "Maelis", "ten whole years"), ("BRKW_island", "Ada Quill", "I write books"),
    ("SKRL_island", "Ember", "fiercest dragon"), ("MAIN_island", "Scampi", "smallest lifeguard")])
def test_the_characters_can_be_reached(stage, scene, name, greeting):
    guest = island.guest(stage, scene)
    island.use(guest, name)
    guest.wait_for_text(greeting)
    # The first words come without a picture, which would stand up in front of the character.
    pictures = ("Speech/Picture", "Speech/Big Picture")
    assert not any(guest.get("Image", "enabled", of=picture) for picture in pictures)
    guest.check_layout_at_every_size()


def test_a_character_greets_only_at_the_first_meeting(stage):
    guest = island.guest(stage, "TLMR_island")
    for visit in range(3):
        island.use(guest, "Maelis")
        guest.wait_for_text("Back again?" if visit else "ten whole years")
        assert guest.sees("ten whole years") == (visit == 0)
        guest.tap("Goodbye!")
        island.wait_until_free(guest)
        guest.wait(1)  # a prop rests a moment between two uses
        if visit == 1:
            guest.restart(scene="TLMR_island")
            island.wait_until_free(guest)


def test_alerts_pause_the_game_until_each_is_acknowledged(stage):
    server = stage.start_server()
    fox = Customer(stage, 0)
    for text in ("Be kind.", "Be brave."):
        server.operate("alert", fox.name, text)
    fox.player.restart(scene=None)
    fox.player.tap("Play", under="Title")
    start.finish_creator(fox.player)
    tutorial.arrive(fox.player)
    tutorial.pass_through(fox.player)
    fox.player.wait_for_text("Be kind.", timeout=60)
    fox.player.tap("I Understand")
    fox.player.wait_for_text("Be brave.")
    fox.player.wait(5)
    assert not island.is_free(fox.player)
    assert "Be kind." not in fox.wait_until_saved("user-alerts", "Be brave.")["value"]
    fox.player.tap("I Understand")
    island.wait_until_free(fox.player)


def test_a_couch_on_the_stage_can_be_reached(stage):
    guest = island.guest(stage, "EVENTS_island")
    island.use(guest, "Left Couch")
    guest.wait_until(lambda: is_sitting(guest))
    assert guest.get("World.EventsMarkers", "LocalPlayerOnStage")


def test_a_presenter_goes_on_stage_and_kicks_a_player(stage, monkeypatch):
    owl = island.member(stage, "redowl2", "EVENTS_island")
    stage.server.register("bluefox1", start.PASSWORD)
    stage.server.operate("staff", "bluefox1", "on")
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    fox = island.member(stage, "bluefox1", "EVENTS_island", register=False)

    fox.key("F1")
    fox.tap("Events", under="Cheats")
    fox.tap("Teleport On Stage")
    mark = owl.object("On Stage").position
    owl.wait_until(lambda: math.dist(island.position(owl, "bluefox1"), mark) < 0.5, "the presenter")

    fox.tap("Kick Players")
    fox.tap("redowl2", under="Cheats")
    owl.wait_for_text("You have been kicked")
    owl.tap("OK")
    owl.wait_for_scene(start.MAIN_ISLAND)


@pytest.mark.parametrize("scene, prop, filters", [
    ("TLMR_island", "Puppet Theater", {"Type": "Video"}),
    ("PLST_island", "Creativity Corner", {"Type": "All"}),
    ("SKRL_island", "Reading Chair", {"Order": "Popular", "Type": "Video"}),
    ("VRNA_island", "Notice Board", {"Order": "Popular", "Type": "All"}),
    ("ZQVU_island", "Comic Club Stand", {"Type": "Comic", "Brand": "Tabbet Comic Club"}),
])
def test_the_newsfeed_places_open_the_feed_their_own_way(stage, scene, prop, filters):
    member = island.member(stage, scene=scene)
    island.use(member, prop)
    member.wait_for("Filters Button", timeout=40)
    open_filters(member)
    for dropdown, value in filters.items():
        member.wait_until(lambda: member.control(dropdown).value == value, f"{dropdown} {value}")

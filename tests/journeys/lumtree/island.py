"""Steps on an island: getting there in one line, walking, and using props."""

import json
import math

from . import start
from .player import GLANCE

LOCAL = ("World.IslandPlayerManager", "m_localPlayer")
# Metres: how far ahead one tap may aim, and how near counts as there.
STRIDES = (7, 4, 2.5, 1.5)
NEAR = 0.6
# Metres from a goal that cannot be tapped from where the player stands to the ground round it
# from which it may be, tried at this many points of the compass.
ROUND, SIDES = 3, 8


def guest(stage, scene=start.MAIN_ISLAND, name=None, **options):
    """Starts a game straight on an island, as a guest who is ready to walk."""
    player = stage.player(name, scene=scene, **options)
    wait_until_free(player)
    return player


def member(stage, name="bluefox1", scene=start.MAIN_ISLAND, register=True, **options):
    """The same for an account on the shared server, wearing a look of its own as one made in the
    avatar creator; `register=False` if the account has been made."""
    server = stage.server or stage.start_server()
    if register:
        start.dress(server, server.register(name, start.PASSWORD), name)
    player = stage.player(name, **options)
    start.sign_in(player, name)
    player.restart(scene=scene)
    wait_until_free(player)
    return player


def members(stage, names, scene=start.MAIN_ISLAND):
    """Accounts on the shared server, as `member` makes them, that come onto the island at once."""
    server = stage.server or stage.start_server()
    players = []
    for name in names:
        start.dress(server, server.register(name, start.PASSWORD), name)
        player = stage.player(name)
        start.sign_in(player, name)
        player.quit()
        players.append(player)
    for player in players:
        player.start(scene=scene)
    for player in players:
        wait_until_free(player)
    return players


def own(player, field):
    """A field of the local `IslandPlayer`."""
    return player.get("World.IslandPlayer", field, of=own_name(player))


def is_free(player):
    """Whether the local player is there, in sight, and held by nothing."""
    return bool(player.objects(component=LOCAL[0]) and player.get(*LOCAL)) and not any(
        own(player, holds)["toggles"] for holds in ("m_isUncontrollable", "m_IsPlayerHidden"))


def wait_until_free(player, timeout=40):
    __tracebackhide__ = True
    player.wait_until(lambda: is_free(player), "the player to be free to walk", timeout)
    start.close_game_of_the_day(player)


def position(player, name=None):
    """Where the local player stands, or where this game shows the player of that name."""
    owner = f"Player {name}" if name else own_name(player)
    return tuple(player.object(f"{owner}/Visual Root").position)


def names(player):
    """Everyone on the island, as this game lists them."""
    return sorted(path.split("/")[-1].removeprefix("Player ")
                  for path in player.get(LOCAL[0], "m_Players"))


def looks_worn(player):
    """The looks in which this game has dressed players, as it read them."""
    marker = "Retrieved: "
    return [json.loads(line.split(marker, 1)[1]) for line in player.log() if marker in line]


def is_walking(player):
    return bool(player.get("NavAgent", "corners", of=f"{own_name(player)}/Agent"))


def walk_to(player, where, near=NEAR, taps=40, watch=None):
    """Taps the ground until the player is `near` an (x, y, z) or the object of that name;
    `watch` is called at each glance of the walk, as the camera follows, and while it comes to
    rest after each tap."""
    __tracebackhide__ = True
    goal = tuple(where if isinstance(where, (tuple, list)) else player.object(where).position)
    for _ in range(taps):
        if _apart(position(player), goal) <= near:
            return
        if not _step_toward(player, goal, watch) and not _step_round(player, goal, watch):
            player.fail(f"there is no bare ground in sight toward {goal}, nor round it")
    player.fail(f"could not walk to {where!r}, and stands at {position(player)}")


def use(player, name=None, component=None, taps=40, until=None, look=None):
    """Walks until a prop is in sight, taps it, and waits until the player has got there. With
    `until`, taps again while that has not come about soon after the walk: a prop that roams can
    have moved on from where it was tapped, as a child sees and taps it again. `look` is called
    at each stop of the walk, from where it starts to the stop from which the prop is tapped."""
    __tracebackhide__ = True
    for _ in range(taps):
        wait_until_free(player)
        if look:
            look()
        prop = player.object(name, component)
        if prop.onScreen and not prop.behind and _apart(position(player), prop.position) < 12:
            player.tap(prop.point)
            player.wait_until(lambda: not _is_on_the_way(player), "the walk to end", 30)
            if until is None:
                return
            for _ in range(4):
                if until():
                    return
                player.wait(0.5)
            continue
        if not _step_toward(player, prop.position):
            player.fail(f"there is no bare ground in sight toward {prop.position}")
    player.fail(f"could not get {name or component!r} in sight")


def fly(player, button, scene):
    """Travels by the world map: the island's picture of that name and its Travel."""
    player.tap("Map")
    player.tap(f"Picture/{button}")
    player.tap(f"Picture/{button}/Buttons/Travel")
    player.wait_for_scene(scene, timeout=60)
    start.arrive(player, scene)
    wait_until_free(player)


def open_chat(player):
    """Opens the chat, and answers its question of the first time, whether to chat, with yes."""
    player.tap("Chat Area/Chat")
    player.wait_until(lambda: player.sees("Say something nice...") or player.can_tap("Let's Chat!"),
                      "the chat to open")
    if player.can_tap("Let's Chat!"):
        player.tap("Let's Chat!")
    player.wait_for_text("Say something nice...")


def own_name(player):
    """The name of the local player's object, which its meshes' paths begin with."""
    return player.get(*LOCAL).split("/")[-1]


def _is_on_the_way(player):
    return player.objects(component=LOCAL[0]) and player.get(*LOCAL) and is_walking(player)


def _apart(a, b):
    return math.dist((a[0], a[2]), (b[0], b[2]))


def _step_toward(player, goal, watch=None):
    """One tap on bare ground, as far toward the goal as can be seen, and the walk there; False
    where there is none."""
    wait_until_free(player)
    here = position(player)
    distance, bearing = _apart(here, goal), math.atan2(goal[2] - here[2], goal[0] - here[0])
    for turn in (0, 0.5, -0.5, 1, -1):
        for stride in STRIDES:
            stride = min(stride, distance)
            if _tap_ground(player, (here[0] + stride * math.cos(bearing + turn),
                                    here[1] + (goal[1] - here[1]) * stride / max(distance, 0.01),
                                    here[2] + stride * math.sin(bearing + turn)), watch):
                return True
    return False


def _step_round(player, goal, watch=None):
    """A walk to bare ground a few steps to a side of the goal, as a child does whose taps at the
    goal itself land on a prop in front of it, or on the child who stands before it; False where
    there is none in sight."""
    here = position(player)
    away = math.atan2(here[2] - goal[2], here[0] - goal[0])
    for side in range(1, SIDES):
        turn = away + 2 * math.pi * side / SIDES
        if _tap_ground(player, (goal[0] + ROUND * math.cos(turn), goal[1],
                                goal[2] + ROUND * math.sin(turn)), watch):
            return True
    return False


def _tap_ground(player, spot, watch=None):
    """Taps the ground at a spot and waits for the walk there, if it is in sight and bare."""
    seen = player.project(spot)
    if not seen.onScreen or seen.behind or seen.over:
        return False
    player.tap(seen.point)

    def walked():
        if watch:
            watch()
        return not _is_on_the_way(player)

    player.wait_until(walked, "the walk to end", 30)
    wait_watching(player, 0.5, watch)  # for the camera
    return True


def wait_watching(player, seconds, watch=None):
    """Lets the time pass, glance by glance, calling `watch` after each."""
    if not watch:
        return player.wait(seconds)
    for _ in range(round(seconds / GLANCE)):
        player.wait(GLANCE)
        watch()

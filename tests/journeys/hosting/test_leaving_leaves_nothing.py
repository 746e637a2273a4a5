"""Every game, entered from its portal and left from play and at its first screen, leaves nothing
behind on the island: the objects of the open scenes and the kept one, the routines running, and
the sounds that loop there, the music among them, come back to what the first visits left, and a
later visit keeps nothing more. (A sound played once, as a duck's on the pond, ends by itself.) Only what the first
visits read is kept: what the content folder gives, as every asset from it is, and the book shelf's
controller, which the first way back starts for the rest of the run. On the island the camera, the
HUD and the keys work as before."""

from collections import Counter
from dataclasses import replace

import pytest
from lumtree import island, minigames

from hosting.test_ways_in_and_out import (GAMES, STORY, is_beside, leave, walk_into,
                                          walk_to_play)
from hub.test_escape import OPTIONS_CLOSE, back_on_the_island

# Game seconds in which the island has settled once the player is free: the question whether to
# rate the game has come, and a window closed has finished closing.
SETTLING = 4


def at_rest(player):
    """What the game holds once the island has settled after a way back."""
    player.wait(SETTLING)
    minigames.decline_rating(player)
    island.wait_until_free(player)
    player.wait(SETTLING)
    held = player.held()
    # A routine left running on what stays is held as much as an object left behind.
    live = Counter(held["live"]) + Counter(
        {f"routines of {host}": count for host, count in held["routines"].items()})
    lasting = Counter(sound["clip"] for sound in held["playing"] if sound["loops"])
    return live, lasting, Counter(held["all"])


def visit(player, game, playing):
    """From the island into the game and out again: from its first screen, or from play."""
    walk_into(player, game)
    if playing and game.pick:
        player.tap(game.pick)
    if playing:
        walk_to_play(player, game)
    leave(player, game, playing=playing)
    return at_rest(player)


def changed(before, after):
    return {name: after[name] - before[name] for name in sorted(before | after)
            if after[name] != before[name]}


def rows():
    return [pytest.param(game, id=game.id) for game in GAMES]


def camera(player):
    return player.object("Main Camera").position


def again(game):
    """The game as a later visit finds it, whose story on the way out has been told once."""
    if game.through[:1] != (STORY,):
        return game
    return replace(game, through=(), to_play=game.to_play[len(game.through):])


@pytest.mark.parametrize("game", rows())
def test_leaving_a_game_leaves_nothing_behind(stage, game):
    player = island.guest(stage, scene=game.scene)
    # A first visit reads what the game and the ways in and out share, and asks whether to rate
    # the game, whose window that island keeps, closed, until the player leaves it again.
    visit(player, game, playing=False)
    live, playing, _ = visit(player, again(game), playing=False)
    beside = camera(player)

    trips = [visit(player, again(game), playing=in_play) for in_play in (game.pauses, False)]
    for way, (after_live, after_playing, _) in zip(("play", "its first screen"), trips):
        assert changed(live, after_live) == {}, f"leaving {way} leaves objects behind"
        assert after_playing == playing, f"leaving {way} leaves sounds playing"
    assert changed(trips[0][2], trips[1][2]) == {}, "a later visit keeps more"

    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"
    assert camera(player) == pytest.approx(beside, abs=0.5), "the camera stands elsewhere"
    player.key("Escape")
    player.wait_for(OPTIONS_CLOSE)
    player.key("Escape")
    back_on_the_island(player)
    assert not player.sees("Music")

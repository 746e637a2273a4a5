"""Every game, entered from its portal and left from play and at its first screen, leaves nothing
behind on the island: the objects of the open scenes and the kept one, the routines running, and
the sounds that loop there, the music among them, come back to what the first visits left, and a
later visit, to play or to the first screen, keeps nothing more. (A sound played once, as a duck's
on the pond, ends by itself.) Only what the first visits read is kept: the book shelf's controller,
which the first way back starts for the rest of the run, and what code asked the content for by
itself, as the window that asks whether to rate a game; what the game's scenes read from the content
goes with them, so that the island holds no more of it than before the first visit. On the island
the camera, the HUD and the keys work as before. A lost round's result, left by its own way out or
by Escape, or by the pause screen's Quit where it only tries again, leaves nothing behind either.
Ten trips into each of the largest games hold no more memory than one."""

import os
from collections import Counter
from dataclasses import replace

import pytest
from lumtree import island, minigames, rewards
from lumtree.census import changed, still

from hosting.test_losing import LOSSES
from hosting.test_ways_in_and_out import (ESCAPE_ON_LOSS, GAMES, LEAVING, STORY, is_beside, launch,
                                          leave, say_yes_if_asked, settle, walk_into, walk_to_play)
from hub.test_escape import OPTIONS_CLOSE, back_on_the_island
from missions import hub

# Game seconds in which the island has settled once the player is free: the question whether to
# rate the game has come, and a window closed has finished closing.
SETTLING = 4
# What a guest who has played a while is asked on the way back.
REGISTER = "Register Your Account!"
# The games whose first visit read the most.
LARGEST = ("Stallmere Frenzy", "Corvasse Run", "Character Builder")
TRIPS = 10
# Allowance for the allocator's own ups and downs, which come in steps of a few megabytes; a trip
# that kept what one of these games read would take 8 to 14.
SLACK_MB = 6


def at_rest(player):
    """What the game holds once the island has settled after a way back, and the child has taken
    what it offers: the reward cards collected, and no to rating the game or making an account."""
    player.wait(SETTLING)
    answer_the_island(player)
    island.wait_until_free(player)
    player.wait(SETTLING)
    return still(player)


def answer_the_island(player):
    """Collects the reward cards and says no to rating the game and to making an account; tells
    whether the island asked for an account, whose window it then keeps until the player leaves."""
    rewards.settle(player)
    minigames.decline_rating(player)
    if not player.sees(REGISTER):
        return False
    player.tap("No Thanks")
    rewards.settle(player)
    return True


def visit(player, game, playing):
    """From the island into the game and out again: from its first screen, or from play."""
    walk_into(player, game)
    if playing and game.pick:
        player.tap(game.pick)
    if playing:
        walk_to_play(player, game)
    leave(player, game, playing=playing)
    return at_rest(player)


def read_for_scenes(player):
    """The assets from the content that the open scenes hold, by type, without what lasts. One that
    a scene read first and code asked for later lasts from then on, so these may only fall."""
    held = player.held()
    return Counter(held["assets"]) - Counter(held["lasting"])


def visit_and_read(player, game, playing):
    """A visit, with what the open scenes hold of what the content gave once it is over."""
    return *visit(player, game, playing), read_for_scenes(player)


def rows():
    return [pytest.param(game, id=game.id) for game in GAMES]


def camera(player):
    return player.object("Main Camera").position


def again(game):
    """The game as a later visit finds it, whose story on the way out has been told once."""
    if game.through[:1] != (STORY,):
        return game
    return replace(game, through=(), to_play=game.to_play[len(game.through):])


def replayed(game):
    """The game as a later way into play finds it, which meets the lessons of the first no more."""
    return replace(game, to_play=tuple(step for step in game.to_play if step not in game.lessons))


@pytest.mark.parametrize("game", rows())
def test_leaving_a_game_leaves_nothing_behind(stage, game):
    player = island.guest(stage, scene=game.scene)
    at_rest(player)
    read = read_for_scenes(player)
    # A first visit reads what the game and the ways in and out share, and asks whether to rate
    # the game, whose window that island keeps, closed, until the player leaves it again.
    *_, after_read = visit_and_read(player, game, playing=False)
    assert after_read - read == {}, "the first visit leaves what its scenes read"
    live, playing, _ = visit(player, again(game), playing=False)
    beside = camera(player)

    # The first visits to play read what play shows, with its lessons and without; a third, and a
    # visit to the first screen after it, keep nothing more, where a game that made a thing of its
    # own in play and left it would keep one more each time.
    ways = ("play", "play again", "play once more", "its first screen")
    trips = [visit_and_read(player, again(game), playing=game.pauses),
             *(visit_and_read(player, replayed(again(game)), playing=game.pauses) for _ in range(2)),
             visit_and_read(player, again(game), playing=False)]
    for way, (after_live, after_playing, _, after_read) in zip(ways, trips):
        assert changed(live, after_live) == {}, f"leaving {way} leaves objects behind"
        assert after_playing == playing, f"leaving {way} leaves sounds playing"
        assert after_read - read == {}, f"leaving {way} leaves what its scenes read"
    for way, before, after in zip(ways[2:], trips[1:], trips[2:]):
        # What a visit lets go of may stay until the next scene closes; it keeps nothing more.
        kept = dict(Counter(after[2]) - before[2])
        assert kept == {}, f"a visit to {way} keeps more: {kept}"

    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"
    assert camera(player) == pytest.approx(beside, abs=0.5), "the camera stands elsewhere"
    player.key("Escape")
    player.wait_for(OPTIONS_CLOSE)
    player.key("Escape")
    back_on_the_island(player)
    assert not player.sees("Music")


# The game whose way out a lost round of another is reached by: a mission's, through its hub.
REACHED_BY = {"Laser Room": "Clue Hunt"}
# The ways out of a lost round's result.
BUTTON, ESCAPE, PAUSE = "its button", "Escape", "the pause screen"
# The lost rounds whose result only tries again, by its button and by Escape: a spy hunt's puzzle,
# which the child leaves by the pause screen's Quit over it.
ONLY_AGAIN = ("Karvex Hunt",)
# What a game makes once for the whole run, the first time it is needed, and keeps: the high scores
# of Grimbo's Catch, and the book shelf's controller, which the first way back by a brand's book
# advert starts. Each stands on an object of its own.
FOR_THE_RUN = ("ArcadeRunners.HauntedHouse.HighScoreManager", "Hub.BooksController")


def game_of(loss):
    name = REACHED_BY.get(loss.game, loss.game)
    return next(game for game in GAMES if game.name == name)


def neighbour(game):
    """Another game of the same island, whose visits read what leaving shares without changing how
    the lost round plays, as a first visit may: a hub's intro or a game's opening is only once."""
    return next(other for other in GAMES if other.scene == game.scene and other.name != game.name
                and other.launches != game.name and other.through[:1] != (STORY,))


def made_for_the_run(change):
    """The change, less what a game makes once for the whole run, with its object."""
    once = [name for name in FOR_THE_RUN if change.get(name) == 1]
    rest = Counter(change)
    rest.subtract({name: 1 for name in once} | {"SceneObject": len(once)})
    return {name: count for name, count in rest.items() if count}


def leave_the_result(player, loss, way):
    """Leaves the lost round's result by its own way out, or by Escape, saying yes if asked; a
    mission's result goes back to its hub, which is left in turn."""
    settle(player)
    if way == PAUSE:
        player.tap("Pause")
        player.tap(LEAVING)
        say_yes_if_asked(player)
        minigames.wait_until_back(player)
        return
    if way == ESCAPE and loss.game in ESCAPE_ON_LOSS:
        ESCAPE_ON_LOSS[loss.game](player)
        return
    if way == ESCAPE:
        player.key("Escape")
    elif player.can_tap(LEAVING):
        player.tap(LEAVING)
    else:
        # A lost mission ends on the hub's own menu, which leaves by its options.
        hub.quit_hub(player)
        return
    say_yes_if_asked(player)
    player.wait_until(lambda: minigames.is_on_island(player) or player.sees(minigames.BOOK_ADVERT)
                      or player.can_tap("Options", under="Clue Hud"), "the way out", 60)
    if player.can_tap("Options", under="Clue Hud"):
        hub.quit_hub(player)
    else:
        minigames.wait_until_back(player)


def lost_rows():
    return [pytest.param(loss, way, id=f"{loss.game}-{way}") for loss in LOSSES
            for way in ((PAUSE,) if loss.game in ONLY_AGAIN else (BUTTON, ESCAPE))]


@pytest.mark.parametrize("loss, way", lost_rows())
def test_leaving_a_lost_rounds_result_leaves_nothing_behind(stage, loss, way):
    """A second lost round plays otherwise, as its lessons are over, so each way out of the result
    has its own run."""
    game = game_of(loss)
    player = loss.start(stage)
    # The first visit, from wherever the player starts, brings them to the game's island and asks
    # whether to rate the game, whose window the island keeps; a second finds what stays.
    launch(player, neighbour(game))
    leave(player, neighbour(game))
    at_rest(player)
    live, playing, _ = visit(player, neighbour(game), playing=False)

    loss.play(player)
    leave_the_result(player, loss, way)
    player.wait(SETTLING)
    assert player.scene == game.scene, "the player comes back to the game's own island"
    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"
    if answer_the_island(player):
        # A long lost round may bring the question whether to make an account, whose window the
        # island keeps until the player leaves: a visit more finds what stays.
        after_live, after_playing, _ = visit(player, neighbour(game), playing=False)
    else:
        after_live, after_playing, _ = at_rest(player)
    left = made_for_the_run(changed(live, after_live))
    assert left == {}, f"leaving the result by {way} leaves objects behind: {left}"
    assert after_playing == playing, f"leaving the result by {way} leaves sounds playing"


@pytest.mark.skipif(os.environ.get("LUMTREE_BUILD", "").endswith("build-sanitize"),
                    reason="the address sanitizer holds freed memory back, so the resident size tells "
                           "nothing; its leak check covers this build")
@pytest.mark.parametrize("game", [pytest.param(game, id=game.id) for game in GAMES
                                  if game.name in LARGEST])
def test_ten_trips_into_a_large_game_hold_no_more_memory_than_one(stage, game):
    player = island.guest(stage, scene=game.scene)
    visit(player, game, playing=False)
    one = player.resident_mb()
    sizes = []
    for _ in range(TRIPS - 1):
        visit(player, again(game), playing=False)
        sizes.append(player.resident_mb())
    assert sizes[-1] <= one + SLACK_MB, f"one trip held {one:.0f} MB, ten {sizes}"

"""What a child sees on coming back through a game's portal: on every island with portals, each
portal is walked into from the arrival, as a child does, the game is left from its first screen,
and the view where the child stands again, beside the portal, is looked at on the three screens."""

import pytest

from hosting.test_ways_in_and_out import GAMES, leave, view
from islands.test_props import portal_turned_away, what_is_missed_here
from lumtree import island, minigames

# Seconds in which a game's first screen, once it offers a tap, has finished opening.
OPENING = 1
# The banner of a trophy that the visit earned, as the first game a child plays earns one.
TROPHY_BANNER = "Trophy earned!"


def portals():
    """One way into each portal, by the first of the games that it opens."""
    seen, rows = set(), []
    for game in GAMES:
        if game.leaves and (game.scene, game.portal) not in seen:
            seen.add((game.scene, game.portal))
            rows.append(pytest.param(game, id=game.portal.removesuffix(" Portal")))
    return rows


def through_and_back(player, game):
    """Walks into the portal from where the child arrived, picks the game where the portal opens
    several, and leaves from the game's first screen, back to the island."""
    island.use(player, game.portal)
    if game.member:
        player.tap(game.member)
    else:
        player.tap("Yes")
    minigames.wait_until_loaded(player)
    player.wait_until(lambda: view(player)[1], "the first screen to offer a tap")
    player.wait(OPENING)
    leave(player, game)
    assert player.scene == game.scene, f"back from {game.name} on {player.scene}"
    island.wait_until_free(player)
    # The question whether the game was fun comes a moment after the island, and a trophy's
    # banner goes by itself.
    player.wait(minigames.QUESTION_COMES + 1)
    minigames.decline_rating(player)
    player.wait_for_no_text(TROPHY_BANNER)
    player.wait(1.5)  # for the camera to come to rest


@pytest.mark.parametrize("game", portals())
def test_a_child_back_through_a_portal_sees_as_much_as_one_arriving(stage, game):
    """Back before the portal the child sees its own figure, every name in sight read, no portal,
    plaque, board, stall or podium half hidden or half past the screen's edge, nothing in sight
    under a button of the HUD, and the portal's face."""
    player = island.guest(stage, scene=game.scene)
    through_and_back(player, game)
    unread, hidden = what_is_missed_here(player, back_from=game.portal)
    if turned := portal_turned_away(player, player.object(game.portal)):
        hidden.append(f"{game.portal}, turned {turned} degrees from the camera")
    assert not unread and not hidden, \
        f"back through {game.portal}, these names are not read: {unread}; these are not seen " \
        f"whole: {hidden}"

"""Every map game, reached from the world map, left by the map in the middle of its round or after
it: back on the main island, the objects of the open scenes and the kept one, the routines running
and the sounds that loop there are as they were before the trip, so that nothing of the round, its
camera, its music or its screens, goes on where the player went."""

from dataclasses import dataclass
from typing import Callable

import pytest
from lumtree import census, island, map_games, minigames, rewards, start

from map_games import (test_chicken_chaser as chickens, test_falling_cheese as cheese,
                       test_frozen_fight as frozen, test_gem_hunt as gems,
                       test_hot_dog_scramble as hot_dogs, test_spotlight_dodge as spotlight,
                       test_trivia as trivia, test_vorpuff_mania as vorpuffs)

MAIN = ("Main", start.MAIN_ISLAND)
# Minutes between the turns of the games, and seconds before its turn in which a game opens its
# circle: the player flies there a little after.
TURNS = 3
OPENS = 80
FLIGHT = 10
# Minutes before the game's turn in the second round of turns at which the player sets off: time
# for the trips and the notices first, which take about one minute. It is a whole number of turns
# and two minutes more, so that the notices come at the same moments of the trips.
SETS_OFF = 5
# The island's offer to join a map game, and the game seconds in which the notice of an arrival
# has come.
OFFER = "Map Game Popup (OPEN)"
ARRIVAL_NOTICE = 3
# Game seconds in which a round that has begun shows its play.
STARTING = 120
# Game seconds in which a round runs to its results, at the most.
LONGEST_ROUND = 400
# The notice of the next map game, which the island shows a member once in a while, and the game
# seconds in which it comes: the games take turns every three minutes.
NOTICE = "starting in"
NOTICE_COMES = 200


@dataclass(frozen=True)
class MapGame:
    name: str
    # The world map's picture of its island, and the island's scene.
    island: tuple
    # Its turn among the games, which take theirs every three minutes.
    turn: int
    # Waits on the island for the call and joins, as its own journeys do.
    enrol: Callable
    join: Callable
    # What the round shows once play has begun.
    playing: str


def enrol_for_trivia(player):
    trivia.wait_for_enrolment(None, player)


def answered_by_the_join(player):
    """The chickens' round is told by the island's offer, answered on arrival, and the farmer's
    call, which the join waits for."""


GAMES = [
    MapGame("Trivia", ("Survivor", trivia.SCENE), 0, enrol_for_trivia, trivia.join,
            "Trivia HUD/In Game/Playing"),
    MapGame("Spotlight Dodge", ("Spooky", spotlight.SCENE), 1, spotlight.wait_for_enrolment,
            spotlight.join, "Spotlight HUD/In Game/Playing"),
    MapGame("Gem Hunt", ("Dragon", gems.SCENE), 2, gems.wait_for_enrolment, gems.join,
            "Play Display"),
    MapGame("Frozen Fight", ("Fairy Tale", frozen.SCENE), 3, frozen.wait_for_enrolment,
            frozen.join, "Frozen Fight HUD/In Game/Playing"),
    MapGame("Chicken Chaser", ("Spooky", chickens.SCENE), 4, answered_by_the_join,
            chickens.join, "Chicken HUD/In Game/Playing"),
    MapGame("Hot Dog Scramble", ("Pup", hot_dogs.SCENE), 5, hot_dogs.wait_for_enrolment,
            lambda player: map_games.join(player, hot_dogs.CIRCLE), "Hot Dog HUD/In Game/Playing"),
    MapGame("Vorpuff Mania", ("Spooky", vorpuffs.SCENE), 6, vorpuffs.wait_for_enrolment,
            vorpuffs.join, "Vorpuff HUD/In Game/Playing"),
    MapGame("Falling Cheese", ("Cheddar", cheese.SCENE), 7, cheese.wait_for_enrolment,
            lambda player: map_games.join(player, cheese.CIRCLE), "Cheese HUD/In Game/Playing"),
]


def settle(player):
    """The island's reward cards collected, and no to rating the game, as a child would answer."""
    rewards.settle(player)
    minigames.decline_rating(player)
    island.wait_until_free(player)


def held(player):
    """What the main island holds once it has settled, and has shown the notice of the next map
    game, whose window it keeps for the next: a child dismisses it."""
    settle(player)
    player.wait_for_text(NOTICE, timeout=NOTICE_COMES)
    player.key("Escape")
    player.wait_for_no_text(NOTICE)
    live, lasting, _ = census.still(player)
    return live, lasting


def clear_the_call(player):
    """The notice of the player's own arrival has come and gone from over the host's call, and the
    island's offer to join the game is answered: the player is already on the way."""
    player.wait(ARRIVAL_NOTICE)
    player.wait_until(lambda: not player.objects("Joined Entry"), "the arrival's notice to go", 20)
    if player.objects(OFFER):
        player.key("Escape")
        player.wait_until(lambda: not player.objects(OFFER), "the offer to close", 5)


def rows():
    return [pytest.param(game, after, id=f"{game.name}-{'after' if after else 'during'}")
            for game in GAMES for after in (False, True)]


@pytest.mark.parametrize("game, after_the_round", rows())
def test_leaving_a_map_game_by_the_map_leaves_nothing_behind(stage, game, after_the_round):
    turn = (len(GAMES) + game.turn) * TURNS * 60
    player, = map_games.gather(stage, start.MAIN_ISLAND, minutes=turn / 60 - SETS_OFF, count=1)
    # The first trips there and back read what the islands and the way between them keep, and
    # see the windows of the first arrival go.
    settle(player)
    for _ in range(2):
        island.fly(player, *game.island)
        island.fly(player, *MAIN)
    before = held(player)

    # The trips and the notice leave time to fly over to the call: a player who set off later would
    # meet the round at another moment than the one meant.
    due = turn - OPENS + FLIGHT
    assert player.clock < due, (f"the notice of the next game came {player.clock - due:.0f} s after "
                                "the player was to fly to the call")
    player.wait(due - player.clock)
    island.fly(player, *game.island)
    clear_the_call(player)
    game.enrol(player)
    game.join(player)
    player.object(game.playing, timeout=STARTING)
    if after_the_round:
        map_games.results(player, LONGEST_ROUND)
        map_games.close(player)
    island.fly(player, *MAIN)
    live, lasting = held(player)
    way = "after the round" if after_the_round else "in the middle of the round"
    left = census.changed(before[0], live)
    assert left == {}, f"leaving {way} leaves objects behind: {left}"
    playing = census.changed(before[1], lasting)
    assert playing == {}, f"leaving {way} leaves sounds playing: {playing}"

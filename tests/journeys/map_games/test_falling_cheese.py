"""The falling cheese at the south end of Cheddar Cove, from the calendar's call to the pay."""

import json
import re

from lumtree import ROOT, island, map_games

SCENE = "PLST_island"
GAME = json.loads((ROOT / "content/Data/MapGames/FallingCheese.json").read_text())
PLAY = GAME["m_CinematicDuration"] + GAME["m_Duration"]
HUD = "Cheese HUD"
DODGED = f"{HUD}/In Game/Playing/Dodged/Score"
CIRCLE = "Falling Cheese/Join Circle"
# The players wait this far from the middle of the circle, clear of its edge, for the call.
WAIT = 3.3


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and the falling cheese opens its circle at 10:19:40; the
    players walk down to the chef, who calls for them."""
    map_games.answer_the_call(players, CIRCLE, "Step onto the cheesy circle", outside=WAIT)
    map_games.check_call_clear(players[0], "Falling Cheese/Chef", "Step onto the cheesy circle")


def stand_under_a_hole(player):
    """While the arrows show where the next slice's holes are, walks to the nearest of them."""
    __tracebackhide__ = True
    player.wait_until(lambda: player.objects("Hole Marker"), "the hole markers", 150)
    player.wait(1)  # for the camera to come down from the start's view
    marker = player.objects("Hole Marker")
    here = island.position(player)
    spot = min(marker, key=lambda m: (m.position[0] - here[0]) ** 2 +
               (m.position[2] - here[2]) ** 2)
    island.walk_to(player, spot.position, near=0.6)


def dodged(player):
    line = next(text for text in player.texts() if "Slices Dodged:" in text and
                "Average" not in text)
    return int(re.search(r"(\d+)\s*$", line).group(1))


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=19, seed=2)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        map_games.join(player, CIRCLE)
    map_games.chat_a_while(ada)
    stand_under_a_hole(ada)
    di.quit()
    assert not cy.sees("Starts in") and not cy.objects("Hole Marker"), "onlookers only watch"
    ada.wait_until(lambda: int(ada.text_of(DODGED)) >= 1, "the first slice dodged", 15)
    map_games.check_hud_clear(ada, HUD)

    for player in (ada, bo):
        map_games.results(player, PLAY + 20)
    scores = {"bluefox1": dodged(ada), "redcat1": dodged(bo)}
    assert scores["bluefox1"] >= 1
    assert ada.sees("Average Slices Dodged:")
    names = ("bluefox1", "redcat1", "Player")
    assert map_games.board(ada, names) == map_games.board(bo, names), "one result for everyone"
    assert "Player" in map_games.board(ada, names), "the leaver keeps a row"
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)


def test_a_player_alone_plays_until_squashed_and_is_paid(stage):
    ada, = map_games.gather(stage, SCENE, minutes=19, count=1)
    wait_for_enrolment(ada)
    map_games.join(ada, CIRCLE)
    stand_under_a_hole(ada)
    ada.wait_until(lambda: int(ada.text_of(DODGED)) >= 1, "the first slice dodged", 15)
    # Standing still, a later slice squashes her, and with nobody left standing the game ends
    # before its time.
    map_games.results(ada, PLAY + 20)
    assert 1 <= dodged(ada) < 20
    map_games.close(ada)

"""The gem hunt in Dragon Peaks, from the calendar's call to the pay."""

import json
import re

from lumtree import ROOT, map_games, rewards

SCENE = "SKRL_island"
DATA = json.loads((ROOT / "content/Data/MapGames/GemHunt.json").read_text())
PLAY_TIME = DATA["m_CountdownTime"] + DATA["m_GameDuration"]
TAIL = "Play Display/Tail/Count"


def wait_for_enrolment(*players):
    """The calendar's gem hunt starts at 10:06; its circle opens at 10:04:40. The hunters arrive
    at the island's own point and walk over to the dragon, who calls for players."""
    map_games.answer_the_call(players, "Gem Hunt/Dragon", "Step onto the sparkling circle")
    map_games.check_call_clear(players[0], "Gem Hunt/Dragon", "Step onto the sparkling circle")


def join(player):
    map_games.join(player, "Gem Hunt/Join Circle")


def final_tail(player):
    line = next(text for text in player.texts() if "Your Final Tail:" in text)
    return int(re.search(r"(\d+)\s*$", line).group(1))


def test_two_hunters_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=4)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        join(player)

    for player in (ada, bo):
        player.wait_for_text("Dash!", timeout=100)
    assert not cy.sees("Dash!"), "an onlooker has no play display"
    di.quit()
    # Running never stops: somebody picks gems up.
    ada.wait_until(lambda: int(ada.text_of(TAIL)) > 0 or int(bo.text_of(TAIL)) > 0,
                   "a gem in a tail", 60)

    for player in (ada, bo):
        map_games.results(player, PLAY_TIME + 20)
    tails = {"bluefox1": final_tail(ada), "redcat1": final_tail(bo)}
    for player in (ada, bo):
        for name, length in tails.items():
            assert player.sees(name), "one result for everyone"
    assert not cy.sees("Results")
    for player in (ada, bo):
        map_games.close(player)
    ada.wait_for_no_text("Results")
    cy.wait_for_text("bluefox1")


def test_a_hunter_alone_plays_a_whole_round(stage):
    ada, = map_games.gather(stage, SCENE, minutes=4, count=1)
    wait_for_enrolment(ada)
    join(ada)
    ada.wait_for_text("Dash!", timeout=100)
    # The dragon still speaks to the hunters as they run.
    ada.wait_for_text("Grab the gems!", timeout=10)
    map_games.check_call_clear(ada, "Gem Hunt/Dragon", "Grab the gems!")
    map_games.results(ada, PLAY_TIME + 20)
    assert ada.sees("Your Longest Tail:") and ada.sees("Crashes:")
    map_games.check_lone_results(ada)
    # Escape, as Done, closes the results.
    ada.key("Escape")
    rewards.settle(ada, lambda: not ada.sees("Results"), "the results to close")

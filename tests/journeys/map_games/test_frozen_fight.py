"""The frozen fight on Fairy Tale Isle, from the calendar's call to the results."""

import json

from lumtree import ROOT, map_games, rewards

SCENE = "TLMR_island"
DATA = json.loads((ROOT / "content/Data/MapGames/FrozenFight.json").read_text())
# Seconds from the start of play to the server's end: the cinematic, then the fight.
PLAY_TIME = DATA["m_CinematicDuration"] + DATA["m_GameDuration"]
CLOCK = "Frozen Fight HUD/In Game/Playing/Clock/Timer"


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and the frozen fight's round opens its circle at 10:07:40."""
    map_games.answer_the_call(players, "Frozen Fight/Host", "Come play with me!")
    map_games.check_call_clear(players[0], "Frozen Fight/Host", "Come play with me!")


def join(player):
    map_games.join(player, "Frozen Fight/Join Circle", "You're in!")


def wait_for_the_fight(player):
    """The start cinematic plays, then the countdown of the fight shows."""
    player.wait_until(lambda: player.sees(":", under="Clock"), "the fight's countdown", 120)


def results_rows(player):
    """The player's own score, once the results are up. The frozen fight pays nothing: a card
    may only be another's, such as a trophy's or a new level's."""
    cards = map_games.results(player, PLAY_TIME + 20)
    assert not rewards.pays(cards), "the frozen fight pays nothing"
    player.wait_for_text("Snowballs Dodged:")
    return player.text_of("Summary/Score")


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=7)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        join(player)

    wait_for_the_fight(ada)
    wait_for_the_fight(bo)
    assert not cy.sees(":", under="Clock"), "an onlooker has no HUD"
    cy.wait_for_no_text("bluefox1")  # the players are hidden from an onlooker
    di.quit()

    ada_score = results_rows(ada)
    bo_score = results_rows(bo)
    for player in (ada, bo):
        assert player.sees(f"Score: {ada_score}") and player.sees(f"Score: {bo_score}"), "one result"
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)
    ada.wait_for_no_text("Results")
    cy.wait_for_text("bluefox1")


def test_a_player_alone_plays_a_whole_round(stage):
    ada, = map_games.gather(stage, SCENE, minutes=7, count=1)
    wait_for_enrolment(ada)
    join(ada)
    wait_for_the_fight(ada)
    results_rows(ada)
    assert ada.sees("You came") and ada.text_of("Summary/Placement/Place") == "1"
    map_games.check_lone_results(ada)
    map_games.close(ada)

"""Vorpuff mania on the meadow west of Spooky Hollow, from the calendar's call to the pay."""

import json
import math

from lumtree import ROOT, island, map_games
from lumtree.player import JourneyFailure

SCENE = "ZQVU_island"
GAME = json.loads((ROOT / "content/Data/MapGames/VorpuffMania.json").read_text())
# The longest a round lasts: the large cinematic and every wave to its time limit.
PLAY_TIME = GAME["m_LargeCinematicDuration"] + sum(wave["m_TimeLimit"] for wave in GAME["m_Waves"])
VORPUFF = "World.Vorpuff"
YARN = "World.Yarn"
LOOSE = "Vorpuff HUD/In Game/Playing/Loose/Count"
SAVED_LINE = "Vorpuffs Saved:"


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and Vorpuff mania opens its circle at 10:16:40, which Granny
    Purl calls out to the players beside her."""
    for player in players:
        island.walk_to(player, "Vorpuff Mania/Granny Purl", near=3)
        player.wait_for_text("Step onto the yarn circle", timeout=150)
    map_games.check_call_clear(players[0], "Vorpuff Mania/Granny Purl", "Step onto the yarn circle")


def join(player):
    island.walk_to(player, "Vorpuff Mania/Join Circle")
    player.wait_for_text("Starts in")


def loose_vorpuffs(player):
    return [tuple(vorpuff.position) for vorpuff in player.objects(component=VORPUFF)
            if vorpuff.onScreen and player.get(VORPUFF, "IsZombified", of=vorpuff.path)]


def lying_yarn(player):
    return [yarn for yarn in player.objects(component=YARN)
            if yarn.onScreen and not player.get(YARN, "m_isThrown", of=yarn.path)
            and not player.get(YARN, "IsPickedup", of=yarn.path)]


def holds_yarn(player):
    return any(player.get(YARN, "IsPickedup", of=yarn.path) for yarn in player.objects(component=YARN))


def throw_yarn(player, seconds):
    """Picks up the ball of yarn nearest to the player, and throws it onto the Vorpuff nearest to
    that, again and again while the round lasts."""
    until = player.clock + seconds
    throws = 0
    while player.clock < until and player.sees("Wave", under="Playing"):
        yarn, vorpuffs = lying_yarn(player), loose_vorpuffs(player)
        if not yarn or not vorpuffs:
            player.wait(0.5)
            continue
        me = island.position(player)
        ball = min(yarn, key=lambda one: math.dist(one.position, me))
        try:
            player.tap_world(ball.path, timeout=3)
            player.wait_until(lambda: holds_yarn(player), "the yarn in hand", 6)
        except JourneyFailure:
            continue  # somebody else took it, or a Vorpuff clings on: try again
        target = min(loose_vorpuffs(player) or vorpuffs, key=lambda at: math.dist(at, me))
        try:
            player.tap_world(target, timeout=3)
            player.wait_until(lambda: not holds_yarn(player), "the throw", 4)
            throws += 1
        except JourneyFailure:
            pass
    return throws


def results(player):
    """The player's score and stat lines, once the results are up."""
    map_games.results(player, PLAY_TIME + 30)
    return player.text_of("Summary/Score"), [text for text in player.texts()
                                              if SAVED_LINE in text or "Accuracy:" in text]


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=15)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        join(player)

    ada.wait_for_text("Wave", under="Playing", timeout=100)
    assert not cy.sees("Starts in") and not cy.sees("Wave", under="Playing"), "no HUD to onlookers"
    di.quit()
    ada.wait_until(lambda: loose_vorpuffs(ada), "the first Vorpuffs", 30)
    bo.wait_until(lambda: len(bo.objects(component=VORPUFF)) == len(ada.objects(component=VORPUFF)),
                  "both players to see the same Vorpuffs", 10)
    assert not cy.objects(component=VORPUFF), "onlookers see none of the game"
    ada.check_layout()
    assert throw_yarn(ada, PLAY_TIME) > 0

    ada_score, ada_lines = results(ada)
    bo_score, bo_lines = results(bo)
    assert any(SAVED_LINE in line for line in ada_lines)
    for player in (ada, bo):
        assert player.sees(f"{ada_score}") and player.sees(f"{bo_score}"), "one leaderboard"
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)
    ada.wait_for_no_text("Results")
    ada.wait_until(lambda: not ada.objects(component=VORPUFF), "the Vorpuffs to go", 5)


def test_a_player_alone_saves_vorpuffs_and_is_paid(stage):
    ada, = map_games.gather(stage, SCENE, minutes=15, count=1)
    wait_for_enrolment(ada)
    join(ada)
    ada.wait_for_text("Wave", under="Playing", timeout=100)
    assert throw_yarn(ada, PLAY_TIME) > 0
    score, lines = results(ada)
    assert any(SAVED_LINE in line for line in lines)
    assert ada.text_of("Summary/Placement/Place") == "1"
    map_games.close(ada)

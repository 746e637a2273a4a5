"""The chicken chase east of Spooky Hollow, from the calendar's call to the pay."""

import json
import math

from lumtree import ROOT, island, map_games
from lumtree.player import JourneyFailure

SCENE = "ZQVU_island"
GAME = json.loads((ROOT / "content/Data/MapGames/ChickenChaser.json").read_text())
YARD = json.loads((ROOT / "content/Data/ChickenChaser/MapData.json").read_text())
PEN = YARD["m_RescueBounds"]
CHICKEN = "World.MapGame_ZQVU_Chicken"
SAVED = "Chicken HUD/In Game/Playing/Saved/Count"
BUNTING = "Chicken Chaser/Bunting"
FARMER = "Chicken Chaser/Farmer"


def in_pen(position):
    centre, size = PEN["m_Position"], PEN["m_Scale"]
    return (abs(position[0] - centre["x"]) <= size["x"] / 2 + 0.3 and
            abs(position[2] - centre["y"]) <= size["y"] / 2 + 0.3)


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and the chickens' next round opens at 10:10:40, which the
    calendar's popup tells the players on the island."""
    for player in players:
        player.wait_for_text("Chicken Chaser", timeout=150)


def join(player):
    """Over the bridge to the farmer, who calls for helpers, and onto the straw."""
    island.walk_to(player, "Chicken Chaser/Farmer", near=3)
    player.wait_for_text("Step onto the straw circle")
    map_games.check_call_clear(player, "Chicken Chaser/Farmer", "Step onto the straw circle")
    island.walk_to(player, "Chicken Chaser/Join Circle")
    player.wait_for_text("Starts in")


def join_by_talking(player):
    """Or asks the farmer, who takes on helpers while he gathers them, and stays off the straw."""
    island.walk_to(player, "Chicken Chaser/Farmer", near=3)
    player.tap("Farmer Icon")
    player.wait_for_text("Will you help me")
    player.tap("I'll help!")
    player.wait_for_text("Starts in")
    player.tap("Farmer Icon")
    player.wait_for_text("Stay close")
    player.tap("I'm ready!")


def herd(player, seconds):
    """Walks up behind the chicken nearest to the pen, on the side away from it, again and again."""
    pen = (PEN["m_Position"]["x"], 0, PEN["m_Position"]["y"])
    until = player.clock + seconds
    while player.clock < until and player.sees("/", under="Saved"):
        loose = [tuple(chicken.position) for chicken in player.objects(component=CHICKEN)
                 if not in_pen(chicken.position)]
        if not loose:
            player.wait(1)
            continue
        chicken = min(loose, key=lambda at: math.dist((at[0], at[2]), (pen[0], pen[2])))
        away = (chicken[0] - pen[0], chicken[2] - pen[2])
        length = math.hypot(*away) or 1
        behind = (chicken[0] + away[0] / length * 1.8, 0, chicken[2] + away[1] / length * 1.8)
        try:
            island.walk_to(player, behind, near=1, taps=3)
        except JourneyFailure:
            pass  # the chicken has run on, or out of sight: go after it again
        # Standing behind it already, the herder lets the chicken run before looking again.
        player.wait(0.5)


def results(player):
    """The stat lines, once the results are up, after the reward card if there is one."""
    map_games.results(player, GAME["m_GameTime"] + 20)
    return [text for text in player.texts() if "Herded:" in text]


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=9)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, di):
        join(player)
    join_by_talking(bo)

    ada.wait_for_text("/", under="Saved", timeout=100)
    assert not cy.sees("Starts in") and not cy.sees("/", under="Saved"), "an onlooker has no HUD"
    di.quit()
    ada.wait_until(lambda: ada.objects(component=CHICKEN), "the first chickens", 30)
    cy.wait_until(lambda: len(cy.objects(component=CHICKEN)) == len(ada.objects(component=CHICKEN)),
                  "the onlooker to see the same chickens", 10)
    herd(ada, GAME["m_GameTime"])

    ada_lines, bo_lines = results(ada), results(bo)
    total = next(line for line in ada_lines if line.startswith("Total"))
    assert total in bo_lines, "both players count the same chickens in the pen"
    assert not cy.sees("Results")
    cy.wait_until(lambda: not cy.objects(component=CHICKEN), "the onlooker's chickens to go", 5)
    for player in (ada, bo):
        map_games.close(player)
    ada.wait_for_no_text("Results")


def test_a_player_alone_herds_chickens_and_is_paid(stage):
    ada, = map_games.gather(stage, SCENE, minutes=9, count=1)
    wait_for_enrolment(ada)
    join(ada)
    assert not ada.objects(BUNTING), "the flags are down until the chase starts"
    ada.wait_for_text("/", under="Saved", timeout=100)
    ada.object(BUNTING)
    ada.object("Pen Finder/Arrow")
    # The farmer's calls come in the HUD's banner while the chase runs.
    ada.wait_for_text("Walk behind a chicken", timeout=10)
    map_games.check_hud_clear(ada, "Chicken HUD")
    herd(ada, GAME["m_GameTime"])
    lines = results(ada)
    assert any(line.startswith("Chickens Herded:") for line in lines)
    assert ada.text_of("Summary/Placement/Place") == "1"
    map_games.close(ada)
    ada.wait_until(lambda: not ada.objects(BUNTING), "the flags to come down", 5)


def test_the_farmer_far_out_of_sight_says_nothing_over_the_island(stage):
    """From the island's arrival point the farmer stands beyond the screen's side: his call, which
    would point at nobody over the props there, waits until he is in view."""
    ada, = map_games.gather(stage, SCENE, minutes=9, count=1)
    wait_for_enrolment(ada)
    ada.wait_until(lambda: ada.objects(f"{FARMER}/Bubble Anchor/Canvas/Bubble"), "the call", 20)
    ada.wait(1)
    assert not ada.object(FARMER).onScreen
    assert not ada.sees("Step onto the straw circle"), "the call shows with the farmer out of view"
    ada.check_layout_at_every_size()
    join(ada)


def test_the_farmers_call_gives_way_to_his_talk(stage):
    """Talking with the farmer, the camera comes close, and his call would stand past the top of
    the screen, its words out of sight over the tip of its tail: it is not shown meanwhile."""
    ada, = map_games.gather(stage, SCENE, minutes=9, count=1)
    wait_for_enrolment(ada)
    island.walk_to(ada, FARMER, near=3)
    ada.wait_for_text("Step onto the straw circle")
    ada.tap("Farmer Icon")
    ada.wait_for_text("Will you help me")
    # The camera's way to the close view.
    ada.wait(1)

    def call_shown():
        return ada.get("CanvasGroup", "alpha", of=f"{FARMER}/Bubble Anchor/Canvas/Bubble") > 0

    for size in map_games.SIZES:
        ada.ask("resize", size)
        ada.wait(0.1)
        assert not call_shown(), f"the call stands cut at the top of the screen at {size}"
    ada.tap("Not now")
    ada.wait_until(call_shown, "the call to come back", 5)

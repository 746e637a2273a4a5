"""The spotlight dodge south of Spooky Hollow, from the calendar's call to the pay."""

import json

from lumtree import ROOT, island, map_games
from lumtree.player import JourneyFailure

SCENE = "ZQVU_island"
GAME = json.loads((ROOT / "content/Data/MapGames/SpotlightDodge.json").read_text())
PLAY = GAME["m_CinematicDuration"] + GAME["m_PlayDuration"]
DOG = "World.MapGame_ZQV_Dog"
MINE = "Spotlight HUD/In Game/Playing/Mine/Score"
ROOM = "Spotlight HUD/In Game/Playing/Room/Score"


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and the spotlight dodge opens its circle at 10:01:40."""
    for player in players:
        player.wait_for_text("Step onto the paw circle", timeout=150)
    map_games.check_call_clear(players[0], "Spotlight Dodge/Keeper", "Step onto the paw circle")


def join(player):
    map_games.join(player, "Spotlight Dodge/Join Circle")


def rescue_a_dog(player):
    """Taps the nearest waiting puppy until the server gives it, then walks it to the kennel."""
    __tracebackhide__ = True
    saved = int(player.text_of(MINE))
    for _ in range(6):
        # The puppies trot about, and may sit out of sight or behind the scores for a while.
        dogs = player.wait_until(
            lambda: [dog for dog in player.objects(component=DOG) if dog.onScreen and not dog.behind],
            "a puppy in sight", 90)
        here = island.position(player)
        dog = min(dogs, key=lambda dog: (dog.position[0] - here[0]) ** 2 +
                  (dog.position[2] - here[2]) ** 2)
        player.tap(dog.point)
        player.wait(4)
        try:
            island.walk_to(player, "Spotlight Dodge/Kennel", near=0.8)
            player.wait_until(lambda: int(player.text_of(MINE)) > saved, "the rescue", 3)
            return
        except JourneyFailure:
            continue  # caught by a light on the way, or no puppy in tow: the puppy ran back
    player.fail("no puppy reached the kennel")


def results(player):
    map_games.results(player, PLAY + 20)
    return [text for text in player.texts() if "Saved:" in text]


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        join(player)
    ada.wait_for_text("0", under="Mine", timeout=120)
    ada.wait_until(lambda: ada.objects(component=DOG), "the puppies", 30)
    assert not cy.objects(component=DOG), "an onlooker keeps no puppies"
    di.quit()
    rescue_a_dog(ada)
    bo.wait_until(lambda: bo.text_of(ROOM) == ada.text_of(ROOM), "Bo to count Ada's puppy", 5)
    assert bo.text_of(MINE) == "0"

    ada_lines, bo_lines = results(ada), results(bo)
    assert "Total Dogs Saved: 1" in ada_lines and "Total Dogs Saved: 1" in bo_lines
    assert "Dogs You Saved: 1" in ada_lines and "Dogs You Saved: 0" in bo_lines
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)


def test_a_player_alone_saves_a_dog_and_is_paid(stage):
    ada, = map_games.gather(stage, SCENE, count=1)
    wait_for_enrolment(ada)
    join(ada)
    ada.wait_for_text("0", under="Mine", timeout=120)
    ada.wait_until(lambda: ada.objects(component=DOG), "the puppies", 30)
    rescue_a_dog(ada)
    assert ada.text_of(ROOM) == "1"
    assert any(line == "Dogs You Saved: 1" for line in results(ada))
    map_games.close(ada)


def test_a_player_who_arrives_while_the_keeper_calls_is_named_clear_of_the_call(stage):
    ada, = map_games.gather(stage, SCENE, count=1)
    wait_for_enrolment(ada)
    map_games.check_arrival_clear_of_call(stage, ada, SCENE, "Spotlight Dodge/Keeper",
                                          "Step onto the paw circle")

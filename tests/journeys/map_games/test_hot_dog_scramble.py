"""The hot dog scramble south of Hero Pup City, from the calendar's call to the pay."""

import json
import math

from lumtree import ROOT, island, map_games

SCENE = "VRNA_island"
GAME = json.loads((ROOT / "content/Data/MapGames/HotDogScramble.json").read_text())
PLAY = GAME["m_CinematicDuration"] + GAME["m_Duration"]
HOTDOG = "World.MapGame_VRNA_HotDogScramble_HotDog"
HUD = "Hot Dog HUD/In Game/Playing"
MINE = f"{HUD}/Mine/Score"
KETCHUP = f"{HUD}/Teams/Ketchup Score"
MUSTARD = f"{HUD}/Teams/Mustard Score"
CIRCLE = "Hot Dog Scramble/Join Circle"
CHEF = "Hot Dog Scramble/Chef"
# The players wait this far from the middle of the circle, clear of its edge, for the call.
WAIT = 3.3


def wait_for_enrolment(*players):
    """The calendar starts at 10:00, and the scramble's round opens its circle at 10:13:40; the
    players walk down to the lawn, where the chef calls for them."""
    map_games.answer_the_call(players, CIRCLE, "Step onto the sausage circle", outside=WAIT)
    map_games.check_call_clear(players[0], CHEF, "Step onto the sausage circle")
    check_chef_clear(players[0])


def check_chef_clear(player):
    """Fails where a button of the island's screens stands over the chef himself, anywhere from
    his shoes to his hat, on a small, a wide or a very wide screen."""
    __tracebackhide__ = True
    x, y, z = player.object(CHEF).position
    for size in map_games.SIZES:
        player.ask("resize", size)
        player.wait(0.1)
        points = [player.project((x + side, y + up, z)) for up in (0.2, 1, 1.8)
                  for side in (-0.25, 0.25)]
        over = sorted({point.behind for point in points
                       if str(getattr(point, "behind", None) or "").startswith(
                           map_games.ISLAND_SCREENS)})
        if over:
            player.fail(f"the chef stands under {', '.join(over)} at {size}")


def team_of(player):
    """The banner says so for three seconds when play starts."""
    def banner():
        return next((text for text in player.texts() if text.startswith("You are on Team")), None)
    return player.wait_until(banner, "the team banner", 150).split()[-1]


def carrying(player):
    here = island.position(player)
    return any(abs(dog.position[0] - here[0]) < 1 and abs(dog.position[2] - here[2]) < 1 and
               dog.position[1] > here[1] + 0.4 for dog in player.objects(component=HOTDOG))


def deliver_a_hot_dog(player, team):
    """Taps the nearest hot dog of the team's kind until one is in hand, then takes it to the
    nearer basket."""
    __tracebackhide__ = True
    delivered = int(player.text_of(MINE))
    for _ in range(20):
        if not carrying(player):
            here = island.position(player)
            dogs = [dog for dog in player.objects(f"{team} Hot Dog", component=HOTDOG)
                    if dog.onScreen]
            if not dogs:
                player.wait(1)
                continue
            dog = min(dogs, key=lambda dog: (dog.position[0] - here[0]) ** 2 +
                      (dog.position[2] - here[2]) ** 2)
            player.tap(dog.point)
            player.wait(2.5)
            continue
        here = island.position(player)
        basket = "Basket East" if here[0] > GAME["m_Origin"][0] else "Basket West"
        player.tap_world(f"Hot Dog Scramble/{basket}")
        # A daze or the foot on the way drops the hot dog: then catch another.
        for _ in range(8):
            player.wait(1)
            if int(player.text_of(MINE)) > delivered:
                return
    player.fail("no hot dog reached a basket")


def results(player):
    map_games.results(player, PLAY + 20)
    return [text for text in player.texts() if "Times Dazed:" in text or "Times Stomped:" in text]


def test_two_teams_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    # The members wait off the circle for the call, so they step onto it in the order of the
    # calls below.
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=13, seed=6)
    wait_for_enrolment(ada, bo, cy, di)
    for player in (ada, bo, di):
        map_games.join(player, CIRCLE)
    assert team_of(ada) == "Ketchup" and team_of(bo) == "Mustard", "teams by order of joining"
    cy.wait_until(lambda: cy.objects(component=HOTDOG), "an onlooker to see the hot dogs run", 5)
    assert not cy.sees("You are on Team")
    di.quit()
    deliver_a_hot_dog(ada, "Ketchup")
    for player in (ada, bo):
        player.wait_until(lambda: player.text_of(KETCHUP) == "1", "the ketchup point", 5)
    deliver_a_hot_dog(bo, "Mustard")
    ada.wait_until(lambda: ada.text_of(MUSTARD) == "1", "the mustard point", 5)

    ada_lines, bo_lines = results(ada), results(bo)
    assert ada_lines and bo_lines
    names = ("bluefox1", "redcat1")
    assert map_games.board(ada, names) == map_games.board(bo, names), "one result for everyone"
    assert map_games.board(ada, names).count("Score: 1") == 2
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)
    cy.wait_until(lambda: not cy.objects(component=HOTDOG), "the lawn to be cleared", 40)


def test_a_player_alone_plays_a_whole_round_and_is_paid(stage):
    ada, = map_games.gather(stage, SCENE, minutes=13, count=1)
    wait_for_enrolment(ada)
    map_games.join(ada, CIRCLE)
    map_games.chat_a_while(ada)
    assert team_of(ada) == "Ketchup"
    map_games.check_hud_clear(ada, "Hot Dog HUD")
    check_chef_clear(ada)
    deliver_a_hot_dog(ada, "Ketchup")
    assert results(ada)
    map_games.close(ada)


def test_the_chefs_call_stands_clear_from_every_side_of_the_circle(stage):
    """A child may wait for the call on any side of the circle: from each, the chef's words stand
    clear of the island's buttons and of the chat, and his bubble of the notice of the next game,
    at every screen size."""
    ada, = map_games.gather(stage, SCENE, minutes=13, count=1)
    wait_for_enrolment(ada)
    middle = ada.object(CIRCLE).position
    for turn in range(8):
        angle = math.radians(45 * turn)
        spot = (middle[0] + math.cos(angle) * WAIT, middle[1], middle[2] + math.sin(angle) * WAIT)
        island.walk_to(ada, spot, near=map_games.WAITING_ROOM)
        map_games.check_call_clear(ada, CHEF, "Step onto the sausage circle")

"""A play of the book fair that goes wrong: paused (its mission and how-to-play pages read),
restarted, a book left for the robot, which shocks the shopkeeper who bumps into it, left to run
out into "Try Again", quit back to the island, and a later visit that remembers the tutorial is
done; a counter ordered from too fast, which shuts for a while and says so; and a first cross
customer, of whom Tamsen tells clear of the counters, the stands, the tills and their queues."""

import pytest
from lumtree import island, minigames

from runafair import fair

OPENED = 2


def test_a_play_is_paused_restarted_lost_and_quit_and_the_tutorial_is_remembered(stage):
    player = fair.open_shop(stage, "Easy")

    player.tap("Hud/Top/Options")
    player.wait_for_text("Paused")
    player.wait(1)
    player.check_layout()
    held = fair.session(player)["passedTime"]
    player.wait(2)
    assert fair.session(player)["passedTime"] == held, "the options freeze the shop"
    player.tap("Objectives")
    player.wait_for_text("Your mission")
    assert player.sees("BRONZE") and player.sees("2 CUSTOMERS"), "the medal and the customers it takes"
    player.check_layout()
    player.tap("Got it!")
    player.wait_for_text("Paused")
    player.tap("How to play")
    player.wait_for_text("Walk about the shop")
    for page in ("Dash", "Order, shelve and sell"):
        player.tap("Next Page")
        player.wait(0.8)
        assert player.sees(page)
        player.check_layout()
    player.tap("Instructions/Panel/Close")
    player.wait_for_text("Paused")
    assert fair.session(player)["passedTime"] == held, "the shop stays frozen behind its pages"
    player.tap("Keep playing")
    player.wait(1)
    assert fair.session(player)["passedTime"] > held

    # A book left lying on the floor brings the robot out through its flap to swallow it, and it
    # goes home again.
    fair.order(player, "Vornash")
    fair.walk_to(player, (3.0, -2.0))
    def reading(condition):
        def check():
            fair.read_stories(player, 0.25)  # a customer's cross story pauses the shop
            return condition()
        return check

    player.wait_until(reading(lambda: player.get("RunAFair.VacuumRobotDoor", "statusType") == OPENED),
                      "the robot's flap to open", 30)
    player.wait_until(reading(lambda: player.objects(None, component="RunAFair.RobotCollectBookState")),
                      "the robot to come for the book", 10)
    player.wait_until(reading(lambda: not fair.books_on_floor(player, "Vornash")),
                      "the robot to take it", 20)
    # Whoever bumps into it is shocked off their feet.
    def bumped():
        robot = fair.where(player, "RobotCharacter")
        fair._head(player, robot, 0.2, player.clock + 1.5, careful=False)
        return player.objects(None, component="RunAFair.LocalPlayerFallOverState")
    player.wait_until(bumped, "the robot to shock the shopkeeper", 20)
    player.wait_until(reading(lambda: player.objects(None, component="RunAFair.RobotWaitingAtHomeState")),
                      "the robot to go home through its flap", 20)

    player.tap("Hud/Top/Options")
    player.tap("Restart")
    fair.choose(player, "Easy")
    fair.wait_for_play(player)
    assert fair.session(player)["passedTime"] < 2, "a new play of the same shop"
    def remaining():
        fair.read_stories(player, 0.25)  # the first cross and angry customers' stories
        data = fair.session(player)
        return data["totalTime"] - data["passedTime"]

    player.wait_until(lambda: remaining() < 58, "a minute to go", 200)
    assert fair.session(player)["timeWarniningValues"]["0"]
    assert any(text.endswith("s") and text[:-1].isdigit() for text in player.texts()), \
        "the minute's warning counts down"
    fair.wait_for_results(player)
    assert player.sees("Try Again")
    assert fair.session(player)["resultType"] == 1
    player.check_layout()
    # Replay opens the same shop again at once; Next would offer the difficulties first.
    player.tap("Replay")
    fair.wait_for_play(player)
    assert not player.sees("Difficulty")
    assert player.get(fair.GAME, "levelData")["sceneName"] == "FAIR_BOOK_Shop_Morning"
    assert fair.session(player)["passedTime"] < 2, "a new play of the same shop"
    player.tap("Hud/Top/Options")
    player.tap("Quit")
    player.tap("QUIT")
    minigames.wait_until_back(player)
    x, _, z = island.position(player)
    island.walk_to(player, (x + 3, 0, z - 2))  # the island's own physics walks again

    player.restart()
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    fair.choose(player, "Easy")
    fair.wait_for_play(player)
    assert not fair.session(player)["isTutorial"], "the tutorial is not asked for again"
    assert player.get(fair.GAME, "levelData")["sceneName"] == "FAIR_BOOK_Shop_Morning"


def test_a_counter_ordered_from_too_fast_shuts_for_a_while_and_says_please_wait(stage):
    player = fair.open_shop(stage, "Easy")

    ordered = fair.shut_a_counter(player)
    assert ordered <= 6, f"the counter stays open after {ordered} books in a rush"
    player.key("Space", hold=0.05)
    player.wait(0.5)
    assert fair.counter_status(player, "Vornash") == 2, "a press while it is shut orders nothing"
    def open_again():
        fair.read_stories(player, 0.25)  # a cross customer's story pauses the shop
        return fair.counter_status(player, "Vornash") == 0
    player.wait_until(open_again, "the counter to open again", 20)


@pytest.mark.parametrize("difficulty", ["Easy", "Medium", "Hard"])
def test_tamsen_tells_of_a_cross_customer_clear_of_the_stands_the_tills_and_the_queues(
        stage, difficulty):
    player = fair.open_shop(stage, difficulty)

    player.wait_until(lambda: fair.story_on(player), "a cross customer's story", 60)
    player.wait_until_still("her line to come in")
    assert player.sees("getting cross")
    # She speaks from the top bar and the wall over the counters, right of the last one: what she
    # tells of, the cases and the tills, where a cross customer waits, and the counters stay in
    # sight.
    message = "story/Canvas/Messages/Right/Character Message/Content"

    def clear(size):
        for part in ("Holder/Bubble", "Portrait", "Name Tag"):
            fair.pieces_clear_of(player, f"{message}/{part}", size)

    player.check_layout_at_every_size(also=clear)
    fair.read_story(player)

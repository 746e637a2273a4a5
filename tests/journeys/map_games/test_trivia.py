"""Trivia on Survivor Shore, from the calendar's call to the pay."""

import json
import math

import pytest

from lumtree import ROOT, island, map_games, rewards
from lumtree.view import overlap

SCENE = "BRKW_island"
QUESTIONS = json.loads((ROOT / "content/Data/MapGames/Trivia.json").read_text())
ROUND = QUESTIONS["m_QuestionCount"]
LETTERS = "ABCD"
# Seconds of a question and of the pause after it.
QUESTION_TIME = QUESTIONS["m_TimeToAnswer"] + QUESTIONS["m_TimeBetweenQuestions"]
QUESTION = "Trivia HUD/In Game/Playing/Question Card/Question"
HOST_WORDS = "Trivia/Host/Bubble Anchor/Canvas/Bubble/Label"
# Pixels between the host's words and the screen's edge that show they were not cut there.
EDGE_ROOM = 4


def right_letter(question):
    """The player knows every answer of the server's list."""
    entry = next(entry for entry in QUESTIONS["m_Questions"] if entry["m_Question"] == question)
    return LETTERS[entry["m_CorrectAnswer"]]


def wait_for_enrolment(stage, *players):
    """The calendar starts at 10:00, and trivia's next round opens its circle at 10:22:40. The
    players arrive at the island's own point and walk over to the host, who calls for players."""
    for player in players:
        island.walk_to(player, "Trivia/Host", near=3)
        player.wait_for_text("Step onto the glowing circle", timeout=120)
    map_games.check_call_clear(players[0], "Trivia/Host", "Step onto the glowing circle")


def join(player):
    island.walk_to(player, "Trivia/Join Circle")
    player.wait_for_text("Starts in")


def circle_box(player, zone, radius=1.25):
    """The box on the screen around a zone's circle on the ground, from points round its rim."""
    x, y, z = player.object(zone).position
    rim = [player.project((x + radius * math.cos(turn * math.pi / 8), y,
                           z + radius * math.sin(turn * math.pi / 8))).point for turn in range(16)]
    left, bottom = min(point[0] for point in rim), min(point[1] for point in rim)
    return (left, bottom, max(point[0] for point in rim) - left, max(point[1] for point in rim) - bottom)


def wrong_letter(question):
    return next(letter for letter in LETTERS if letter != right_letter(question))


def answer_each_question(stage, players, answering, letter=right_letter):
    """Every question in turn: those in `answering` walk to the `letter` that it gives, by default
    the right answer; the others stay."""
    asked = []
    for number in range(ROUND):
        question = players[0].wait_until(
            lambda: players[0].sees("?", under="Question Card") and
            (players[0].text_of(QUESTION) not in asked) and players[0].text_of(QUESTION),
            "the next question", QUESTION_TIME + 10)
        asked.append(question)
        for player in players[1:]:
            # The others may be a network tick behind, but get the same question.
            player.wait_until(lambda: player.text_of(QUESTION) == question,
                              "every player to get the same question", 5)
        for player in answering:
            island.walk_to(player, f"Zone {letter(question)}", near=0.8)
        players[0].wait_for_text("The answer is", timeout=QUESTION_TIME)
    return asked


def collect_pay(player, right):
    """Settles the results, collecting every reward card, of which one must be the game's: 5
    tokens and 10 XP for each right answer. With none right there is no such card."""
    __tracebackhide__ = True
    paid = rewards.pays(map_games.results(player, QUESTION_TIME + 10))
    assert paid == ([(5 * right, 10 * right)] if right else []), f"the pay for {right} right"


def assert_host_words_inside_screen(player, words):
    """The driver gives the part of a text that the screen shows, so words that run off it end
    right at its edge."""
    __tracebackhide__ = True
    view = player.look()
    said = [text for text in view.texts if text.path == HOST_WORDS and text.text == words]
    assert said, f"the host does not say {words!r}"
    x, y, width, height = said[0].rect
    right, top = view.size
    assert EDGE_ROOM <= x and x + width <= right - EDGE_ROOM, f"{words!r} leaves the screen"
    assert EDGE_ROOM <= y and y + height <= top - EDGE_ROOM, f"{words!r} leaves the screen"


@pytest.mark.parametrize("size", [(1024, 768), (1280, 720), (2560, 1080)],
                         ids=lambda size: "{}x{}".format(*size))
def test_the_hosts_words_stay_inside_the_screen(stage, size):
    """Seen from the arena, the host stands near the screen's right edge, the more so at 4:3."""
    stage.start_server()
    stage.skip(minutes=21)
    ada = island.member(stage, "bluefox1", scene=SCENE, size=size)
    wait_for_enrolment(stage, ada)
    assert_host_words_inside_screen(ada, "Trivia time! Step onto the glowing circle to play.")
    join(ada)
    ada.wait_for_text("Walk to the letter", timeout=100)
    assert_host_words_inside_screen(ada, "Walk to the letter you think is right!")


def test_two_players_and_an_onlooker_agree_and_a_leaver_holds_nobody_up(stage):
    ada, bo, cy, di = map_games.gather(stage, SCENE, minutes=21)
    wait_for_enrolment(stage, ada, bo, cy, di)
    for player in (ada, bo, di):
        join(player)

    ada.wait_for_text("?", under="Question Card", timeout=100)
    assert not cy.sees("The answer is") and not cy.sees("Starts in"), "an onlooker has no HUD"
    cy.wait_for_no_text("bluefox1")  # the players are hidden from an onlooker
    di.quit()
    # Bo stands by D and stays there.
    island.walk_to(bo, "Zone D", near=0.8)
    asked = answer_each_question(stage, [ada, bo], answering=[ada])
    bo_right = sum(right_letter(question) == "D" for question in asked)

    # The reward card comes over the results.
    collect_pay(ada, ROUND)
    collect_pay(bo, bo_right)
    assert ada.text_of("Summary/Score") == str(ROUND)
    assert bo.text_of("Summary/Score") == str(bo_right)
    assert ada.text_of("Summary/Placement/Place") == "1"
    if bo_right < ROUND:
        assert bo.text_of("Summary/Placement/Place") == "2"
    for player in (ada, bo):
        assert player.sees(f"Correct Answers: {ROUND if player is ada else bo_right}")
        assert player.sees(f"Score: {ROUND}") and player.sees(f"Score: {bo_right}"), "one result"
    assert not cy.sees("Results")
    map_games.close(ada)
    map_games.close(bo)
    ada.wait_for_no_text("Results")
    cy.wait_for_text("bluefox1")


def test_a_player_alone_plays_a_whole_round(stage):
    ada, = map_games.gather(stage, SCENE, minutes=21, count=1)
    wait_for_enrolment(stage, ada)
    join(ada)
    ada.wait_for_text("?", under="Question Card", timeout=100)
    answer_each_question(stage, [ada], answering=[ada])
    collect_pay(ada, ROUND)
    assert ada.sees("You came") and ada.text_of("Summary/Placement/Place") == "1"
    map_games.close(ada)


def test_a_round_without_a_right_answer_is_not_cheered(stage):
    ada, = map_games.gather(stage, SCENE, minutes=21, count=1)
    wait_for_enrolment(stage, ada)
    join(ada)
    ada.wait_for_text("?", under="Question Card", timeout=100)
    answer_each_question(stage, [ada], answering=[ada], letter=wrong_letter)
    collect_pay(ada, 0)
    assert ada.sees(f"Incorrect Answers: {ROUND}")
    assert ada.objects("Summary/Good Try") and not ada.objects("Summary/Cheer")
    ada.check_layout()
    map_games.close(ada)


def test_a_player_who_arrives_during_a_question_is_named_over_the_card(stage):
    ada, = map_games.gather(stage, SCENE, minutes=21, count=1)
    wait_for_enrolment(stage, ada)
    join(ada)
    ada.wait_for_text("?", under="Question Card", timeout=100)
    island.member(stage, "redcat1", scene=SCENE)
    # The notice lies where the card is; a notice under the card is not seen.
    ada.wait_for_text("redcat1 joined")
    assert ada.sees("?", under="Question Card")
    for size in ("1024x768", "2560x1080", "1280x720"):
        ada.ask("resize", size)
        ada.wait(0.1)
        assert ada.sees("redcat1 joined")
        # Nor does it lie over a circle to stand on: the child must see each whole to choose.
        notice = ada.object("Joined Entry/Mask/Pill").rect
        for letter in LETTERS:
            assert not overlap(notice, circle_box(ada, f"Zone {letter}")), \
                f"the notice lies over {letter}'s circle at {size}"
        ada.check_layout()


def test_the_options_open_over_a_question_by_tap_or_escape_and_work(stage):
    ada, = map_games.gather(stage, SCENE, minutes=21, count=1)
    wait_for_enrolment(stage, ada)
    join(ada)
    ada.wait_for_text("?", under="Question Card", timeout=100)
    ada.tap("Options")
    # The card lies where the window's sliders and the chat's switch are.
    ada.wait_for("Music")
    for label in ("Music", "Sounds", "Let me chat", "Change Room"):
        assert ada.sees(label), f"{label!r} is hidden"
    ada.check_layout()
    ada.drag("Music", (0, ada.control("Music").point[1]))
    assert ada.control("Music").value == 0
    ada.tap("Chat Switch")
    assert not ada.get("Toggle", "isOn", of="Chat Switch")
    ada.tap("Chat Switch")
    assert ada.get("Toggle", "isOn", of="Chat Switch")
    ada.tap("Close")
    ada.wait_for_no_text("Let me chat")
    # Escape opens them as on the bare island, and closes them again, while the round goes on.
    ada.key("Escape")
    ada.wait_for("Options (OPEN)/Content/Window/Close")
    ada.check_layout_at_every_size()
    ada.key("Escape")
    ada.wait_for_no_text("Let me chat")
    ada.wait_for_text("?", under="Question Card", timeout=QUESTION_TIME)


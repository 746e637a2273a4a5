"""The word scramble, from its portal and from the launcher."""

import pytest
from lumtree import island, minigames

GAME = "WordPuzzles.WordScrambleManager"
ROW = "WordPuzzles.WordRow"


def blocks(player, row):
    """The letter and the screen point of each block, from left to right."""
    letters = [text for text in player.ask("look")["texts"] if f"/Row {row}/" in text["path"]]
    return [(text["text"], (text["x"], text["y"])) for text in sorted(letters, key=lambda t: t["x"])]


def word_of(player, row):
    return player.get(ROW, "m_Word", of=f"Row {row}")


def solve(player, row):
    for place, letter in enumerate(word_of(player, row)):
        standing = blocks(player, row)
        if standing[place][0] != letter:
            source = next(point for each, point in standing[place:] if each == letter)
            player.drag(source, standing[place][1])
            player.wait(0.6)
    assert player.get(ROW, "m_Completed", of=f"Row {row}")


@pytest.mark.parametrize("platform", [None, "android"])
def test_four_words_win_gold_and_the_seconds_left(stage, platform):
    player = island.guest(stage, **({"platform": platform} if platform else {}))
    minigames.enter_portal(player, "Word Scramble Portal")
    player.check_layout()
    player.tap("Start")
    player.wait(0.5)
    player.check_layout()
    for row in range(4):
        solve(player, row)
    left = player.get(GAME, "m_TimeLeft")
    player.wait_for("Replay")
    assert player.objects("Stats/Gold") and player.text_of("Stats/Score") == str(int(left))
    player.tap("Quit")
    minigames.wait_until_back(player)
    the_card_comes_first_and_is_counted_when_collected(player)


def the_card_comes_first_and_is_counted_when_collected(player):
    """The question waits for the cards, and the HUD counts a card's tokens only as it goes."""
    player.wait_for("Collect")
    player.wait(minigames.QUESTION_COMES)
    assert not player.sees(minigames.RATE_QUESTION)
    counted = int(player.text_of("Tokens/Label"))
    won = int(player.text_of("Main/Tokens/Number"))
    player.picture(player.data / "card.png")
    player.tap("Collect")
    player.wait(0.3)
    assert counted < int(player.text_of("Tokens/Label")) < counted + won, "it counts up"
    while player.can_tap("Collect"):
        player.tap("Collect")
        player.wait(1)
    player.wait_for_text(minigames.RATE_QUESTION, timeout=minigames.QUESTION_COMES)
    assert not player.sees("Collect")
    assert int(player.text_of("Tokens/Label")) >= counted + won
    player.picture(player.data / "question.png")
    player.tap("No Thanks")


def test_a_loss_reveals_the_words_and_scores_nothing(stage):
    player = island.guest(stage)
    minigames.launch(player, "Word Scramble")
    player.tap("Start")
    player.wait(0.5)
    solve(player, 0)
    player.wait(player.get(GAME, "m_TimeLeft") + 5)
    for row in range(4):
        assert "".join(letter for letter, _ in blocks(player, row)) == word_of(player, row)
    player.wait_for("Replay")
    assert player.text_of("Stats/Score") == "Good try!"
    player.tap("Replay")
    player.wait(1)
    solve(player, 1)
    minigames.quit_by_pause(player)

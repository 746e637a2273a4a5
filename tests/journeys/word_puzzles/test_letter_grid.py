"""The letter grid, played by reading the tiles on screen."""

from lumtree import BUILD, island, minigames

GAME = "WordPuzzles.LetterGridManager"
WORD_LIST = BUILD / "generated/content/Assets/Resources/words.txt"
WORDS = set(WORD_LIST.read_text().upper().split())
BEGINNINGS = {word[:length] for word in WORDS for length in range(1, len(word))}


def read_board(player):
    """Maps each (column, row) to the letter there and its place on screen."""
    shown = sorted((text for text in player.look().texts if text.path.endswith("Tile/Letter")),
                   key=lambda text: (round(text.x), text.y))
    assert len(shown) == 20
    return {divmod(index, 4): (text.text, (text.x, text.y)) for index, text in enumerate(shown)}


def words_from(board, path, word):
    if word in WORDS:
        yield path
    if word in BEGINNINGS:
        column, row = path[-1]
        for cell, (letter, _) in board.items():
            if cell not in path and abs(cell[0] - column) <= 1 and abs(cell[1] - row) <= 1:
                yield from words_from(board, [*path, cell], word + letter)


def trace_longest_word(player):
    board = read_board(player)
    path = max((path for cell in board for path in words_from(board, [cell], board[cell][0])), key=len)
    before = player.get(GAME, "m_CurrentScore")
    player.drag(*(board[cell][1] for cell in path), seconds=1)
    player.wait(1.2)
    assert player.text_of("Word") == "".join(board[cell][0] for cell in path)
    assert player.get(GAME, "m_CurrentScore") > before


def test_tracing_words_wins_gold(stage):
    player = island.member(stage)
    minigames.enter_portal(player, "Letter Grid Portal")
    player.check_layout()
    player.tap("Play")
    while player.get(GAME, "m_CurrentScore") < 150:
        trace_longest_word(player)
    player.check_layout()
    score = player.text_of("Score/Label")
    assert player.get(GAME, "m_TimeRemaining") > 120

    player.wait(player.get(GAME, "m_TimeRemaining"))
    player.wait_for_text("Your score")
    player.wait_for_text(score)
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)


def test_a_round_by_touch_is_paused_given_up_and_replayed(stage):
    player = island.guest(stage, platform="android")
    minigames.launch(player, "Letter Grid")
    player.tap("Play")
    trace_longest_word(player)

    player.tap("Pause")
    time_left = player.get(GAME, "m_TimeRemaining")
    player.wait(5)
    assert player.get(GAME, "m_TimeRemaining") == time_left
    player.tap("Resume")
    player.tap("Give up")
    player.tap("Replay")
    player.wait_for_text("1:58")
    assert player.text_of("Score/Label") == "0"
    trace_longest_word(player)
    minigames.quit_by_pause(player)

"""The memory cards, from their portal in Tellmoor and from the launcher."""

from lumtree import island, minigames

GAME = "WordPuzzles.MemoryGridController"
CARD = "WordPuzzles.MemoryCard"


def wait_for_level(player, level):
    """Returns the names of the cards, with each pair together."""
    player.wait_for_text(f"Level {level}")
    player.wait_until(lambda: player.get(GAME, "m_IsGameActive"), "the clock to start")
    player.wait(0.5)
    cards = [f"Card {i}" for i in range(len(player.objects(component=CARD)))]
    return sorted(cards, key=lambda card: player.get(CARD, "m_Group", of=card))


def test_two_levels_without_a_mistake_win_gold_and_a_trophy(stage):
    player = island.guest(stage, scene="TLMR_island")
    minigames.enter_portal(player, "Memory Cards Portal")
    player.check_layout()
    player.tap("Start")
    for level, count in (1, 12), (2, 20):
        cards = wait_for_level(player, level)
        assert len(cards) == count
        player.check_layout()
        for card in cards:
            player.tap(card)
    player.wait_for("Replay")
    assert player.objects("Stats/Gold")
    assert player.text_of("Stats/Score") == str(int(player.get(GAME, "m_TimeRemaining")))
    player.tap("Quit")
    minigames.wait_until_back(player)
    minigames.wait_for_trophy(player, "Perfect Memory", timeout=60)


def test_the_clock_waits_for_a_pause_and_ends_the_game(stage):
    player = island.member(stage)
    minigames.launch(player, "Memory Cards")
    player.tap("Start")
    cards = wait_for_level(player, 1)
    player.tap(cards[0])
    player.tap(cards[2])
    player.tap("Pause")
    left = player.get(GAME, "m_TimeRemaining")
    player.wait(5)
    assert player.get(GAME, "m_TimeRemaining") == left
    player.tap("Resume")
    player.wait(left)
    player.wait_for("Replay")
    assert player.text_of("Stats/Score") == "Good try!"
    player.tap("Replay")
    wait_for_level(player, 1)
    assert player.sees("00:44")
    minigames.quit_by_pause(player)

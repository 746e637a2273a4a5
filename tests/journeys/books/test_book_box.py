"""Boxley, the book box that hides on the spooky island."""

from lumtree import island, minigames

BOX = "Hub.BookBoxController"
CHATTING = 2
HIDING = 4


def start_hunt(player):
    island.use(player, "Boxley")
    player.wait_for_text("hide and seek")
    player.tap("Yes, let's play!")
    player.wait_until(lambda: player.get(BOX, "m_currentState") == HIDING, "the box to hide")
    player.wait_for_text("60")


def test_the_box_found_pays_with_its_hat_once_and_unfound_only_says_goodbye(stage):
    player = island.guest(stage, "ZQVU_island")
    start_hunt(player)
    island.use(player, "Boxley")
    player.wait_for_text("You found me! Hooray!")
    player.wait_for_text("Quick Finder")
    player.wait_for_text("best seeker ever")
    player.check_layout_at_every_size()
    player.tap("Thanks, Boxley!")
    player.wait_for_text("Hooray!")
    assert player.sees("25") and player.sees("10")
    player.tap("Collect")
    player.wait_for_text("Book Box Hat")
    minigames.collect_rewards(player)
    island.wait_until_free(player)

    start_hunt(player)
    island.use(player, "Boxley")
    player.wait_for_text("sharp as a bookmark")
    player.tap("Thanks, Boxley!")
    player.wait_for_text("Hooray!")
    assert player.sees("25") and player.sees("10")
    player.tap("Collect")
    player.wait(1)
    assert not player.sees("Book Box Hat")
    island.wait_until_free(player)

    start_hunt(player)
    player.wait(61)
    player.wait_for_text("Time's up!")
    player.wait_for_text("play again some time")
    assert not player.can_tap("Close", under="Dialogue")
    player.tap("Okay, bye!")
    player.wait_until(lambda: player.get(BOX, "m_currentState") != CHATTING, "the box to roam")


def test_a_grade_group_opens_its_books(stage):
    player = island.guest(stage, "ZQVU_island")
    island.use(player, "Boxley")
    player.tap("Show me some books")
    player.tap("Ages 11 and 12")
    player.wait_for_text("Sir Crumb and the Cheese Moon")
    assert player.sees("The Egg in the Attic")

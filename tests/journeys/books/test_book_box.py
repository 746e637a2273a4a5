"""Boxley, the book box that hides on the spooky island."""

from lumtree import island, minigames
from lumtree.view import overlap

BOX = "Hub.BookBoxController"
CHATTING = 2
HIDING = 4
# Up to its lid.
BOX_HEIGHT = 1.05
# Of the screen's height, that Boxley stands at the least when seen up close; from the island's
# camera it stands less than a tenth.
UP_CLOSE = 0.15
SCREEN_HEIGHT = 720


def start_hunt(player):
    island.use(player, "Boxley")
    player.wait_for_text("hide and seek")
    player.tap("Yes, let's play!")
    player.wait_until(lambda: player.get(BOX, "m_currentState") == HIDING, "the box to hide")
    player.wait_for_text("60")


def wait_until_seen_talking(player):
    """Boxley comes up close to the camera that it talks to, as at its first words: from its foot
    to its lid a good part of the screen's height, with none of it under the speech."""
    def seen():
        speech = player.object("Dialogue Screen/Content/Speech").rect
        x, y, z = player.object("Boxley").position
        foot, lid = (player.project((x, y + height, z)) for height in (0, BOX_HEIGHT))
        return (all(point.onScreen and not overlap(speech, (point.x, point.y, 0.1, 0.1))
                    for point in (foot, lid)) and lid.y - foot.y > UP_CLOSE * SCREEN_HEIGHT)
    player.wait_until(seen, "Boxley to be seen up close and clear of its speech", timeout=5)


def test_the_box_found_pays_with_its_hat_once_and_unfound_only_says_goodbye(stage):
    player = island.guest(stage, "ZQVU_island")
    start_hunt(player)
    island.use(player, "Boxley")
    player.wait_for_text("You found me! Hooray!")
    player.wait_for_text("Quick Finder")
    player.wait_for_text("best seeker ever")
    wait_until_seen_talking(player)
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
    wait_until_seen_talking(player)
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
    wait_until_seen_talking(player)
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

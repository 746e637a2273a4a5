"""A child who taps and types anywhere, for a long while: nothing breaks and nothing is logged."""

import random

import pytest

from lumtree import island, start

# Eight players, 20,000 actions in all.
ACTIONS = 2500
# What a child's own mistakes make the game log, as it should.
MISTAKES = [r"Showing error popup"]
SIZE = (1280, 720)
KEYS = ["Escape", "Return", "Space", "Tab", "Backspace", "Up", "Down", "Left", "Right", "A", "W", "S", "D",
        "1", "LeftControl+A"]
# Words that a child could type into any field that happens to be open.
WORDS = ["hello", "cat", "1234", "\u00e9t\u00e9 \U0001F600", "<b>hi</b>", "' or 1=1 --", "%s%n", "a" * 300]


def act(player, rng):
    """One tap, drag, key or typed word, at a random spot."""
    x, y = rng.uniform(0, SIZE[0] - 1), rng.uniform(0, SIZE[1] - 1)
    roll = rng.random()
    if roll < 0.75:
        player.tap((x, y))
    elif roll < 0.85:
        player.drag((x, y), (rng.uniform(0, SIZE[0] - 1), rng.uniform(0, SIZE[1] - 1)), seconds=0.2)
    elif roll < 0.95:
        player.key(rng.choice(KEYS))
    else:
        player.type(rng.choice(WORDS))


def play_at_random(player, seed):
    for mistake in MISTAKES:
        player.expect_error(mistake)
    rng = random.Random(seed)
    for _ in range(ACTIONS):
        if not player.running:
            # A tap on "Quit" ends the game cleanly; the child starts it again.
            player.start()
        act(player, rng)
        if rng.random() < 0.01:
            player.wait(rng.uniform(0.5, 3))


@pytest.mark.parametrize("seed", range(7))
def test_a_member_taps_anywhere_across_the_hub_and_nothing_breaks(stage, seed):
    player = start.member_on_island(stage, size=SIZE, seed=seed)
    island.wait_until_free(player)
    play_at_random(player, seed)
    player.quit()
    player.start()
    player.wait_until(lambda: player.scene == "MainMenu", "the menu after a restart", 60)


def test_a_new_guest_taps_anywhere_through_the_first_screens_and_nothing_breaks(stage):
    stage.start_server()
    player = stage.player(size=SIZE, seed=7)
    play_at_random(player, 7)

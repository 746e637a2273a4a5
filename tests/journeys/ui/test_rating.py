"""The question that follows the second ride of a run."""

from pathlib import Path

import pytest

from lumtree import island

QUESTION = "Having fun?"


def is_asked_after_two_rides(player):
    for _ in range(2):
        island.wait_until_free(player)
        assert not player.sees(QUESTION)
        island.use(player, "Signpost")
        player.object("Island Transition")
        player.wait_until(lambda: not player.objects("Island Transition"), "the ride to end", 40)
    player.wait(1)
    return player.sees(QUESTION)


def test_later_means_two_days(stage):
    player = stage.player(scene="RoundTrip_island", content=Path(__file__).parent / "content")

    def come_back(days):
        player.quit()
        stage.skip(days=days)
        player.start()

    assert is_asked_after_two_rides(player)
    player.tap("Later")
    come_back(days=1)
    assert not is_asked_after_two_rides(player)
    come_back(days=1)
    assert is_asked_after_two_rides(player)


@pytest.mark.parametrize("answer", ["Rate It", "No Thanks"])
def test_the_other_answers_are_kept_unreadably(stage, answer):
    player = stage.player(scene="RoundTrip_island", content=Path(__file__).parent / "content")
    assert is_asked_after_two_rides(player)
    player.tap(answer)
    player.quit()
    assert not any(b"RateMe" in file.read_bytes() for file in player.data.rglob("*") if file.is_file())
    stage.skip(days=3)
    player.start()
    assert not is_asked_after_two_rides(player)

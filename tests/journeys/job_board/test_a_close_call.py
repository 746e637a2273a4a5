"""A card that is about to run out: the sitters tell the child to hurry, and when the child staffs
it in time their story ends there and the card asks to be tapped to finish sooner. Their words
leave the flashing card in sight on the squarest screen and on the widest, where the cards fill
the board's height and the sitters speak from beside them."""

import pytest

from lumtree import minigames

from job_board import board

FASTER = "family job to complete it faster!"


def expiring_cards(player):
    return [card for card in player.objects(component=board.CARD)
            if player.objects(card.path) and player.get(board.CARD, "isExpiring", of=card.path)]


def story_waits(player):
    return minigames.is_story_playing(player) and player.get(minigames.STORY, "lockCount") > 0


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_a_card_staffed_as_it_runs_out_ends_the_story_and_asks_for_taps(stage, size):
    player = board.first_visit_through_tutorial(stage, size=size)
    player.wait_until(lambda: board.session(player)["isStarted"], "the first day")

    # The child leaves the first cards waiting and reads on until the sitters wait for the
    # flashing card.
    for _ in range(400):
        if story_waits(player) and expiring_cards(player):
            break
        if board.story_talks(player):
            board.check_cards_in_sight(player)
            player.key("Space")
        player.wait(0.3)
    else:
        player.fail("the story never waited for the flashing card")
    assert player.get(minigames.STORY, "isRunning")

    card = expiring_cards(player)[0]
    board.staff(player, card)
    player.wait_until(lambda: player.get(board.CARD, "status", of=card.path) == board.RUNNING,
                      "the card to run")
    player.wait_until(lambda: not minigames.is_story_playing(player), "the story to end")
    player.wait_for_text(FASTER)
    player.check_layout()
    player.tap(card.point)
    player.wait_for_text("Keep ")
    assert player.sees(FASTER)
    player.wait_until(lambda: not player.objects(card.path), "the card to finish", 30)
    player.wait_for_no_text(FASTER)

    board.play_day(player)
    assert board.session(player)["jobsCompleted"] >= 1

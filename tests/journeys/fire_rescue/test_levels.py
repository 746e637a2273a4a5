"""Every room played one after another at Easy, each by the arrow keys and Space: the first
room's one bin, then red and blue barrels each into the bin of its colour, with the fires put out
between the alarms and a way picked round bins and flames; play again after each pass opens the
level menu on the next room. After the last room Morvik tells, once, that every room on Easy is
saved, and play again opens the difficulty menu on Medium."""

from lumtree import island, minigames

from fire_rescue import rescue

ROOMS = 4


def test_every_room_is_won_one_after_the_other(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Easy")
    # Back another day: the drill is done, and the level menu leads into the first room.
    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    player.tap("Play")
    rescue.choose_difficulty(player, "Easy")
    rescue.choose_level(player, 1)
    rescue.win_every_room(player, ROOMS, "Easy", {ROOMS: "You saved every room on Easy"}, "BRONZE")
    player.wait_for_text("COMPLETE")
    player.wait_for_text("DIFFICULTY: MEDIUM")
    assert player.get(rescue.GAME, "currentDifficulty") == 1

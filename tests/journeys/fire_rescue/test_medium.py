"""Every room at Medium by W A S D and Return, from a first visit whose drill keeps the
difficulty: the options' difficulty and level menus start the first room again, each pass wins
silver and opens the next room, and the pass that saves the last room makes Morvik tell, once,
that every room on Medium is saved; play again opens the difficulty menu on Easy, the first one
still to finish, and a room won again goes straight to its result."""

from fire_rescue import rescue

ROOMS = 4


def test_every_room_is_won_at_medium_by_the_letter_keys_and_return(stage):
    player = rescue.enter(stage, letters=True)
    rescue.through_the_drill(player, "Medium")
    rescue.start_playing(player)
    player.tap("Options")
    player.tap("Levels")
    rescue.choose_difficulty(player, "Medium")
    rescue.choose_level(player, 1)
    rescue.win_every_room(player, ROOMS, "Medium", {ROOMS: "Every room saved on Medium"}, "Silver medal!")
    player.wait_for_text("DIFFICULTY: EASY")
    assert player.get(rescue.GAME, "currentDifficulty") == 0, "the first difficulty not finished"

    rescue.win_again(player, "Medium", "Silver medal!")

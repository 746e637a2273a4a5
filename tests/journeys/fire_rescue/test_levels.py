"""The rooms played one after another at Easy, each by the arrow keys and Space: the first
room's one bin, then the second room's red and blue barrels, each into the bin of its colour,
with the fires put out between the alarms; play again after each pass opens the level menu on the
next room."""

from lumtree import minigames

from fire_rescue import rescue


def test_the_first_two_rooms_are_won_one_after_the_other(stage):
    player = rescue.enter(stage)
    player.tap("Play")
    rescue.choose_difficulty(player, "Easy")
    minigames.read_story(player)
    for number in (1, 2):
        rescue.start_playing(player)
        assert rescue.session(player)["playedLevelId"] == number - 1
        rescue.play_room(player)
        rescue.wait_for_results(player)
        assert player.sees(f"PASSED LEVEL {number}") and player.sees("BRONZE")
        player.tap("Play again")
        rescue.choose_level(player, number + 1)
    rescue.start_playing(player)
    assert rescue.session(player)["playedLevelId"] == 2

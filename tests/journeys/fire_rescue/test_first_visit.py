"""A new player's first visit: the card in the island's games launcher, the title and the
difficulty menu lead to Morvik's fire drill talk, then the first room, which is won by the arrow
keys and Space: both barrels into the bin, the fires sprayed out with extinguishers from the
cabinet, and out of the open door to a bronze medal. After the game is started again the drill is
not told again, the first room counts as passed and the second is open."""

from lumtree import island, minigames

from fire_rescue import rescue


def test_the_first_visit_hears_the_drill_and_wins_the_first_room_by_the_keys(stage):
    player = rescue.enter(stage)
    player.check_layout()
    player.tap("Play")
    player.wait_for_text("0/4 PASSED")
    rescue.choose_difficulty(player, "Easy")
    player.wait_for_text("Welcome to fire school")
    minigames.read_story(player)
    rescue.start_playing(player)
    assert (rescue.session(player)["playedLevelId"], rescue.session(player)["playedDifficultyOption"]) == (0, 0)
    player.check_layout()
    rescue.play_room(player)
    rescue.wait_for_results(player)
    assert player.sees("PASSED LEVEL 1") and player.sees("BRONZE")
    player.check_layout()
    player.tap("Quit")
    minigames.wait_until_back(player)

    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    player.tap("Play")
    player.wait_for_text("1/4 PASSED")
    rescue.choose_difficulty(player, "Easy")
    assert not minigames.is_story_playing(player)
    rescue.choose_level(player, 2)
    rescue.start_playing(player)
    assert rescue.session(player)["playedLevelId"] == 1

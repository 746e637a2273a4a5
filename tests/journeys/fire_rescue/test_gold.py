"""The first room at Hard, won by the keys: a gold medal, for which Morvik speaks once; the same
room won again at Hard goes straight to its result."""

from lumtree import minigames

from fire_rescue import rescue


def test_a_first_gold_medal_is_told_once(stage):
    player = rescue.enter(stage)
    player.tap("Play")
    rescue.choose_difficulty(player, "Hard")
    rescue.drill(player)
    rescue.start_playing(player)
    rescue.play_room(player)
    player.wait_for_text("A gold medal!", timeout=30)
    minigames.read_story(player)
    rescue.wait_for_results(player)
    assert player.sees("PASSED LEVEL 1") and player.sees("GOLD")

    player.tap("Play again")
    rescue.choose_level(player, 1)
    rescue.start_playing(player)
    rescue.play_room(player)
    rescue.wait_for_results(player)
    assert not minigames.is_story_playing(player)
    assert player.sees("GOLD")

"""The first room at Hard, won by the keys, for a player whose record already has the other rooms
passed at Hard: Morvik tells, once, that every room on Hard is saved; the room won again brings
his word on a first gold medal, once; and won a third time it goes straight to its result."""

from lumtree import minigames

from fire_rescue import rescue


def test_every_room_at_hard_and_a_first_gold_medal_are_each_told_once(stage):
    player = rescue.enter(stage)
    rescue.passed_before(player, "Hard", [2, 3, 4])
    rescue.through_the_drill(player, "Hard")
    stories = ["You saved every room on Hard", "A gold medal!", None]
    for number, story in enumerate(stories):
        if number:
            player.tap("Play again")
            if number == 1:
                rescue.choose_difficulty(player, "Hard")
            rescue.choose_level(player, 1)
        rescue.start_playing(player)
        rescue.play_room(player)
        if story:
            player.wait_for_text(story, timeout=30)
            minigames.read_story(player)
        rescue.wait_for_results(player)
        assert not minigames.is_story_playing(player)
        assert player.sees("PASSED LEVEL 1") and player.sees("GOLD")

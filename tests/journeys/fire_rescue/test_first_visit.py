"""A new player's first visit: the portal on the survivors' island, the title and the
difficulty menu lead to Morvik's fire drill, walked step by step as he asks (to the ring, an
extinguisher from the cabinet, the alarm's fires put out, both barrels into the bin, out of the
door); then the first room is won by the arrow keys and Space, to a bronze medal, and back on the
island nothing is paid. After the program is started again and the game opened from its card in
the games launcher, the drill is not given again, the first room counts as passed and the second
is open."""

from lumtree import island, minigames, rewards

from fire_rescue import rescue


def test_the_first_visit_walks_the_drill_and_wins_the_first_room_by_the_keys(stage):
    player = rescue.enter(stage, by_portal=True)
    player.check_layout_at_every_size()
    player.tap("Play")
    player.wait_for_text("0/4 PASSED")
    rescue.choose_difficulty(player, "Easy")
    player.wait_for_text("Welcome to fire school")
    rescue.drill(player)
    rescue.start_playing(player)
    assert (rescue.session(player)["playedLevelId"], rescue.session(player)["playedDifficultyOption"]) == (0, 0)
    player.check_layout_at_every_size()
    rescue.play_room(player)
    rescue.wait_for_results(player)
    assert player.sees("PASSED LEVEL 1") and player.sees("Bronze medal!")
    # The medal's words stand clear of its picture beside them.
    player.check_layout_at_every_size(apart=[("Medal/Bronze", "Medal/Label")])
    player.tap("Quit")
    minigames.wait_until_back(player)
    assert not rewards.pays(rewards.settle(player)), "the fire rescue pays nothing"

    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    player.tap("Play")
    player.wait_for_text("1/4 PASSED")
    rescue.choose_difficulty(player, "Easy")
    assert not minigames.is_story_playing(player)
    minigames.check_one_row_of_levels(player, "01")
    rescue.choose_level(player, 2)
    rescue.start_playing(player)
    assert rescue.session(player)["playedLevelId"] == 1

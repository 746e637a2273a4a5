"""The guided first visit: from the avatar creator round Welcome Isle to the main island."""

from lumtree import start, tutorial


def test_a_new_player_is_guided_from_the_creator_to_the_main_island(stage):
    player = stage.player()
    start.open_sign_in(player, "Play as Guest")
    start.finish_creator(player)
    tutorial.arrive(player)
    player.check_layout()
    assert player.sees("Walk to the bouncing arrow")

    tutorial.meet_pip(player)
    tutorial.emote(player)
    tutorial.play_memory_cards(player)
    tutorial.collect_level_up(player)
    assert player.get("World.DedodiviVidavu_TutorialManager", "m_hasShownLevelUp")
    tutorial.shop(player)
    tutorial.travel(player)
    player.wait_for_scene(start.MAIN_ISLAND, timeout=60)
    tutorial.close_farewell(player)

    player.restart()
    player.tap("Play", under="Title")
    player.wait_for_scene(start.MAIN_ISLAND)

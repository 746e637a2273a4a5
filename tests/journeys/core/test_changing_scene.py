"""The loading screen between scenes."""

from pathlib import Path

from lumtree import start


def test_the_loading_screen_names_the_island_and_the_spawn_list_is_there_once(player):
    start.play_as_guest(player)
    player.restart()
    player.press("Play")
    player.release()
    start.wait_for_glimpse(player, "Lumtree Island")
    start.arrive(player)
    assert len(player.objects(component="Core.VyxQuality")) == 1


def test_a_missing_scene_is_told_at_more_length_the_second_time(stage):
    player = stage.player(content=Path(__file__).parent / "content")
    player.expect_error("Nowhere|Returning to main menu from error")
    messages = []
    for _ in range(2):
        player.tap("Nowhere")
        messages.append(player.wait_for_text("Failed to load"))
        player.tap("Okay")
        player.wait_for("Play")
    assert len(messages[1]) > len(messages[0])

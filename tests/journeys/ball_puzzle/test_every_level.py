"""The tutorial and every level, each won with three stars by its recorded solution as real input;
the stars, the blueprints and the won ball options are there after a restart of the program."""

import json
import pathlib

from lumtree import minigames

from ball_puzzle import balls

LEVELS = len(json.loads((pathlib.Path(__file__).parent / "solutions.json").read_text())["levels"])


def test_every_level_is_won_with_three_stars_by_its_recorded_solution(stage):
    player = balls.through_tutorial(stage)
    for level_id in range(LEVELS):
        balls.go_to_level(player, level_id)
        balls.play_solution(player, level_id)
        balls.close_messages_until_result(player)
        balls.wait_for_result(player)
        assert balls.session(player)["stars"] == 3, f"level {level_id} earns three stars"
        if level_id == LEVELS - 1:
            player.check_layout()
            player.tap("Main Menu")
            minigames.wait_until_back(player)
            minigames.collect_rewards(player)
        else:
            player.tap("Play Again")
            balls.read_stories(player, 2)

    balls.come_back(player)
    balls.start_from_title(player)
    player.wait_for_text("Pick a level")
    player.wait(1.5)
    for page in range(2):
        for level_id in range(page * 10, min(LEVELS, page * 10 + 10)):
            assert player.objects(f"Level {level_id}/Three/Fill"), f"three stars on level {level_id + 1}"
        if page == 0:
            player.tap("Next Page")
            player.wait(1)
    assert player.text_of("Dress Up/Count/Label") == "9/9", "every ball option is won"
    assert player.text_of("Blueprints/Count/Label") == "12/12", "every blueprint is whole"
    # The blueprint book opens from the level menu; the professor's first words about it stand in
    # front of it, and Escape closes it as its Close does.
    player.tap("Blueprints")
    player.wait_until(lambda: minigames.story_talks(player), "the professor to speak")
    balls.read_stories(player, 2)
    player.wait_until(lambda: player.can_tap("Close", under="Blueprint Book"), "the book to open")
    player.wait(1)
    player.check_layout()
    player.key("Escape")
    player.wait_until(lambda: not player.objects("Blueprint Book"), "Escape to close the book")

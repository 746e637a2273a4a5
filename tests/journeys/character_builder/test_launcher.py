"""The character builder from its card in the island's game launcher: the workshop opens at its
title, and the tutorial's character is built with three stars."""

from lumtree import island, minigames

from character_builder import builder


def test_the_launcher_card_opens_the_workshop_and_the_first_character_is_built(stage):
    player = island.guest(stage, scene="VRNA_island")
    minigames.launch(player, "Character Builder")
    builder.start_from_title(player)
    minigames.read_story(player)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player)
    builder.build(player)
    builder.watch_the_check(player)
    player.wait_for_text("Great building!", timeout=20)
    assert builder.session(player)["stars"] == 3, builder.session(player)["partResults"]
    player.check_layout()

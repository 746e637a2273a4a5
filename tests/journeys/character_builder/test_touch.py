"""The character builder on a touch screen: taps through the title, the carousel and the stories,
and the tutorial's character built with three stars by parts dragged with one finger and turned
straight by a second that circles round it."""

from lumtree import island, minigames

from character_builder import builder


def test_a_tablet_builds_the_first_character_by_dragging_and_twisting_with_three_stars(stage):
    player = island.guest(stage, scene="VRNA_island", platform="android")
    minigames.enter_portal(player, builder.PORTAL)
    builder.start_from_title(player)
    minigames.read_story(player, touch=True)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player, touch=True)
    builder.build(player, touch=True)
    builder.watch_the_check(player, touch=True)
    player.wait_for_text("Great building!", timeout=20)
    result = builder.session(player)
    assert result["stars"] == 3, result["partResults"]
    assert result["score"] == 100
    player.check_layout()

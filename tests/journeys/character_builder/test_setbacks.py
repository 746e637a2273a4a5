"""A character built badly fails, and "Again" brings the same character straight back to the
machine; the options menu leaves the game past the book advert, and after the program starts again
the carousel still shows the character completed before."""

from lumtree import island, minigames

from character_builder import builder


def test_a_failed_build_plays_again_and_progress_outlives_a_restart(stage):
    player = island.guest(stage, scene="VRNA_island")
    minigames.enter_portal(player, builder.PORTAL)
    builder.start_from_title(player)
    minigames.read_story(player)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player)
    builder.build(player)
    builder.watch_the_check(player)
    player.wait_for_text("Great building!", timeout=20)
    builder.back_to_the_menu(player)

    builder.choose(player, "Vornash")
    builder.look_and_go_on(player)
    builder.build_badly(player)
    builder.watch_the_check(player)
    player.wait_for_text("Not quite!", timeout=20)
    result = builder.session(player)
    assert result["stars"] == 0 and result["resultType"] == 1, result
    player.check_layout()
    # The shade of the result hides the game's options and help, which its own buttons replace.
    assert not player.objects("Hud/Top/Options") and not player.objects("Hud/Top/Help")
    player.wait(3)
    player.tap("Again")
    # Straight to the same character, without the carousel.
    player.wait_until(lambda: player.objects("Review Character Message"), "the look again", 20)
    assert builder.session(player)["characterType"] == 2
    builder.quit_by_options(player)

    player.restart()
    minigames.enter_portal(player, builder.PORTAL)
    builder.start_from_title(player)
    builder.read_any_story(player)
    player.wait_for_text("1/10")
    assert "Li'l Nubbin" in builder.unlocked(player)
    assert "Nubbin" in builder.unlocked(player)

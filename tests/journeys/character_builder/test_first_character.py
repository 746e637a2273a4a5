"""The tutorial's character built perfectly from the island's portal: the workshop's title, its
story, the ride to the machine, the look, the parts dragged and turned onto the outline, the
verdicts, the score and the comparison; then the menu shows the character it unlocked."""

from lumtree import island, minigames

from character_builder import builder


def test_lil_nubbin_is_built_with_three_stars_and_unlocks_nubbin(stage):
    player = island.guest(stage, scene="VRNA_island")
    minigames.enter_portal(player, builder.PORTAL)
    builder.start_from_title(player)
    minigames.read_story(player)
    builder.choose(player, "Li'l Nubbin")
    builder.look_and_go_on(player)
    builder.build(player)
    builder.watch_the_check(player)
    player.wait_for_text("Great building!", timeout=20)
    result = builder.session(player)
    assert result["stars"] == 3, result["partResults"]
    assert result["score"] == 100
    player.check_layout()
    player.wait(6)
    # The result's foot stands clear of the comparison's caption under it, dimmed as it is.
    player.check_layout_at_every_size(
        apart=[("Screens/Result Passed/Panel", "Preview Window/Info Canvas/Info/Panel")])
    player.tap("Characters")
    # Back up the pipe to the carousel, which breaks the lock of the character just opened.
    player.wait_for_text("Who shall we build?", timeout=30)
    player.wait_until(lambda: "Nubbin" in builder.unlocked(player), "Nubbin to unlock", 20)

"""Every character of the workshop built with three stars by its recorded build, each opening the
next in the carousel, and the progress panel counting them all complete. On every screen, each
level's parts rest inside their slots, clear of what the making says."""

import pytest
from lumtree import island, minigames

from character_builder import builder


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_every_character_is_built_with_three_stars(stage, size):
    player = island.guest(stage, scene="VRNA_island", size=size)
    minigames.enter_portal(player, builder.PORTAL)
    builder.start_from_title(player)
    minigames.read_story(player)
    names = builder.level_order()
    for number, name in enumerate(names):
        builder.choose(player, name)
        builder.look_and_go_on(player)
        builder.wait_for_making(player)
        builder.check_tray(player)
        # The first making's help stands clear of the parts' prompts to drag them.
        player.check_layout()
        builder.build(player, ready=True)
        builder.watch_the_check(player)
        player.wait_for_text("Great building!", timeout=20)
        result = builder.session(player)
        assert result["stars"] == 3, f"{name}: {result['partResults']}"
        builder.back_to_the_menu(player)
        assert name in builder.unlocked(player)
    player.wait_until(lambda: player.sees(f"{len(names)}/{len(names)}"), "every character complete")

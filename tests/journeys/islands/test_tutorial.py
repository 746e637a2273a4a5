"""The guided first visit: from the avatar creator round Welcome Isle to the main island."""

from datetime import datetime, timezone

import pytest

from lumtree import minigames, start, tutorial

from character_builder import builder


def build_the_demo(player):
    """The workshop's demonstration: Li'l Nubbin's tail, straight into the machine, checked, and
    the message that leads back."""
    builder.look_and_go_on(player)
    builder.build(player)
    builder.wait_reading(player, lambda: player.can_tap("Demo Complete Message"),
                         "the end of the demonstration")
    player.check_layout()
    player.tap("Demo Complete Message")


@pytest.mark.parametrize("gate, play", [("Dragon Gate", tutorial.race_the_demo),
                                        ("Workshop Gate", build_the_demo)],
                         ids=["race", "workshop"])
def test_a_new_player_is_guided_from_the_creator_to_the_main_island(stage, gate, play):
    player = stage.player()
    start.open_sign_in(player, "Play as Guest")
    start.finish_creator(player)
    tutorial.arrive(player)
    player.check_layout_at_every_size(also=lambda size: tutorial.popup_is_clear(player, size))
    assert player.sees("Walk to the bouncing arrow")

    tutorial.meet_pip(player, judge=True)
    tutorial.emote(player)
    # Long enough for a name at the screen's edge to fade away.
    player.check_layout_at_every_size(settle=0.5,
                                      also=lambda size: tutorial.gates_are_named(player, size))
    tutorial.play_at_gate(player, gate, play)
    # Nothing of the tour lies over the level-up's reward and its Collect button.
    player.wait_for("Collect")
    player.check_layout_at_every_size()
    tutorial.collect_level_up(player)
    assert player.get("World.DedodiviVidavu_TutorialManager", "m_hasShownLevelUp")
    tutorial.shop(player, judge=True)
    tutorial.travel(player, judge=True)
    player.wait_for_scene(start.MAIN_ISLAND, timeout=60)
    tutorial.close_farewell(player)

    player.restart()
    player.tap("Play", under="Title")
    player.wait_for_scene(start.MAIN_ISLAND)


def test_a_new_player_who_joins_the_festival_is_shown_its_go(stage):
    stage.start_date = datetime(2026, 6, 15, 17, 5, tzinfo=timezone.utc)
    player = stage.player()
    player.tap("Join Event")
    player.tap("Register", under="Ways")
    start.fill_in_registration(player)
    player.tap("Let's Go!")
    start.finish_creator(player)
    tutorial.arrive(player)
    tutorial.pass_through(player, island_name="Festival", judge=True)
    player.wait_for_scene("EVENTS_island", timeout=60)

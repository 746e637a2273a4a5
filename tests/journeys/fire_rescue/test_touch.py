"""On a phone: the fire drill and then the first room, both played by touch alone, a finger
dragged the way to go and the action button pressed to pick up, hand in and ask for
extinguishers, to a bronze medal; a finger put down again after a lift starts afresh."""

from lumtree import minigames

from fire_rescue import rescue


def test_the_drill_and_the_first_room_are_won_by_dragging_and_the_action_button(stage):
    player = rescue.enter(stage, touch=True)
    rescue.through_the_drill(player, "Easy")
    rescue.start_playing(player)
    player.wait_for_text("Press and drag to move", timeout=5)
    player.wait(1)
    player.check_layout()
    # A drag, and after the finger has lifted a press far from where it lifted, held still: Pip
    # keeps the heading that the drag gave.
    rescue.steer(player, "Right", 0.3)
    player.wait(0.8)
    facing = rescue.heading(player)
    player.press((rescue.DRAG_FROM[0] - 400, rescue.DRAG_FROM[1] + 200))
    player.wait(0.6)
    assert abs((rescue.heading(player) - facing + 540) % 360 - 180) < 5, "the press turned Pip"
    player.release()
    rescue.play_room(player)
    rescue.wait_for_results(player)
    assert player.sees("PASSED LEVEL 1") and player.sees("Bronze medal!")

"""Dressing the balls after the first level: the choice is worn in play and kept after a restart."""

from ball_puzzle import balls

RED_EYES = "Level/Environment/Red Ball/Face/Eyes/Eyes/Left"
BLUE_EYES = "Level/Environment/Blue Ball/Face/Eyes/Eyes/Left"
SPARKLE = "eye_sparkle"
RED_RING = "Dress Up/Panel/Balls/Red/Ring"
SPINS = "Fennick.SuperColliderBallCustomisationSelection"


def worn_eyes(player, path):
    return player.get("SpriteRenderer", "sprite", of=path)


def ring_turned_half_way(player):
    """The picked ball's ring spins; its square art reaches furthest out at an eighth of a turn."""
    return abs(player.get(SPINS, "spinPosition", of=RED_RING) % 90 - 45) < 8


def test_both_balls_wear_what_was_picked_in_play_and_after_a_restart(stage):
    player = balls.through_tutorial(stage)
    balls.play_solution(player, 0)
    balls.close_messages_until_result(player)
    player.tap("Play Again")
    player.wait_for_text("Pick a level")
    player.wait(1)
    assert player.text_of("Dress Up/Count/Label") == "4/9", "the first option is won"
    # The side button stands just beside the level window, inside the screen.
    window = player.object("Level Menu/Panel").rect
    x, y, width, height = player.control("Dress Up").rect
    gap = x - (window[0] + window[2])
    assert 0 <= gap < 60 and x + width <= player.look().size[0], f"Dress up {gap:.0f} px off the window"

    player.tap("Dress Up")
    player.wait_for_text("Dress up the balls!")
    balls.read_stories(player, 3)
    player.wait_for_text("Pick me!")
    player.wait(1)
    player.check_layout()
    player.wait_until(lambda: ring_turned_half_way(player), "the ring to turn an eighth")
    player.check_layout()
    options = "Dress Up/Panel/Options/Grid/Option"
    player.tap(options, index=1)
    player.wait(0.5)
    player.tap("Dress Up/Panel/Balls/Blue")
    player.wait_for_no_text("Pick me!")
    player.tap(options, index=1)
    player.wait(0.5)
    # Escape leaves the menu as its Done does.
    player.wait_until(lambda: player.can_tap("Done!"), "Done to take a tap")
    player.key("Escape")
    player.wait_for_no_text("Dress up the balls!")

    balls.pick_level(player, 2)
    balls.wait_to_play(player)
    assert worn_eyes(player, RED_EYES) == SPARKLE and worn_eyes(player, BLUE_EYES) == SPARKLE

    balls.come_back(player)
    balls.start_from_title(player)
    balls.pick_level(player, 2)
    balls.wait_to_play(player)
    assert worn_eyes(player, RED_EYES) == SPARKLE and worn_eyes(player, BLUE_EYES) == SPARKLE, \
        "kept after a restart"

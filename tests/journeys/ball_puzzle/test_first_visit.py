"""A first visit: from the portal on the main island, through the title, the level menu and the
tutorial, to the first level; the finished tutorial is there after a restart."""

import pytest
from lumtree import island, minigames

from ball_puzzle import balls


def test_the_tutorial_teaches_the_car_and_the_clay_and_opens_the_first_level(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Super Collider Portal")
    player.wait_for_text("Make the red and blue balls meet!")
    player.wait(2)
    player.check_layout()
    balls.start_from_title(player)
    player.wait_for_text("Pick a level")
    player.wait(1.5)
    player.check_layout()
    assert balls.is_open(player, 1) and not balls.is_open(player, 2), "only the first level is open"
    player.tap("Level 0")
    player.tap("Play", under="Level Menu")

    player.wait_for_text("How to play")
    assert balls.session(player)["isTutorial"]
    player.wait(1)
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    player.wait_for_text("Pull the car back!")
    balls.pull_car(player, share=0.5)
    player.wait(1)
    assert minigames.is_story_playing(player) and player.get(minigames.STORY, "lockCount") > 0, \
        "half a pull is not full power"
    balls.pull_car(player)
    balls.read_on(player)
    player.wait_for_text("Draw clay here!")
    balls.draw(player, (-1.8, -0.6), (0.6, -0.6), (3.0, -0.6))
    assert balls.session(player)["clayUsed"] >= 4.5
    balls.read_on(player)
    player.tap(balls.PLAY)
    player.wait_until(lambda: not balls.session(player)["isTutorial"] and balls.session(player)["isStarted"],
                      "the first level", 60)
    assert balls.level(player)["id"] == 0
    assert not player.objects(component="Fennick.SuperColliderResultMessage"), "a tutorial has no result"
    balls.wait_to_play(player)
    player.check_layout()
    whole_sheet_in_sight_on_every_screen(player)

    balls.come_back(player)
    balls.start_from_title(player)
    balls.pick_level(player, 1)
    player.wait_until(lambda: balls.session(player)["isStarted"], "the level", 40)
    assert not balls.session(player)["isTutorial"] and balls.level(player)["id"] == 0, "no tutorial again"

    balls.wait_to_play(player)
    player.tap("Hud/Top/Options")
    player.tap("Quit", under="Screens")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("No", under="Screens")
    player.wait_for_no_text("Are you sure you want to quit?")
    player.tap("Quit", under="Screens")
    player.tap("Yes", under="Screens")
    minigames.wait_until_back(player)


def whole_sheet_in_sight_on_every_screen(player):
    """The level shows as wide on a squarer screen as on the wide one that it is laid out for, the
    view opening up and down instead of cutting off its sides."""
    shares = {}
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        xs = sorted(ball.x for ball in player.objects(component="Fennick.Character"))
        assert len(xs) == 2, "the red ball and the blue ball"
        shares[size] = (xs[1] - xs[0]) / int(size.split("x")[0])
    assert shares["1024x768"] == pytest.approx(shares["1280x720"], abs=0.01), shares
    player.check_layout_at_every_size()


def test_the_sky_behind_the_title_fills_the_screen_as_it_changes_size(stage):
    """The paper sky behind the title and the level menu reaches past every edge of the screen
    after each change of size, where on a squarer screen it stood in a frame of bare card."""
    player = island.guest(stage)
    minigames.enter_portal(player, "Super Collider Portal")
    player.wait_for_text("Make the red and blue balls meet!")
    for size in ("1024x768", "2560x1080", "1280x720", "1024x768"):
        player.ask("resize", size)
        player.wait(0.5)
        width, height = map(int, size.split("x"))
        fill = player.get("SpriteRenderer", "size", of="Ball Backdrop/Fill")
        x, y, z = player.object("Ball Backdrop/Fill").position
        low = player.project((x - fill["x"] / 2, y - fill["y"] / 2, z))
        high = player.project((x + fill["x"] / 2, y + fill["y"] / 2, z))
        assert low.x <= 0 and low.y <= 0 and high.x >= width and high.y >= height, (
            f"the sky stands from {low.x:.0f},{low.y:.0f} to {high.x:.0f},{high.y:.0f} at {size}")

"""Every room played one after another at Easy, each by the arrow keys and Space: the first
room's one bin, then red and blue barrels each into the bin of its colour, with the fires put out
between the alarms and a way picked round bins and flames; play again after each pass opens the
level menu on the next room. After the last room Morvik tells, once, that every room on Easy is
saved, and play again opens the difficulty menu on Medium. The banner that sends Pip to the doors
stands clear of her on every screen. A room goes alike however long the island ran before it."""

import pytest
from lumtree import island, minigames
from lumtree.view import overlap

from fire_rescue import rescue

ROOMS = 4
# Seconds between two looks at a banner that shoots in, which is at rest once it stands still.
BANNER_STEP = 0.1
# Steps of that length at the most until the doors are open and the banner shows.
WALK_STEPS = 150
# Metres from Pip's feet to the top of her helmet.
PIP_HEIGHT = 1.6


def test_every_room_is_won_one_after_the_other(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Easy")
    # Back another day: the drill is done, and the level menu leads into the first room.
    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, rescue.CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    player.tap("Play")
    rescue.choose_difficulty(player, "Easy")
    rescue.choose_level(player, 1)
    rescue.win_every_room(player, ROOMS, "Easy", {ROOMS: "You saved every room on Easy"},
                          "Bronze medal!")
    player.wait_for_text("COMPLETE")
    player.wait_for_text("DIFFICULTY: MEDIUM")
    assert player.get(rescue.GAME, "currentDifficulty") == 1


def save_every_barrel(player):
    """The first part of a room as a child keeps it safe: fires out and every barrel in its bin."""
    while rescue.burning(player) or rescue.barrels_left(player):
        if rescue.burning(player):
            rescue.put_out_fires(player)
        elif rescue.alarm_filled(player) < rescue.ALARM_NEAR:
            rescue.save_barrel(player)
        elif not rescue.armed(player):
            rescue.fetch_extinguisher(player)
        else:
            player.wait(0.5)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_banner_to_the_doors_stands_clear_of_pip(stage, size):
    player = rescue.enter(stage, size=size)
    rescue.through_the_drill(player, "Easy")
    rescue.start_playing(player)
    alarm_bar_says_what_it_counts_to(player)
    save_every_barrel(player)
    # Up towards the doors as they open, as a child heads for the way out, and on while the
    # banner that says so shows.
    for _ in range(WALK_STEPS):
        if player.objects("Exit Banner/Content"):
            break
        rescue.steer(player, "Up", BANNER_STEP)
    assert player.objects("Exit Banner/Content"), "the banner to the doors"
    while shown := player.objects("Exit Banner/Content"):
        assert not overlap(shown[0].rect, pip_on_screen(player)), "the banner covers Pip"
        rescue.steer(player, "Up", BANNER_STEP)


def alarm_bar_says_what_it_counts_to(player):
    """The bar at the top, by its bell, is named in its panel over the track it fills, once the
    top of the screen has come in."""
    def at_rest():
        first = player.look().find_text("NEXT FIRE")
        player.wait(BANNER_STEP)
        second = player.look().find_text("NEXT FIRE")
        return first and second and first.rect == second.rect and second.alpha > 0.9
    player.wait_until(at_rest, "the alarm bar's name", 10)
    caption = player.look().find_text("NEXT FIRE")
    assert not caption.covered, f"the alarm bar's name lies under {caption.covered}"
    x, y, width, height = caption.rect
    px, py, pw, ph = player.object("Top/Ignition/Panel").rect
    tx, ty, tw, th = player.object("Top/Ignition/Panel/Track").rect
    assert px <= x and x + width <= px + pw and y >= ty + th and y + height <= py + ph, (
        "the name stands in the panel, over the track")
    player.check_layout()


def pip_on_screen(player):
    """The screen rect from Pip's feet to the top of her helmet."""
    x, y, z = player.object(rescue.CHARACTER).position
    feet, head = (player.project(point).point for point in ((x, y, z), (x, y + PIP_HEIGHT, z)))
    return (min(feet[0], head[0]) - 1, feet[1], abs(head[0] - feet[0]) + 2, head[1] - feet[1])


def test_a_room_goes_alike_however_long_the_island_ran_before_it(stage):
    """A room chosen in the level menu is loaded as play starts, and steps alike all the same."""
    drilled = rescue.enter(stage)
    rescue.through_the_drill(drilled, "Easy")
    drilled.quit()
    settings = (drilled.data / "settings.json").read_text()

    def back_on_the_island(stage):
        (drilled.data / "settings.json").write_text(settings)
        drilled.start()
        island.wait_until_free(drilled)
        return drilled

    def first_room(player):
        minigames.launch(player, rescue.CARD)
        player.tap("Play")
        rescue.choose_difficulty(player, "Easy")
        rescue.choose_level(player, 1)
        rescue.start_playing(player)
        player.ask("key", "Right", "down")
        player.wait(1.51)
        return rescue.where(player)

    minigames.check_alike_however_long_the_island_ran(stage, first_room, start=back_on_the_island)

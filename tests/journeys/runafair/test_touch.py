"""The book fair on a phone and on a desktop: the on-screen hand and dash buttons stand only on the
touch screen, clear of the festival's tills and their queues, a swipe walks the shopkeeper, a
finger put down again elsewhere after a lift starts afresh instead of turning the shopkeeper, and
the help names the buttons on one and the keys on the other."""

import math

from lumtree import island, minigames

from runafair import fair

# The open floor of the screen, clear of the buttons; and how far a swipe goes.
SWIPE_FROM = (640, 360)
SWIPE_REACH = 60


def into_the_tutorial(stage, platform):
    player = island.guest(stage, platform=platform)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    player.wait_for_text("0/1 PASSED")
    fair.choose(player, "Easy")
    minigames.read_story(player, touch=platform == "android")
    return player


def swipe(player):
    """A swipe to the right, the finger carried on across the screen as a child's is."""
    player.press(SWIPE_FROM)
    for step in range(1, 9):
        player.move((SWIPE_FROM[0] + SWIPE_REACH * step / 4, SWIPE_FROM[1]))
        player.wait(0.05)
    player.wait(0.5)
    player.release()
    player.wait(1)


def heading(player):
    return player.object(fair.BODY).rotation[1] % 360


def turned(a, b):
    return abs((a - b + 540) % 360 - 180)


def help_texts(player):
    """The texts of the three pages of the options' How to play."""
    player.tap("Hud/Top/Options")
    player.tap("How to play")
    player.wait_for_text("Walk about the shop")
    pages = []
    for page in range(3):
        player.wait(0.8)
        pages.append(" ".join(t for t in player.texts() if len(t) > 20))
        if page < 2:
            player.tap("Pager/Next Page")
    player.tap("Screens/Instructions/Panel/Close")
    return pages


def test_on_a_phone_a_swipe_walks_and_a_new_press_after_a_lift_does_not_turn(stage):
    player = into_the_tutorial(stage, "android")
    player.wait_for_text("Swipe to walk, tap the hand to act", timeout=5)
    assert player.can_tap("Controls/Action") and player.can_tap("Controls/Dash")
    player.check_layout()

    # The first step opens the shop's doors, and Tamsen tells of it while the finger is still
    # down: it lifts while she speaks. Put down again far from there and held still, it asks for
    # nothing yet.
    swipe(player)
    minigames.read_story(player, touch=True)
    player.wait(0.5)
    facing, standing = heading(player), fair.where(player)
    player.press((SWIPE_FROM[0] - 300, SWIPE_FROM[1] + 150))
    player.wait(0.8)
    assert turned(heading(player), facing) < 5, "the new press turned the shopkeeper"
    assert math.dist(standing, fair.where(player)) < 0.2
    player.release()

    # Once Tamsen has told of the first customer too, a swipe walks.
    for _ in range(6):
        player.wait(1)
        if minigames.story_talks(player):
            minigames.read_story(player, touch=True)
            continue
        start = fair.where(player)
        swipe(player)
        if not minigames.story_talks(player):
            break
    assert math.dist(start, fair.where(player)) > 0.5, "the swipe did not walk the shopkeeper"

    pages = help_texts(player)
    assert "Swipe across the screen" in pages[0]
    assert "dash button" in pages[1] and "hand button" in pages[2]
    assert not any("key" in page or "Space" in page for page in pages)


def test_on_a_phone_the_festivals_tills_and_queues_stand_above_the_buttons_and_clear_of_a_wait(stage):
    player = fair.open_shop(stage, "Hard", platform="android")

    def clear_of_the_buttons(size):
        for button in ("Controls/Action", "Controls/Dash"):
            fair.pieces_clear_of(player, button, size)

    player.check_layout_at_every_size(also=clear_of_the_buttons)
    # The camera stands further back than on a desktop: a counter's wait message still stands
    # between the stands and the till.
    fair.shut_a_counter(player)


def test_on_a_desktop_there_are_no_buttons_and_the_help_names_the_keys(stage):
    player = into_the_tutorial(stage, "desktop")
    player.wait(1)
    assert not player.can_tap("Controls/Action") and not player.can_tap("Controls/Dash")
    assert not player.sees("Swipe to walk")
    pages = help_texts(player)
    assert "arrow key" in pages[0]
    assert "Shift key" in pages[1] and "Space key" in pages[2]
    assert not any("Swipe" in page or "button" in page for page in pages)

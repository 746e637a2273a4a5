"""Camouflage: from the portal on the dragons' island through the lesson, every listed thing and
the dragon's eye in the rainforest and the crystal cave, and the clock's penalties."""

import re

from lumtree import island, minigames

from dragon import hidden_objects as hidden

TITLE = "Find what hides and spot the dragon!"
FROZEN = "Brrr! Too many taps."
TROPHY = "Trophy earned!"
CARD = "Camouflage.CamouflageItemsToFindMessage"


def open_game(player, card):
    """Through the portal's group screen into the forest or the cave, past the title."""
    island.use(player, "Camouflage Portal")
    player.wait_for_text("Spot the dragons in the leaves")
    player.check_layout()
    # The window is as tall as its one row of cards, with no empty band below them.
    window = player.object("Game Group (OPEN)/Content/Window").rect
    assert player.control("Forest").rect[1] - window[1] < 100, "an empty band under the cards"
    player.tap(card)
    minigames.wait_until_loaded(player)
    player.wait_for_text(TITLE)
    player.check_layout()
    player.tap("Play")


def win(player):
    """Every object, then the dragon; ends on the hub's leaderboard."""
    assert not player.objects("Remaining Items/Done")
    assert player.get("Text", "text", of="Cover/Words") == "Get ready to search!", "nothing is spotted yet"
    hidden.find_everything(player)
    # With nothing left to find, the count's badge holds a tick rather than standing empty.
    player.wait_until(lambda: player.objects("Remaining Items/Done"), "the tick", 5)
    # The call to find the dragon stands clear of its dragon.
    player.wait_until(lambda: hidden.read_stories(player)
                      or player.objects("Find The Dragon/Container/Dragon"),
                      "the call to find the dragon", 20)
    hidden.check_dragon_clear(player, "Find The Dragon")
    hidden.find_dragon(player)
    # The cover over the list says so once the dragon is found, and not before.
    assert player.get("Text", "text", of="Cover/Words") == "Well spotted!"
    player.wait_for("Replay", timeout=40)
    # Behind the leaderboard the next scene stands whole, seen from the far end, and not the
    # close patch of it where the eye was.
    assert player.get(hidden.VIEW, "targetZoom") == player.get(hidden.VIEW, "minZoom")


def check_pause_buttons(player):
    """The pause menu's buttons, which every game shares, keep each picture clear of its word at
    every size: a glyph that fills its square, as the target does, still leaves a gap."""
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.1)
        player.check_layout()
        for button in ("Objectives", "Instructions", "Restart", "Quit"):
            x, _, width, height = player.object(f"Buttons/{button}/Icon").rect
            gap = player.object(f"Buttons/{button}/Label").rect[0] - (x + width)
            row = player.object(f"Buttons/{button}").rect[3]
            assert gap >= 0.2 * row, f"the {button} button's picture touches its word at {size}"


def check_clear_of_top_hud_at_every_size(player):
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        hidden.check_clear_of_top_hud(player)


def test_the_forest_and_the_cave_are_won_by_finding_everything_and_then_the_dragon(stage):
    player = island.guest(stage, scene="SKRL_island")
    open_game(player, "Forest")
    # A window that changes size while Vessa talks is laid out again at once, the picture too,
    # though the search stands still under her story.
    hidden.through_lesson(player, story=lambda: player.check_layout_at_every_size(
        settle=0.05, also=lambda size: hidden.check_picture_fills_screen(player)))
    player.wait_until(lambda: hidden.session(player)["isActive"], "the clock to run")
    # The count beside the clock says what it counts.
    assert player.sees("Left to find")
    player.check_layout_at_every_size(apart=[("Remaining Items", "Top/Clock")])
    # So too under the pause menu, with the picture dragged to its side: a wider window sees
    # more of it, and may take it less far.
    hidden.drag_to_end(player, -hidden.REACH, 0)
    player.key("P")
    player.wait_for_text("Paused")
    player.wait(1)
    player.check_layout_at_every_size(
        settle=0.05, also=lambda size: hidden.check_picture_fills_screen(player))
    player.key("Escape")
    player.wait_for_no_text("Paused")
    check_clear_of_top_hud_at_every_size(player)
    win(player)
    assert not player.objects("Stats/None"), "a medal by time"
    time = re.fullmatch(r"(?:(\d+) min )?(\d+) s", player.text_of("Stats/Score"))
    assert time, "the score is a time, with its unit"
    seconds = int(time[1] or 0) * 60 + int(time[2])
    assert 0 < seconds < 240, "the time found is the score, in whole seconds"
    # A replay starts a fresh search only from the leaderboard, without the title again.
    player.tap("Replay")
    player.wait_until(lambda: hidden.session(player)["isActive"], "the search to start again")
    assert hidden.session(player)["passedTime"] < 6
    assert not player.sees(TITLE)
    player.key("P")
    player.wait_for_text("Paused")
    check_pause_buttons(player)
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    # The lesson belongs to the device: the cave starts straight after its title. The card that
    # says how many things hide goes at the first tap, wherever it lands, and the search opens.
    open_game(player, "Cave")
    player.wait_until(lambda: player.objects(component=CARD) and player.get(CARD, "isShowing"),
                      "the card to land")
    # Nothing lies over the card's words, nor the card over the counter and the clock.
    player.check_layout_at_every_size()
    width, height = hidden.screen_size(player)
    player.tap((width * 0.15, height * 0.55))
    player.wait_until(lambda: hidden.is_searching(player), "the search to open", timeout=1)
    player.wait_for_no_text("Hidden Items", timeout=1)
    player.wait_until(lambda: hidden.session(player)["isActive"], "the cave's search")
    assert not player.sees("How to play")
    player.check_layout()
    # The forest's trophies are still to be shown in turn: they wait while the cave is played,
    # paused or not, so that no banner lies over the search, and show back on the island.
    assert not player.sees(TROPHY)
    player.key("P")
    player.wait_for_text("Paused")
    player.wait(1)
    assert not player.sees(TROPHY)
    player.check_layout()
    player.key("Escape")
    player.wait_for_no_text("Paused")
    check_clear_of_top_hud_at_every_size(player)
    # Searched from the closest view, every thing in the cave is reached by dragging to it.
    hidden.come_closest(player)
    win(player)
    assert not player.objects("Stats/None")
    assert not player.sees(TROPHY)
    player.tap("Quit")
    minigames.wait_until_back(player)
    # The game's pay comes first: the banners wait behind its cards.
    minigames.wait_for_trophy(player, TROPHY)
    player.check_layout()


def test_a_touch_screen_finds_everything_in_the_cave_by_fingers(stage):
    player = island.guest(stage, scene="SKRL_island", platform="android")
    open_game(player, "Cave")
    hidden.through_lesson(player, hidden.TOUCH_ZOOM)
    player.wait_until(lambda: hidden.session(player)["isActive"], "the clock to run")
    clock = hidden.session(player)["passedTime"]
    depth = player.get(hidden.VIEW, "targetZoom")
    hidden.come_closer(player, (640, 360))
    assert player.get(hidden.VIEW, "targetZoom") > depth, "two fingers spreading come closer"
    assert hidden.session(player)["passedTime"] - clock < 10, "a pinch is no tap at random"
    win(player)
    assert not player.objects("Stats/None")


def empty_spots(player):
    """Points of the picture where no object, door or leaves lie."""
    width, height = hidden.screen_size(player)
    taken = [thing.point for component in (hidden.OBJECT, hidden.COVER)
             for thing in player.objects(component=component) if thing.onScreen]
    spots = [(width * x / 10, height * y / 10) for x in range(2, 9) for y in range(3, 8)]
    return [spot for spot in spots
            if all(abs(spot[0] - p[0]) > 90 or abs(spot[1] - p[1]) > 90 for p in taken)]


def test_random_taps_and_a_hint_cost_time_and_the_options_restart_and_quit(stage):
    player = island.guest(stage, scene="SKRL_island")
    open_game(player, "Forest")
    # A window that changes size while Vessa talks is laid out again at once, the picture too,
    # though the search stands still under her story.
    hidden.through_lesson(player, story=lambda: player.check_layout_at_every_size(
        settle=0.05, also=lambda size: hidden.check_picture_fills_screen(player)))
    player.wait_until(lambda: hidden.session(player)["isActive"], "the clock to run")

    spots = empty_spots(player)
    assert spots, "somewhere to tap at random"
    before = hidden.session(player)["passedTime"]
    for index in range(10):
        player.tap(spots[index % len(spots)])
    player.wait_for_text(FROZEN)
    player.check_layout()
    assert hidden.session(player)["passedTime"] - before >= 10, "a freeze costs ten seconds"
    assert not player.get(hidden.VIEW, "isInteractionEnabled"), "the picture is frozen"
    player.wait_for_no_text(FROZEN, timeout=10)
    player.wait_until(lambda: player.get(hidden.VIEW, "isInteractionEnabled"), "the thaw")

    player.wait_until(lambda: player.get(hidden.HINT, "isReady"), "the hint", 30)
    left = len(hidden.objects_left(player))
    before = hidden.session(player)["passedTime"]
    player.tap("Hud/Top/Hint")
    player.wait_for_text("+10s")
    assert hidden.session(player)["passedTime"] - before >= 10, "a hint costs ten seconds"
    assert len(hidden.objects_left(player)) == left, "a hint finds nothing by itself"

    player.key("Escape")
    player.wait_for_text("Paused")
    player.check_layout()
    clock = hidden.session(player)["passedTime"]
    player.wait(2)
    assert hidden.session(player)["passedTime"] == clock, "the clock stops in the pause"
    player.tap("Objectives")
    player.wait_for_text("Find the hidden objects within the limited")
    player.check_layout()
    player.tap("Got it!")
    player.wait_for_text("Paused")
    player.tap("Instructions")
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    player.wait_for_text("Paused")
    player.tap("Restart")
    player.wait_until(lambda: hidden.session(player)["isActive"]
                      and hidden.session(player)["passedTime"] < clock, "a fresh search", 30)
    assert not player.sees(TITLE) and not player.sees("How to play")
    player.key("P")
    player.wait_for_text("Paused")
    player.tap("Quit", under="Options Menu")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("Cancel")
    player.wait_for_no_text("Are you sure you want to quit?")
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)

    player.restart()
    island.wait_until_free(player)
    open_game(player, "Forest")
    player.wait_until(lambda: hidden.session(player)["isActive"], "the search, after a restart")
    assert not player.sees("How to play"), "the lesson is not repeated"

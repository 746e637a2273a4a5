"""Escape, which a phone's back key also arrives as, closes the windows of the island, and on the
bare island opens its options, as the HUD's Options button does."""

from lumtree import island, shopping, start
from lumtree.shopping import HOME

OPTIONS_CLOSE = "Options (OPEN)/Content/Window/Close"
# A HUD button, and the way back that its window offers.
WINDOWS = [
    ("Games", "Game Launcher (OPEN)/Safe Area/Back"),
    ("Shop", "Store (OPEN)/Safe Area/Back"),
    ("Map", "World Map (OPEN)/Safe Area/Back"),
    ("Goals", "Daily Goals (OPEN)/Content/Window/Close"),
    ("Events", "Events Calendar (OPEN)/Content/Window/Close"),
    ("Explore", "Island Overview (OPEN)/Safe Area/Back"),
    ("Books", "Free Books (OPEN)/Safe Area/Back"),
    ("Reading", "Summer Reading (OPEN)/Safe Area/Back"),
    ("Circles", "Circles (OPEN)/Safe Area/Body/Board/Back"),
    ("News", "Newsfeed (OPEN)/Safe Area/Back"),
    ("Options", OPTIONS_CLOSE),
    ("Profile Area/Portrait/Profile", "Player Profile (OPEN)/Safe Area/Back"),
]


def back_on_the_island(player):
    player.wait_for("Emotes")
    island.wait_until_free(player)


def test_escape_alone_closes_each_window_of_the_hud(stage):
    player = island.member(stage)
    start_at = island.position(player)
    for button, way_back in WINDOWS:
        player.tap(button, under=None if "/" in button else "Menu Area")
        player.wait_until(lambda: not player.can_tap("Emotes"), f"{button} to cover the HUD")
        player.wait_for(way_back)
        player.key("Escape")
        back_on_the_island(player)
        assert not player.can_tap(way_back), f"{button} is still open"
    assert island.position(player) == start_at
    island.walk_to(player, (start_at[0] + 3, start_at[1], start_at[2] + 3))


def test_escape_pressed_as_each_window_of_the_hud_begins_to_open_closes_it(stage):
    player = island.member(stage)
    for button, way_back in WINDOWS:
        player.tap(button, under=None if "/" in button else "Menu Area")
        player.key("Escape")
        back_on_the_island(player)
        player.wait(1)
        assert not player.can_tap(way_back), f"{button} is still open"
        assert not player.objects(OPTIONS_CLOSE) or button == "Options", f"{button} left the options"


def test_escape_on_the_bare_island_opens_the_options_and_escape_closes_them(stage):
    player = island.guest(stage)
    start_at = island.position(player)
    player.key("Escape")
    player.wait_for(OPTIONS_CLOSE)
    assert player.sees("Music") and not player.can_tap("Emotes")
    player.check_layout_at_every_size()
    player.key("Escape")
    back_on_the_island(player)
    assert not player.sees("Music") and island.position(player) == start_at


def test_escape_with_the_top_row_folded_away_folds_it_out_and_then_opens_the_options(stage):
    player = island.guest(stage)
    player.tap("Fold Away")
    player.wait_until(lambda: not player.can_tap("Options"), "the row to fold away")
    player.key("Escape")
    player.wait_for("Options", under="Small Buttons")
    assert not player.objects(OPTIONS_CLOSE) and player.can_tap("Fold Away")
    player.key("Escape")
    player.wait_for(OPTIONS_CLOSE)
    player.key("Escape")
    back_on_the_island(player)


def test_escape_dismisses_the_next_map_games_notice_before_it_opens_the_options(stage):
    player = island.member(stage)
    player.wait_for_text("starting in", timeout=180)
    # The notice lies under the HUD, yet it is what Escape answers first.
    player.key("Escape")
    player.wait_for_no_text("starting in")
    assert not player.objects(OPTIONS_CLOSE) and player.can_tap("Emotes")
    player.key("Escape")
    player.wait_for(OPTIONS_CLOSE)
    player.key("Escape")
    back_on_the_island(player)


def test_escape_under_a_dialog_answers_the_dialog_and_leaves_the_window(stage):
    player = island.guest(stage)
    player.tap("Map")
    player.tap("Picture/Advert")
    player.tap("Go!")
    player.wait_for("Let's Go!")
    player.key("Escape")
    player.wait_for_no_text("Would you like to find out about Story Sprouts?")
    assert not player.sees("lumtree.example/story-sprouts")
    player.wait_for("World Map (OPEN)/Safe Area/Back")
    player.key("Escape")
    back_on_the_island(player)


def test_escape_folds_the_emote_list_away(stage):
    player = island.member(stage)
    player.wait_for("Emoji Button")
    player.tap("Emotes")
    player.wait_for_text("Dance")
    # The island, the rest of the HUD and the chat's buttons beside the list dim behind it, as a tap
    # there only folds it away.
    assert player.reads("Dance") and not player.reads("Options") and not player.reads("Map")
    assert not player.can_tap("Emoji Button") and not player.can_tap("Scope")
    player.check_layout_at_every_size()
    player.key("Escape")
    player.wait_for_no_text("Dance")
    back_on_the_island(player)
    player.tap("Emotes")
    player.tap("Wave")
    player.wait_for_no_text("Dance")


def test_escape_on_the_offer_to_keep_a_guests_home_asks_later(stage):
    """As Ask Me Later does: the offer goes, the home's tour goes on, and it is not made again."""
    player = island.guest(stage)
    player.restart(scene=None)
    start.press_play(player)
    player.tap("Home")
    player.wait_for_scene(HOME, timeout=40)
    player.wait_for_text("Keep your home!")
    player.wait_until_still("the offer to open")
    player.key("Escape")
    player.wait_for_no_text("Keep your home!")
    shopping.take_home_tour(player)
    player.restart(scene=HOME)
    player.wait_for("Decorate")
    player.wait(6)
    assert not player.sees("Keep your home!")

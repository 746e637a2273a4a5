"""Every island and every screen of the HUD, on a small, a wide and a very wide screen: each fits,
and each button of the HUD, and of the screens it opens, leads somewhere and back. With
LUMTREE_PICTURES set, a picture of each screen stays in the journey's folder, to be looked at."""

import re

import pytest

from lumtree import island, start
from lumtree.view import overlap

SIZES = [(1024, 768), (1280, 720), (2560, 1080)]
ISLANDS = ["MAIN_island", "HOME_island", "SKRL_island", "TLMR_island", "VRNA_island", "PLST_island",
           "ZQVU_island", "BRKW_island", "EVENTS_island"]
HUD_BUTTONS = ["Games", "Shop", "Map", "Books", "Reading", "Circles", "News", "Events", "Explore",
               "My Look", "Home", "Options", "Goals", "Emotes", "Chat", "Profile Area/Portrait/Profile"]


def picture(player, name):
    folder = player.data.parent / "sweep"
    folder.mkdir(exist_ok=True)
    width, height = (int(side) for side in player.options["size"].split("x"))
    player.picture(folder / f"{width}x{height} {name.replace('/', ' ')}.png")


def icons_behind_the_hud(player):
    """The icons over props that a button of the HUD hides, in part or whole, on arrival."""
    targets = player.look().targets
    icons = [t for t in targets if t.path.startswith("Hovering Icons")]
    buttons = [t for t in targets if t.path.startswith("HUD") and t.hittable]
    return [(icon.path, button.path) for icon in icons for button in buttons
            if overlap(icon.rect, button.rect)]


def is_clear(player):
    return player.scene == start.MAIN_ISLAND and player.can_tap("Map") and island.is_free(player)


def back_to_the_island(player):
    """Closes whatever the button opened, as a player would, or starts again on the island."""
    for way in ("Safe Area/Back", "Close", "Back"):
        if is_clear(player):
            return
        if player.can_tap(way):
            player.tap(way)
            player.wait(1)
    if not is_clear(player):
        player.key("Escape")
        player.wait(1)
    if not is_clear(player):
        player.restart(scene=start.MAIN_ISLAND)
        island.wait_until_free(player)
        start.close_game_of_the_day(player)


def what_shows(player):
    look = player.look()
    return look.scene, sorted(text.text for text in look.texts if not text.covered)


@pytest.mark.parametrize("size", SIZES, ids=lambda size: "{}x{}".format(*size))
def test_every_island_and_hud_screen_fits_and_every_hud_button_leads_somewhere(stage, size):
    player = island.member(stage, size=size, seed=2)
    for scene in ISLANDS:
        player.restart(scene=scene)
        island.wait_until_free(player)
        player.wait(2)
        start.close_game_of_the_day(player)
        player.check_layout()
        picture(player, scene)
        assert not icons_behind_the_hud(player), f"on {scene}: {icons_behind_the_hud(player)}"

    player.restart(scene=start.MAIN_ISLAND)
    island.wait_until_free(player)
    start.close_game_of_the_day(player)
    for button in HUD_BUTTONS:
        before = what_shows(player)
        player.tap(button)
        player.wait(2)
        assert what_shows(player) != before, f"{button} did nothing"
        player.check_layout()
        picture(player, button)
        back_to_the_island(player)


# One level down: the buttons of each screen that a HUD button opens, with the ones that start games,
# travel or need a game nearby left to their own journeys. A name with a number is that one of several.
# After each the player steps back to the screen, and after the last one back to the island.
SCREEN_BUTTONS = {
    "Shop": [("Slot Tab", 1), "BRA_VRNA", "Cheapest First", "Furniture"],
    "Books": ["Read"],
    "Reading": ["Rewards Tab/Off", "Report Tab/Off"],
    "Circles": ["Lists/Mine", "Create Circle"],
    "News": ["Filters Button", "Create", "Rows/Post"],
    "My Look": [("Wardrobe Menu/Category", 1), "To Face"],
    "Options": ["Chat Switch", "Show Help", "Rooms", "Clear Cache"],
    "Profile Area/Portrait/Profile": ["Nickname/Edit", "Nickname/Show Rules", "Signature/Edit",
                                      "Wardrobe Tab/Unselected", "Furniture Tab/Unselected",
                                      "News Tab/Unselected", "Friends Tab/Unselected",
                                      "Trophies Tab/Unselected", "Reading Tab/Unselected"],
}
WAYS_BACK = ("Close Detail", "Posts Blocker", "Safe Area/Back", "Close", "Back", "Leave", "Cancel",
             "Answer")


def screens(player):
    """The screens on show, and their ways back: a panel or a popup brings a way back of its own."""
    hittable = [target.path for target in player.look().targets if target.hittable]
    return ({path.split("/")[0] for path in hittable},
            {path for path in hittable if any(path.endswith(way) for way in WAYS_BACK)})


def everything_shown(player):
    look = player.look()
    return (look.scene, sorted(text.text for text in look.texts if not text.covered),
            sorted((target.path, str(getattr(target, "value", None)))
                   for target in look.targets if target.hittable))


def back_to(player, screen, button):
    """Takes the newest way back, as a player would, until the screen that the HUD opened is on top
    again with nothing over it."""
    for _ in range(4):
        shown = screens(player)
        if shown == screen:
            return
        newer = sorted(shown[1] - screen[1])
        if player.can_tap("Hooray!"):
            # A trophy that the button earned is cheered first.
            player.tap("Hooray!")
        elif newer:
            player.tap(newer[-1])
        else:
            break
        player.wait(1)
    assert screens(player) == screen, f"no way back from {button}, on {sorted(screens(player)[0])}"


def test_every_button_of_every_hud_screen_leads_somewhere_and_back(stage):
    player = island.member(stage, size=(1280, 720))
    start.close_game_of_the_day(player)
    for hud_button, buttons in SCREEN_BUTTONS.items():
        player.tap(hud_button)
        player.wait(2)
        # A first visit may open with a word of help.
        if player.can_tap("Dialog (OPEN)/Content/Window/Body/Buttons/Answer"):
            player.tap("Dialog (OPEN)/Content/Window/Body/Buttons/Answer")
            player.wait(1)
        screen = screens(player)
        for number, button in enumerate(buttons):
            name, index = button if isinstance(button, tuple) else (button, 0)
            before = everything_shown(player)
            player.tap(name, index=index)
            player.wait(2)
            assert everything_shown(player) != before, f"{name} on {hud_button} did nothing"
            player.check_layout()
            picture(player, f"{hud_button} {name}")
            if number < len(buttons) - 1:
                back_to(player, screen, name)
        for way in WAYS_BACK * 2:
            if is_clear(player):
                break
            if player.can_tap(way):
                player.tap(way)
                player.wait(1)
        assert is_clear(player), f"no way back to the island from {hud_button}"


# The calendar's map games come every three minutes, and the offer of the next one stands at the top
# for its last minute. A look at every size takes this many seconds of its countdown.
OFFER_TIME_NEEDED = 20
OFFER_COUNTDOWN = re.compile(r"starting in (\d\d):(\d\d)")


def offer_seconds_left(player):
    text = next((text for text in player.texts() if OFFER_COUNTDOWN.search(text)), None)
    if not text:
        return 0
    minutes, seconds = OFFER_COUNTDOWN.search(text).groups()
    return int(minutes) * 60 + int(seconds)


def wait_for_the_offer(player):
    """Until the offer of the next map game stands with time enough left to look at every size."""
    __tracebackhide__ = True
    player.wait_until(lambda: offer_seconds_left(player) >= OFFER_TIME_NEEDED,
                      "the offer of the next map game", 200)


def every_size(player):
    """Turns the screen to each size, ending at the player's own."""
    own = player.options["size"]
    for size in [f"{width}x{height}" for width, height in SIZES if f"{width}x{height}" != own] + [own]:
        player.ask("resize", size)
        player.wait(0.1)
        yield size


def check_with_the_notice(player, window, size, in_sight=True, notice="starting in"):
    """An event's notice, the offer of a map game by default, and the window together, neither
    over the other."""
    __tracebackhide__ = True
    player.check_layout()
    assert player.sees(notice) or not in_sight, f"{window} hides {notice!r} at {size}"
    folder = player.data.parent / "sweep"
    folder.mkdir(exist_ok=True)
    player.picture(folder / f"{size} {notice} with {window}.png")


def test_the_offer_of_a_map_game_stays_in_sight_beside_the_open_chat(stage):
    # The gem hunt starts at 10:06, and its offer comes up at 10:04:45.
    stage.skip(minutes=4)
    player = island.member(stage, size=(1280, 720))
    start.close_game_of_the_day(player)
    wait_for_the_offer(player)
    player.tap("Chat Area/Chat")
    player.wait_for("Let's Chat!")
    for size in every_size(player):
        check_with_the_notice(player, "the chat's first question", size)
    player.tap("Let's Chat!")
    player.wait_for_text("Say something nice...")
    for size in every_size(player):
        check_with_the_notice(player, "the chat", size)
    player.tap("Open/Emoji Button")
    player.wait_for("Open/Emoji List/Emoji Template")
    for size in every_size(player):
        check_with_the_notice(player, "the chat's emoji", size)


# The windows of the HUD that open at the top, where the offer stands, or beside it.
TOP_WINDOWS = ["News", "Circles", "Goals", "Emotes"]


def test_the_offer_of_a_map_game_stays_clear_of_each_window_of_the_hud_at_the_top(stage):
    stage.skip(minutes=4)
    player = island.member(stage, size=(1280, 720))
    start.close_game_of_the_day(player)
    for size in every_size(player):
        for button in TOP_WINDOWS:
            wait_for_the_offer(player)
            player.tap(button)
            player.wait(2)
            check_with_the_notice(player, button, size, in_sight=False)
            player.key("Escape")
            player.wait_until(lambda: is_clear(player), f"{button} to close", 5)


def test_the_notice_of_a_special_event_stands_beside_the_open_chat(stage):
    # The author's visit begins at 17:00, and its notice comes five minutes before.
    stage.skip(hours=6, minutes=54)
    player = island.member(stage, size=(1280, 720))
    start.close_game_of_the_day(player)
    player.wait_for_text("Meet Marisol Quill", timeout=60)
    island.open_chat(player)
    for size in every_size(player):
        check_with_the_notice(player, "the chat", size, notice="Meet Marisol Quill")

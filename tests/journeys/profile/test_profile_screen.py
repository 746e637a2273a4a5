"""The menu around a tapped avatar, and the profile behind it."""

import re

from lumtree import island, start
from lumtree.newsfeed import escape_keeps_the_words


def tap_avatar(player, name=None):
    x, y, z = island.position(player, name)
    player.tap_world((x, y + 0.8, z))


def open_own_profile(player):
    player.tap("Profile Area/Portrait/Profile")
    player.wait_for_text("My Profile")


def close_profile(player):
    player.tap("Safe Area/Back")
    player.wait_for_no_text("Trophies")
    island.wait_until_free(player)


def check_row_under_pointer_stays_in_list(player, row, listed):
    """A row that a resting pointer lies on, and all that it holds, keeps within its list's window:
    a list that scrolls only up and down would cut what swells past its sides."""
    __tracebackhide__ = True
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.1)
        player.move(row)
        player.wait(1)
        x, y, width, height = player.object(f"{listed}/Viewport").rect
        for target in player.look().targets:
            tx, ty, tw, th = target.rect
            if target.is_under(f"{listed}/Viewport") and (tx < x or tx + tw > x + width):
                player.fail(f"{target.path} reaches past the sides of {listed} at {size}")


def card_ends_under_signature(player, size):
    __tracebackhide__ = True
    card, signature = player.object("Page/Card").rect, player.object("Page/Card/Signature").rect
    if card[1] < signature[1] - 40:
        player.fail(f"the card reaches {signature[1] - card[1]:.0f} px below the signature at {size}")


def test_a_guest_rolls_the_dice_and_looks_through_the_profile(stage):
    player = island.guest(stage)
    tap_avatar(player)
    # Escape folds the menu away, as a tap beside it does. The island, the HUD and the chat's
    # buttons dim behind the ring meanwhile, as a tap there reaches none of them.
    player.wait_for("Dice")
    assert player.reads("Dice") and player.reads("Wave")
    assert not player.reads("Emotes") and not player.reads("Options") and not player.reads("Games")
    player.check_layout_at_every_size()
    player.key("Escape")
    player.wait_until(lambda: island.is_free(player), "Escape to fold the menu away")
    tap_avatar(player)
    player.tap("Dice")
    player.tap("Wave")
    island.wait_until_free(player)

    tap_avatar(player)
    player.tap("My Profile")
    player.wait_for_text("My Profile")
    assert not player.can_tap("Edit") and not player.can_tap("Friends")
    # An empty card says that it is empty, and offers no pencil that is not there.
    assert player.text_of("Nickname/Empty Hint") == "No nickname yet."
    # A guest has no friends' shortcuts, and the card ends under the signature, where their row
    # would stand empty.
    player.check_layout_at_every_size(also=lambda size: card_ends_under_signature(player, size))
    player.tap("Trophies")
    player.wait_for_text("New Trophy!")
    # Escape cheers a trophy, once it has popped up, as its only button does.
    player.wait_for("Hooray!")
    player.wait(1)
    first = player.text_of("Prize Name")
    player.key("Escape")
    player.wait_until(lambda: not player.sees("New Trophy!") or player.text_of("Prize Name") != first,
                      "Escape to cheer the trophy")
    while player.sees("New Trophy!"):
        player.tap("Hooray!")
    assert re.fullmatch(r"[1-9]\d*/\d+ Trophies", player.text_of("Count"))
    assert player.text_of("Share/Label") != "0%"
    # What was won comes first, above every trophy still to win.
    heights = {kind: [thing.point[1] for thing in player.objects(kind) if "Trophy List" in thing.path]
               for kind in ("Unlocked", "Locked")}
    assert heights["Unlocked"] and min(heights["Unlocked"]) > max(heights["Locked"])

    player.tap("Furniture")
    player.wait_for_text("Tap a piece to see it here")
    player.tap("Piece", index=0)
    player.wait_for_text("Rocking Horse")
    assert not player.sees("Tap a piece to see it here")
    before = player.object("Orbit").rotation
    player.drag("Piece View", (1100, 400))
    assert player.object("Orbit").rotation != before

    player.tap("Wardrobe")
    player.tap("Ok")
    player.tap("Leave")
    player.wait_for_text("My Profile")
    player.tap("Reading")
    player.wait_for("Visit")
    # The reading card's row of buttons stands inside the card at every size.
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.3)
        x, y, width, height = player.object("Body/Reading").rect
        buttons = player.objects("Reading Buttons/Picture Button")
        assert len(buttons) == 5, f"the reading card's buttons at {size}: {buttons}"
        for button in buttons:
            bx, by, bw, bh = button.rect
            assert x <= bx and bx + bw <= x + width, f"{button.path} reaches out of the card at {size}"
    player.check_layout()
    player.tap("Visit")
    player.wait_until(lambda: island.position(player)[0] < -20, "the move to the reading corner")
    island.wait_until_free(player)


def test_two_players_read_each_others_profiles_and_become_friends(stage):
    pip = island.member(stage, "bluefox1")
    open_own_profile(pip)
    for section, text in (("Nickname", "Pip"), ("Signature", "I like owls")):
        pip.wait_for_text(f"No {section.lower()} yet. Tap the pencil to write one!")
        pip.tap(f"{section}/Edit")
        pip.fill("Type here", text)
        escape_keeps_the_words(pip, "Type here", text)
        pip.tap("Save")
        pip.wait_for_text(f"{section} Sent!")
        pip.tap("Close")
    pip.wait_for_text("Waiting for approval")
    assert not pip.sees("yet. Tap the pencil")
    pip.check_layout()
    close_profile(pip)
    x, y, z = island.position(pip)
    island.walk_to(pip, (x + 3, y, z))

    # One who has never chosen a look, and so has no portrait.
    stage.server.register("bluefox2", start.PASSWORD)
    other = island.member(stage, "bluefox2", register=False)
    other.wait_until(lambda: "bluefox1" in island.names(other), "the other player")
    other.wait(2)
    tap_avatar(other, "bluefox1")
    other.wait_for("Their Profile")
    other.check_layout_at_every_size()
    other.tap("Their Profile")
    other.wait_for_text("I like owls")
    assert not other.can_tap("Edit")
    other.tap("Nickname/Report")
    other.tap("Yes", under="Buttons")
    other.wait_for_text("Reported")
    other.tap("Report Player")
    other.fill("What happened?", "They called me names.")
    escape_keeps_the_words(other, "What happened?", "They called me names.")
    other.tap("Send")
    other.wait_for_text("Player reported")
    other.tap("Add Friend")
    other.wait_for_text("Request sent")
    close_profile(other)

    pip.wait_until(lambda: pip.objects("Friend Requests"), "the badge", timeout=70)
    open_own_profile(pip)
    # The tabs' badge stands clear of the word on its tab.
    pip.tap("Friends", under="Tabs")
    pip.wait_for_text("Your Friends")
    pip.check_layout_at_every_size(settle=0.5)
    pip.tap("Requests")
    pip.wait_for("Accept")
    check_row_under_pointer_stays_in_list(pip, "bluefox2 LVL 1", "Request List")
    pip.tap("Accept")
    pip.wait_for_text("No friend requests right now.")
    pip.wait(1)
    pip.tap("Your Friends")
    # A friend who has not gone up a level yet is at the first, as the HUD says of a new player.
    pip.wait_for_text("bluefox2 LVL 1")
    # A friend with no portrait to show has a face in its place, not an empty circle.
    pip.wait_until(lambda: any(face.onScreen for face in pip.objects("Friend/Face/No Portrait")),
                   "a face in place of the portrait")
    pip.wait(1)
    pip.check_layout_at_every_size()
    pip.tap("Remove")
    pip.tap("Yes")
    pip.wait_for_no_text("bluefox2 LVL")
    pip.wait_for_text("No friends yet")
    pip.check_layout()


def test_a_taller_screen_shows_more_of_the_trophies(stage):
    player = island.guest(stage, size=(1024, 768))
    open_own_profile(player)
    player.tap("Trophies", under="Tabs")
    # The sixth trophy of the list, which the page's window cut away when it kept a wide
    # screen's height.
    player.wait_for_text("Say Cheese!")
    player.check_layout()
    player.tap("Furniture", under="Tabs")
    player.wait_for_text("Tap a piece to see it here")
    player.check_layout()

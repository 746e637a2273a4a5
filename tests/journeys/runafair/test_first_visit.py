"""The book fair from the main island's portal: the title, the difficulty menu and the tutorial
shop, after which the chosen level opens by itself."""

import pytest
from lumtree import island, minigames
from lumtree.view import overlap

from runafair import fair


def test_the_tutorial_shop_teaches_a_sale_and_the_chosen_shop_follows(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    player.wait_for_text("0/1 PASSED")
    player.wait(1.5)
    player.check_layout()
    assert player.sees("2 CUSTOMERS"), "the easy shop's medal, and what it takes"
    fair.choose(player, "Easy")
    fair.play_tutorial(player)
    assert player.get(fair.GAME, "levelData")["sceneName"] == "FAIR_BOOK_Shop_Morning"
    # The count-in's veil lies over the whole screen until it is gone, as its card spins away.
    player.wait_for("Count In")
    while player.objects("Count In"):
        veil = player.objects("Count In")[0].rect
        assert veil == [0, 0, 1280, 720], f"the count-in's veil is a box {veil}"
        player.wait(0.05)
    fair.wait_for_play(player)
    data = fair.session(player)
    assert not data["isTutorial"]
    assert data["totalTime"] == 150
    player.check_layout_at_every_size(also=lambda size: counts_clear_of_their_icons(player, size))
    # A minute before the end the time left is told over the clock, while the camera follows the
    # shopkeeper to the counter at the far side, and neither it nor the customers' cards stand over
    # a sign, a till or its queue.
    counters = player.objects(None, component="RunAFair.BookPickupArea")
    far = max(counters, key=lambda c: c.position[0]).path
    fair.walk_to(player, f"{far}/Front")
    for _ in range(400):
        if player.objects("Time Warning"):
            break
        fair.read_stories(player, 0.3)
    player.wait_until_still("the time's warning to come in")
    player.check_layout_at_every_size(also=lambda size: fair.shop_clear_of_the_top(player, size))


def counts_clear_of_their_icons(player, size):
    """The clock's three figures and the served count stand clear of their pictures."""
    look = player.look()
    for panel, number in (("Clock", "Time"), ("Served/Panel", "Count")):
        x, _, width, _ = player.object(f"Hud/Top/{panel}/Icon").rect
        letters = next(text for text in look.texts if text.is_under(f"Hud/Top/{panel}/{number}"))
        assert letters.rect[0] >= x + width + 2, (
            f"{letters.text!r} runs into its picture in the {panel} at {size}")


# What each of Tamsen's lessons points at, by its words: the shopkeeper, the door, the counter at
# the back wall, the Vornash case, the customer and the till, each a little above the floor.
POINTED_AT = {
    "Welcome to the book fair": ["PlayerCharacter"],
    "Walk with the arrow keys": ["PlayerCharacter"],
    "The doors are opening": ["Room Door 1"],
    "Our customer would like two Vornash books": ["Vornash Counter", "Vornash Stand",
                                                  "CustomerCharacter"],
    "Here it is!": ["Vornash Counter", "Vornash Stand"],
    "One book is not enough": ["Vornash Counter"],
    "waiting at the till": ["Payment Area 1"],
    "A high five": ["Payment Area 1"],
}
LIFT = 0.8
# How far the message reaches beyond its words and her name, on a 1280 x 720 screen, as (left,
# bottom, right, top): the name's tag, the bubble's edges and its arrow, and her face above.
MESSAGE_MARGINS = (24, 32, 72, 56)


def message_area(look):
    """Where Tamsen's message stands on the screen, as (left, bottom, right, top)."""
    rects = [text.rect for text in look.texts if text.path.startswith("story/Canvas/Messages/")]
    scale = min(look.size[0] / 1280, look.size[1] / 720)
    left, bottom, right, top = (margin * scale for margin in MESSAGE_MARGINS)
    return (min(x for x, _, _, _ in rects) - left, min(y for _, y, _, _ in rects) - bottom,
            max(x + w for x, _, w, _ in rects) + right, max(y + h for _, y, _, h in rects) + top)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_tamsen_speaks_clear_of_what_each_lesson_points_at(stage, size, monkeypatch):
    checked = set()

    def in_sight(player):
        look = player.look()
        words = " ".join(text.text for text in look.texts if text.path.endswith("Bubble/Words"))
        for lesson, places in POINTED_AT.items():
            if lesson not in words or lesson in checked:
                continue
            left, bottom, right, top = message_area(look)
            for place in places:
                x, y, z = player.object(place).position
                point = player.project((x, y + LIFT, z))
                hidden = left < point.x < right and bottom < point.y < top
                assert point.onScreen and not hidden, f"{lesson!r}: Tamsen hides the {place}"
            # Whatever a lesson tells of, the counter at the back wall stays whole in sight, and
            # so do the till and its queue while she tells of them.
            area = (left, bottom, right - left, top - bottom)
            seen = [(counter.path, fair.counter_box(player, counter))
                    for counter in player.objects(None, component="RunAFair.BookPickupArea")]
            if "Payment Area 1" in places:
                seen.append(("the till", fair.desk_box(player, player.object("Payment Area 1/Desk/Body"))))
                seen += [(spot.path, fair.shopper_box(player, spot)) for spot in player.objects(
                    None, component="RunAFair.PaymentAreaCustomerQueueLocation")]
            for path, box in seen:
                assert not overlap(area, box), f"{lesson!r}: Tamsen covers {path}"
            player.check_layout()
            checked.add(lesson)

    monkeypatch.setattr(fair, "read_story",
                        lambda player: minigames.read_story(player, each_line=in_sight))
    ordered = fair.order

    def order(player, brand):
        ordered(player, brand)
        assert not minigames.story_talks(player), "Tamsen's last line stays over the shop"

    monkeypatch.setattr(fair, "order", order)
    served = fair.serve

    def serve(player, till="Payment Area 1"):
        # The balloon that sends the shopkeeper to the till leaves the till in sight.
        player.wait_until(lambda: player.objects("Help Message/Balloon"), "the way to the till", 10)
        desk = fair.desk_box(player, player.object(f"{till}/Desk/Body"))
        balloon = player.object("Help Message/Balloon").rect
        assert not overlap(desk, balloon), "the balloon hides the till"
        served(player, till)

    monkeypatch.setattr(fair, "serve", serve)
    player = island.guest(stage, size=size)
    minigames.launch(player, "Stallmere Frenzy")
    fair.start_from_title(player)
    fair.choose(player, "Easy")
    fair.play_tutorial(player)
    assert checked == set(POINTED_AT)

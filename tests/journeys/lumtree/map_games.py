"""Steps of a map game that every game shares: answering the host's call, joining and the pay."""

import math

from lumtree import island, rewards
from lumtree.player import PATIENCE
from lumtree.view import overlap


# What must be there at the end of a glance for the results or a reward card to show: the word, or
# the card's button, by its label or by its name, whose label may lie under another card.
RESULTS_SHOW = (("text", "Results"), ("text", "Collect"), ("place", "Collect", "x", "atleast", -1e30))


def results(player, timeout):
    """Waits for the results, collects every reward card that comes over them, and returns once
    they lie uncovered with Done ready and no card on its way. Gives the cards collected, each as
    the paths of its texts and what they say. The round runs on at full speed until they may
    show."""
    __tracebackhide__ = True
    player.wait_until_watching(lambda: player.sees("Results") or player.look().matches("Collect"),
                               RESULTS_SHOW, "the results", timeout)
    return rewards.settle(player, lambda: player.can_tap("Done"), "the results stay covered")


def check_lone_results(player):
    """Fails where a lone player's settled results are laid out as a board of many, the one row
    beside a list left blank under it, or where the row and the summary meet, on a small, a wide
    and a very wide screen."""
    __tracebackhide__ = True

    def one_row_high(size):
        board = player.object("Entries").rect
        row = player.object("Entries/Viewport/Content").rect
        if board[3] > row[3] * 1.2:
            player.fail(f"the board of one row is {board[3]} high at {size}, its row {row[3]}")

    player.check_layout_at_every_size(apart=[("Entries", "Summary")], also=one_row_high)


def answer_the_call(players, near, call, timeout=150, outside=None):
    """All walk over to the game before it opens and wait for its host to call for players. With
    `outside`, they wait about that far from `near`, a join circle, on the side they come from, so
    that none stands on the circle when it opens and joins before the others."""
    for player in players:
        if outside is None:
            island.walk_to(player, near, near=3)
        else:
            island.walk_to(player, waiting_spot(player, near, outside), near=WAITING_ROOM)
    for player in players:
        player.wait_for_text(call, timeout=timeout)


# Metres either side of the waiting spot that count as there: one who already stands about that far
# off stays, rather than tap the ground at its own feet.
WAITING_ROOM = 0.7


def waiting_spot(player, circle, outside):
    """The spot that far from the middle of the circle, on the line to where the player stands."""
    middle, here = player.object(circle).position, island.position(player)
    dx, dz = here[0] - middle[0], here[2] - middle[2]
    apart = math.hypot(dx, dz)
    if apart < 0.1:
        dx, dz, apart = 1, 0, 1
    return (middle[0] + dx / apart * outside, middle[1], middle[2] + dz / apart * outside)


def join(player, circle, says="Starts in"):
    island.walk_to(player, circle)
    player.wait_for_text(says)


# The members of a map game's journeys: two players, an onlooker and one who leaves.
MEMBERS = ("bluefox1", "redcat1", "greenowl1", "redowl2")


def gather(stage, scene, minutes=0, count=len(MEMBERS), **options):
    """Starts the server, moves its calendar on by `minutes`, and brings members to the island."""
    stage.start_server()
    if minutes:
        stage.skip(minutes=minutes)
    return [island.member(stage, name, scene=scene, **options) for name in MEMBERS[:count]]


def close(player):
    """Closes the settled results, and collects the cards that come after them, such as a trophy's
    that waited for the game to end."""
    __tracebackhide__ = True
    results(player, PATIENCE)
    player.tap("Done")
    rewards.settle(player, lambda: not player.sees("Results"), "the results to close")


def board(player, names):
    """The results' rows as this player sees them: each name with its score, in their order."""
    return [text for text in player.texts() if text.startswith("Score:") or text in names]


# The island's own screens, which a game's HUD must leave in sight.
ISLAND_SCREENS = ("HUD", "Chat Overlay")


def chat_a_while(player, lines=("Go go go!", "This is such fun, I hope the round lasts a while "
                                "longer so that we can keep on playing", "Yay!")):
    """Says a few lines, so that the closed chat shows a stack of them over the island."""
    island.open_chat(player)
    for line in lines:
        player.fill("Say something nice...", line, submit=True)
        # The chat takes one line each few seconds.
        player.wait(3.5)
    player.tap("Chat Area/Chat")
    player.wait_for_text(lines[-1], under="Closed Lines")


# A small, a wide and a very wide screen; the last is the one that the journeys play on.
SIZES = ("1024x768", "2560x1080", "1280x720")


def check_hud_clear(player, hud):
    """Fails when the game's HUD lies over a text or a button of the island's HUD or chat, on a
    small, a wide or a very wide screen."""
    __tracebackhide__ = True
    for size in SIZES:
        player.ask("resize", size)
        player.wait(0.1)
        _check_hud_clear_now(player, hud, size)


def _check_hud_clear_now(player, hud, size):
    __tracebackhide__ = True
    look = player.look()
    own = [text for text in look.texts if text.is_under(hud)]
    island_things = [thing for thing in look.texts + look.targets
                     if thing.path.startswith(ISLAND_SCREENS)]
    clashes = sorted({f"{text.text!r} over {thing.path}" for text in own for thing in island_things
                      if overlap(text.rect, thing.rect)} |
                     {f"{text.text!r} is covered" for text in look.texts
                      if text.covered and text.path.startswith(ISLAND_SCREENS)})
    if clashes:
        player.fail(f"{hud} clashes with the island's screens at {size}: " + "; ".join(clashes))


def check_call_clear(player, host, call):
    """Fails when the host's call is out of sight over the host, when something that the screen
    draws over the island, such as a character's talk icon, a portal's or the shop's, hides some of
    its letters, or when its bubble, rim and all, tucks under the notice of the next game at the
    top of the screen, on a small, a wide or a very wide screen."""
    __tracebackhide__ = True
    for size in SIZES:
        player.ask("resize", size)
        player.wait(0.1)
        check_call_in_sight(player, host, call, size)


def check_call_in_sight(player, host, call, size):
    __tracebackhide__ = True
    texts = player.look().texts
    calls = [text for text in texts if call in text.text and text.is_under(host)]
    if not any(not text.covered and not text.offScreen for text in calls):
        player.fail(f"{host}'s call is out of sight at {size}")
    clashes = sorted({text.partlyCovered for text in calls if text.partlyCovered})
    if clashes:
        player.fail(f"{host}'s call is covered at {size}: " + "; ".join(clashes))
    # The notice of the next game, the offer or "You're in!", where its words are seen.
    notices = [notice.rect for part in ("Halves/Offer", "Halves/Joined")
               if any(text.is_under(part) and text.alpha > 0.3 for text in texts)
               for notice in player.objects(part)]
    for bubble in player.objects(f"{host}/Bubble Anchor/Canvas/Bubble"):
        if any(overlap(bubble.rect, notice) for notice in notices):
            player.fail(f"{host}'s bubble tucks under the notice of the next game at {size}")


def check_arrival_clear_of_call(stage, player, scene, host, call):
    """While the host calls for players, another member comes to the island: fails where the notice
    of their arrival hides the call, or where the screen is laid out badly, on a small, a very wide
    and a wide screen."""
    __tracebackhide__ = True
    name = next(member for member in MEMBERS if member != player.name)
    island.member(stage, name, scene=scene)
    notice = f"{name} joined"
    player.wait_for_text(notice)

    def call_and_notice_in_sight(size):
        check_call_in_sight(player, host, call, size)
        if not player.sees(notice):
            player.fail(f"the notice of {name}'s arrival is gone at {size}")

    player.check_layout_at_every_size(also=call_and_notice_in_sight)

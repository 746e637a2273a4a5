"""A story line that a game waits on stands in front of all that the game shows, its HUD, its menus
and its help among them, takes the player's tap, and says how to go on, on every screen size: the
first line of each game's first visit."""

import pytest
from lumtree import minigames

from hosting.test_ways_in_and_out import GAMES, KEY, STORY, enter_by_portal, label_of, settle

GO_ON = "Click, or press Space, to go on"
# The games whose first visit tells a story, the first nine of which lay their HUD over the screen
# while their story is told before a camera. The mission hub's stories are named for what they tell.
TOLD = ["Maze Escape", "Fire Rescue", "Constellations", "Stallmere Frenzy", "Dragon Race",
        "Dart Targets", "Forest Camouflage", "Magic Carpet Ride", "Traps and Stones",
        "Super Collider", "Babysitter Heroes", "Escape Ride", "Zobo Racers", "Finding Fruit",
        "Character Builder", "Clue Hunt"]
HELP_CLOSE = "Instructions/Panel/Close"
BARS = ["Top Bar", "Bottom Bar"]
# How far, in pixels, a bar may touch what the game shows.
SLACK = 2


def under_bars(player, story):
    """What the game shows that a story's bars lie over: nothing under a bar takes a tap, so the
    game puts it away while the story stands in front. A backdrop half the screen high or more is
    no HUD element, and what it holds is looked at instead."""
    look = player.look()
    bars = [bar.rect for name in BARS for bar in player.objects(f"{story}/Canvas/Frame/{name}")]
    assert len(bars) == 2, "the story shows its bars"
    return sorted({thing.path for thing in look.texts + look.targets
                   if not thing.is_under(story) and thing.rect[3] < look.size[1] / 2
                   and any(meets(thing.rect, bar) for bar in bars)})


def meets(a, b):
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return width > SLACK and height > SLACK


def stories(player):
    """The names of the stories under way, whatever their game calls them."""
    return [story.path for story in player.objects(component=minigames.STORY)]


def talks_in(player, story):
    return player.can_tap(f"{story}/Canvas/Background")


def talks(player):
    """Some story shows a line to read: its canvas takes the taps."""
    return any(talks_in(player, story) for story in stories(player))


def reach_a_story_line(player, game):
    """Takes the way into play until a story tells a line and waits on the player."""
    for step in game.to_play:
        if step == STORY or talks(player):
            break
        if step.startswith(KEY):
            player.key(step.removeprefix(KEY))
            settle(player)
            continue
        label = label_of(step)
        player.wait_until(lambda: talks(player) or player.can_tap(label),
                          f"{label!r} or a story", 40)
        if talks(player):
            break
        player.tap(label)
        settle(player)
    # A first round may open on its help, which is closed as a child would.
    player.wait_until(lambda: talks(player) or player.can_tap(HELP_CLOSE),
                      "a story to tell a line", 40)
    if not talks(player):
        settle(player)
        player.tap(HELP_CLOSE)
    player.wait_until(lambda: talks(player), "a story to tell a line", 40)
    player.wait_for_text(GO_ON)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
@pytest.mark.parametrize("name", TOLD)
def test_a_story_line_stands_in_front_of_the_hud_and_says_how_to_go_on(stage, name, size):
    game = next(game for game in GAMES if game.name == name)
    player = enter_by_portal(stage, game, size)
    reach_a_story_line(player, game)
    settle(player)
    told = next(story for story in stories(player) if talks_in(player, story))
    messages = f"{told}/Canvas/Messages"
    lines = player.texts(under=messages)
    assert lines, "a line shows"
    # Nothing the game shows lies over the line or its bar, and the tap goes to the story.
    player.check_layout()
    hud = [target.path for target in player.look().targets if target.hittable
           and not target.is_under(told)]
    assert not hud, f"the story stands behind {hud}"
    assert not under_bars(player, told), "the story's bars lie over the HUD"
    player.picture(player.data / f"story-{game.id}.png")
    before = player.texts(under=messages)
    player.key("Space")
    player.wait_until(lambda: player.texts(under=messages) != before, "Space to go on", 10)


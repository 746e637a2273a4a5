"""Every game, entered as a guest from its portal and from the Games button of the main island: its
first screen is laid out whole, and Escape there asks to leave; on the way to play each menu goes
back on Escape; in play Escape pauses and on the pause screen it resumes; and leaving brings the
player back beside the portal, on its island."""

import math
import re
from dataclasses import dataclass

import pytest
from lumtree import island, minigames, start

# Steps of `through` that read a story's lines on, and that press a key: "key:Space".
STORY = "story"
KEY = "key:"
# The buttons that leave the game, which are tried last, by leaving.
LEAVING = re.compile(r"^(quit|leave|exit)$", re.I)
# Escapes, at the most, that bring a screen back from what one of its buttons opened.
WAY_BACK = 3
# Marks a step of `to_play`: ">Next" taps Next, and the menu it opens goes back on Escape.
BACK = ">"
# Marks a step of `to_play` whose menu has nothing to go back to, as the title before it has closed:
# "?Play" taps Play, and on the menu it opens Escape asks to leave, and a second Escape stays.
ASKS = "?"
# Metres from the portal within which a returning player stands beside it.
BESIDE = 4
# Seconds in which a screen that has begun to offer taps finishes opening.
OPENING = 1


@dataclass(frozen=True)
class Game:
    name: str
    scene: str
    portal: str
    # The panel of the group screen that opens this game, for a portal or a card of several games,
    # and the card of the Games button that opens that screen.
    member: str = ""
    card: str = ""
    leaves: bool = True
    escapes: bool = True
    # What is tapped after the first screen to reach the way out, where that lies further on.
    through: tuple = ()
    # The game's own button that leaves, where it has one in place of the framework's pause.
    quit: str = ""
    # The taps from the first screen into play; a step marked BACK leads to a menu that goes back
    # on Escape to the screen before.
    to_play: tuple = ()
    # Whether Escape pauses play and resumes the pause screen yet: until then the way into play is
    # not walked, and the game is left from its first screen.
    pauses: bool = False
    # Whether every button of the first screen can be tried yet: each shows something new, and
    # Escape brings the first screen back.
    buttons: bool = True

    @property
    def id(self):
        return self.name.lower().replace(" ", "_").replace("'", "")


def row(name, scene, portal=None, **options):
    return Game(name, scene, portal or f"{name} Portal", **options)


MAIN, SKRL, TLMR, BRKW = "MAIN_island", "SKRL_island", "TLMR_island", "BRKW_island"
ZQVU, VRNA, PLST = "ZQVU_island", "VRNA_island", "PLST_island"

# `leaves`: the first screen, or the one after `through`, already offers a way out; a row that waits
# for one is skipped, and turned on as its game gains it. `escapes`: Escape on the first screen
# already asks to leave. A step of `to_play` gains its BACK mark once its menu goes back on Escape.
# `buttons`: every button of the first screen already leads somewhere and back.
GAMES = [
    row("Word Scramble", MAIN, to_play=("Start",), pauses=True),
    row("Letter Grid", MAIN, to_play=("Play",), pauses=True),
    row("Super Collider", MAIN, to_play=("Play", "Play")),
    row("Karvex Hunt", MAIN, to_play=("Start",), pauses=True),
    row("Clue Hunt", MAIN, escapes=False,
        through=(STORY, "A map and a compass.", STORY, "Look for a hidden code.", STORY,
                 "Seeing new places.", STORY, "Great!", STORY)),
    row("Babysitter Heroes", MAIN, to_play=("Play", "Play")),
    row("Corvasse Run", MAIN, through=("Play",), to_play=("Play",)),
    row("Grimbo's Catch", MAIN, quit="Quit", to_play=("Play",)),
    row("Stallmere Frenzy", MAIN, to_play=("?Start", "Easy", "Next"), pauses=True),
    row("Treasure Hunt", PLST, quit="Quit", to_play=("Play",)),
    row("Traps and Stones", PLST, to_play=("?Play", "Next"), pauses=True),
    row("Tagging Buddies", ZQVU, through=("Pip",), buttons=False),
    row("Escape Ride", ZQVU, to_play=("Play", "Play", "Ride!")),
    row("Memory Cards", TLMR, to_play=("Start",), pauses=True),
    row("Magic Carpet Ride", TLMR, "Magic Carpet Portal", to_play=("Play", "Play", "Fly!")),
    row("Dart Targets", SKRL, to_play=("Play", "Close"), pauses=True),
    row("Marrask's Quest", SKRL, through=("Play",), to_play=("Play",)),
    row("Finding Fruit", SKRL, to_play=("Play", "Close"), pauses=True),
    row("Dragon Race", SKRL, to_play=("Play", "Fly!")),
    row("Forest Camouflage", SKRL, "Camouflage Portal", member="Forest",
        card="Forest Camouflage", to_play=("Play", "Close"), pauses=True),
    row("Cave Camouflage", SKRL, "Camouflage Portal", member="Cave",
        card="Forest Camouflage", to_play=("Play", "Close"), pauses=True),
    row("Constellations", BRKW, to_play=("Play", ">Next", "Play", "Close"), pauses=True),
    row("Maze Escape", BRKW, to_play=("Play", "Next", "Close")),
    row("Fire Rescue", BRKW, to_play=("?Play", "Next"), pauses=True),
    row("Zobo Racers", VRNA, to_play=("Start!",)),
    row("Character Builder", VRNA, to_play=("Start!",)),
]


def rows():
    """A test per game, run apart from the others."""
    return [pytest.param(game, id=game.id, marks=[] if game.leaves else pytest.mark.skip(
        reason="its first screen has no way out yet")) for game in GAMES]


def view(player):
    """What the player sees: the texts and the controls that can be tapped."""
    seen = player.look()
    return ({text.text for text in seen.readable},
            {target.path for target in seen.targets if target.hittable and target.enabled})


def settle(player, limit=6):
    """Waits until what can be tapped has stopped moving: a menu has slid in."""
    def places():
        return sorted((t.path, round(t.x), round(t.y)) for t in player.look().targets)
    last = places()
    for _ in range(int(limit / 0.5)):
        player.wait(0.5)
        now = places()
        if now == last:
            return
        last = now


def first_screen(player):
    """The game has loaded, its first screen has opened, and it is laid out whole. (A game may
    build its scene behind a closed iris before the screen comes.)"""
    minigames.wait_until_loaded(player)
    player.wait(2)
    player.wait_until(lambda: view(player)[1], "the first screen to offer a tap")
    player.wait(OPENING)
    player.check_layout()


def escape_there_and_back(player, what, back):
    """Escape changes what the player sees, to a screen laid out whole, and a second Escape
    brings back the controls that were there."""
    before = view(player)
    player.key("Escape")
    settle(player)
    assert view(player) != before, f"Escape {what} shows nothing new"
    player.check_layout()
    player.key("Escape")
    settle(player)
    assert view(player)[1] == before[1], f"a second Escape {back}"


def escape_changes_the_screen(player, game):
    """On the first screen Escape asks to leave, and a second Escape declines the question."""
    if game.escapes:
        escape_there_and_back(player, "on the first screen", "goes back to the first screen")


def buttons_of(player):
    """The labelled controls that a player could tap now, by their paths."""
    return {target.path: target.labels[0] for target in player.look().targets
            if target.hittable and target.enabled and target.labels
            and not any(LEAVING.search(label) for label in target.labels)}


def try_every_button(player, game):
    """Each button of the first screen but the way into play, which is walked on its own, shows the
    player something new, and Escape, pressed at most a few times, brings the first screen back."""
    if not game.buttons:
        return
    screen = view(player)
    onward = {label_of(step) for step in game.to_play[:1] + game.through[:1]}
    for path, label in buttons_of(player).items():
        if label in onward:
            continue
        player.tap(path)
        settle(player)
        assert view(player) != screen, f"{label!r} shows nothing new"
        for _ in range(WAY_BACK):
            if view(player)[1] == screen[1]:
                break
            player.key("Escape")
            settle(player)
        assert view(player)[1] == screen[1], f"Escape brings no way back from {label!r}"


def label_of(step):
    return step.removeprefix(BACK).removeprefix(ASKS)


def walk_to_play(player, game):
    """Taps the way into play; on each menu on the way Escape goes back to the screen before, and
    the step is tapped again, or, with nothing to go back to, asks to leave and stays."""
    for step in game.to_play:
        label = label_of(step)
        if step.startswith(BACK):
            # The screen before is the one from which the step is taken, once it has settled.
            player.wait_until(lambda: player.can_tap(label), f"{label!r} to take a tap")
            settle(player)
        before = view(player)
        player.tap(label)
        settle(player)
        if step.startswith(BACK):
            player.check_layout()
            player.key("Escape")
            settle(player)
            assert view(player)[1] == before[1], f"Escape after {label!r} goes back"
            player.tap(label)
            settle(player)
        elif step.startswith(ASKS):
            player.wait_until(lambda: view(player)[1], f"the menu after {label!r}")
            settle(player)
            player.wait(OPENING)
            escape_there_and_back(player, f"after {label!r}", "stays on the menu")


def pause_and_resume(player):
    """In play Escape opens the pause screen, and Escape there resumes play."""
    minigames.read_talking(player)
    escape_there_and_back(player, "in play", "on the pause screen goes back to play")


def leave(player, game, playing=False):
    """Leaves as a child who wants out does: by the framework's pause and its Quit, by the game's
    own Quit, or by Escape and the Quit of the screen that it opens, saying yes if asked. From the
    first screen, it first taps `through`; in play, it leaves from there."""
    for step in () if playing else game.through:
        if step == STORY:
            minigames.read_story(player)
        elif step.startswith(KEY):
            player.key(step.removeprefix(KEY))
        else:
            player.tap(step)
        player.wait(1)
    if game.quit and not playing:
        player.tap(game.quit)
    elif player.can_tap("Pause"):
        player.tap("Pause")
        player.tap("Quit", under="Pause Screen")
    else:
        if not player.can_tap(LEAVING):
            player.key("Escape")
        player.tap(LEAVING)
        player.wait(1)
        for answer in ("QUIT", "Quit", "Yes"):
            if player.can_tap(answer):
                player.tap(answer)
                break
    minigames.wait_until_back(player)


def is_beside(player, portal):
    return math.dist(island.position(player), player.object(portal).position) < BESIDE


@pytest.mark.parametrize("game", rows())
def test_a_game_entered_by_its_portal_returns_the_player_to_it(stage, game):
    player = island.guest(stage, scene=game.scene)
    if game.member:
        island.use(player, game.portal)
        player.tap(game.member)
    else:
        minigames.enter_portal(player, game.portal)
    first_screen(player)
    escape_changes_the_screen(player, game)
    try_every_button(player, game)
    if game.pauses:
        walk_to_play(player, game)
        pause_and_resume(player)
    leave(player, game, playing=game.pauses)
    assert player.scene == game.scene
    island.wait_until_free(player)
    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"


@pytest.mark.parametrize("game", rows())
def test_a_game_entered_from_the_games_button_returns_the_player_to_its_portal(stage, game):
    player = island.guest(stage, scene=start.MAIN_ISLAND)
    if game.member:
        player.tap("Games")
        player.tap("Play", under=game.card)
        player.tap(game.member)
        minigames.wait_until_loaded(player)
    else:
        minigames.launch(player, game.name)
    first_screen(player)
    leave(player, game)
    assert player.scene == game.scene, "the player comes back to the game's own island"
    island.wait_until_free(player)
    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"

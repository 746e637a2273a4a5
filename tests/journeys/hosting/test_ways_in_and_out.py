"""Every game, entered as a guest from its portal and from the Games button of the main island: its
first screen is laid out whole, and Escape there asks to leave; on the way to play each menu goes
back on Escape; in play Escape pauses and on the pause screen it resumes; and leaving brings the
player back beside the portal, on its island. Escape on a lost round's result answers what the
round shows where it offers no way out; the leaving journey leaves a lost round's result, and the
winning journey walks a won round's result."""

import math
import re
from dataclasses import dataclass
from typing import Callable

import pytest
from lumtree import island, minigames, start

from hosting.test_losing import LOSSES
from word_puzzles import spy_hunt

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
# The pages that the pause screen opens.
PAUSE_PAGES = ("How to play", "Objectives")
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
    # The game that the Games button launches to reach this one, where it is reached through
    # another: a mission hub's game through its hub.
    launches: str = ""
    leaves: bool = True
    escapes: bool = True
    # What is tapped after the first screen to reach the way out, where that lies further on.
    through: tuple = ()
    # The game's own button that leaves, where it has one in place of the framework's pause.
    quit: str = ""
    # The screens, by a text of each, that leaving from play goes back to before the island, from
    # which the player leaves again: a mission game's Quit goes back to its hub.
    back_in: tuple = ()
    # The taps from the first screen into play; a step marked BACK leads to a menu that goes back
    # on Escape to the screen before.
    to_play: tuple = ()
    # The steps of `to_play` that only the first way into play meets, as a lesson that shows once:
    # a later way into play goes on without them.
    lessons: tuple = ()
    # Whether Escape pauses play and resumes the pause screen yet: until then the way into play is
    # not walked, and the game is left from its first screen.
    pauses: bool = False
    # The button that pauses play, which shows once play has begun: Escape is pressed once it
    # shows. Empty where play begins with a drill that shows none, and is paused from there.
    pause: str = "Options"
    # Whether every button of the first screen can be tried yet: each shows something new, and
    # Escape brings the first screen back.
    buttons: bool = True
    # A first screen whose way into play waits for a pick: the pick made before its buttons are
    # tried, and where the screen shows what is picked, where a pick only moves a highlight, which
    # the texts and the controls do not tell.
    pick: str = ""
    picked: Callable = lambda player: None

    @property
    def id(self):
        return self.name.lower().replace(" ", "_").replace("'", "")


def highlighted_buddy(player):
    """Where the highlight behind the buddy to be tagged stands."""
    highlight = player.object("Choices/Highlight")
    return highlight.onScreen and highlight.point


def row(name, scene, portal=None, **options):
    return Game(name, scene, portal or f"{name} Portal", **options)


# The Clue Hunt's first visit: its intro, answered, and the words that lead to the training.
CLUE_HUNT_INTRO = (STORY, "A map and a compass.", STORY, "Look for a hidden code.", STORY,
                   "Seeing new places.", STORY, "Great!", STORY)
MAIN, SKRL, TLMR, BRKW = "MAIN_island", "SKRL_island", "TLMR_island", "BRKW_island"
ZQVU, VRNA, PLST = "ZQVU_island", "VRNA_island", "PLST_island"

# `leaves`: the first screen, or the one after `through`, already offers a way out; a row that waits
# for one is skipped, and turned on as its game gains it. `escapes`: Escape on the first screen
# already asks to leave. A step of `to_play` gains its BACK mark once its menu goes back on Escape.
# `buttons`: every button of the first screen already leads somewhere and back.
GAMES = [
    row("Word Scramble", MAIN, to_play=("Start",), pauses=True, pause="Pause"),
    row("Letter Grid", MAIN, to_play=("Play",), pauses=True, pause="Pause"),
    row("Super Collider", MAIN, to_play=("Play", "Play", "Instructions/Panel/Close"), pauses=True),
    row("Karvex Hunt", MAIN, to_play=("Start", "Ready", "Game/Log Book/Book/Body/Done"),
        pauses=True, pause="Pause"),
    row("Clue Hunt", MAIN, escapes=False, through=CLUE_HUNT_INTRO,
        to_play=CLUE_HUNT_INTRO + ("Laser Room", "Screens/Instructions/Panel/Close"), pauses=True,
        back_in=("Agent Training",)),
    row("Code Break", MAIN, "Clue Hunt Portal", launches="Clue Hunt", escapes=False,
        through=CLUE_HUNT_INTRO, pauses=True, back_in=("Agent Training",),
        to_play=CLUE_HUNT_INTRO + ("Code Break", "Screens/Instructions/Panel/Close")),
    row("Mine Dive", MAIN, "Clue Hunt Portal", launches="Clue Hunt", escapes=False,
        through=CLUE_HUNT_INTRO, pauses=True, back_in=("Agent Training",),
        to_play=CLUE_HUNT_INTRO + ("Mine Dive", "Screens/Instructions/Panel/Close")),
    row("Babysitter Heroes", MAIN, to_play=("Play", "Play"), pauses=True),
    row("Corvasse Run", MAIN, through=("Play",), to_play=("Play",), pauses=True, pause="Pause"),
    row("Grimbo's Catch", MAIN, quit="Quit",
        to_play=("Play", "Next", "Next", "Next", "Next", "Play!"), lessons=("Next", "Play!"),
        pauses=True, pause="Pause Button"),
    row("Stallmere Frenzy", MAIN, to_play=("?Start", "Easy", "Next"), pauses=True),
    row("Treasure Hunt", PLST, quit="Quit", to_play=("Play",), pauses=True),
    row("Traps and Stones", PLST, to_play=("?Play", "Next", "Screens/Instructions/Panel/Close"),
        pauses=True, pause=""),
    row("Tagging Buddies", ZQVU, through=("Pip",), pick="Pip", picked=highlighted_buddy,
        to_play=("Play",), pauses=True, pause="Pause"),
    row("Escape Ride", ZQVU, to_play=("Play", ">Play", "Mr Torvin", "Ride!", KEY + "Space"),
        pauses=True),
    row("Memory Cards", TLMR, to_play=("Start",), pauses=True, pause="Pause"),
    row("Magic Carpet Ride", TLMR, "Magic Carpet Portal",
        to_play=("Play", ">Play", "Maelis", "Fly!"), pauses=True),
    row("Dart Targets", SKRL, to_play=("Play", "Close"), lessons=("Close",), pauses=True),
    row("Marrask's Quest", SKRL, through=("Play",), to_play=("Play",), pauses=True,
        pause="Pause"),
    row("Finding Fruit", SKRL, to_play=("Play", "Close"), lessons=("Close",), pauses=True),
    row("Dragon Race", SKRL, to_play=("Play", "Fly!"), pauses=True),
    row("Forest Camouflage", SKRL, "Camouflage Portal", member="Forest",
        card="Forest Camouflage", to_play=("Play", "Close"), lessons=("Close",), pauses=True),
    row("Cave Camouflage", SKRL, "Camouflage Portal", member="Cave",
        card="Forest Camouflage", to_play=("Play", "Close"), lessons=("Close",), pauses=True),
    row("Constellations", BRKW, to_play=("Play", ">Next", "Play", "Close"), lessons=("Close",),
        pauses=True, pause=""),
    row("Maze Escape", BRKW, to_play=("Play", "Next", "Close"), lessons=("Close",), pauses=True),
    row("Fire Rescue", BRKW, to_play=("?Play", "Next"), pauses=True, pause=""),
    row("Zobo Racers", VRNA, to_play=("Start!", "1", ">Play", "Tabbet", "Go!",
                                      "Screens/Instructions/Panel/Close", STORY, KEY + "Space"),
        lessons=("Screens/Instructions/Panel/Close", STORY), pauses=True),
    row("Character Builder", VRNA,
        to_play=("Start!", STORY, "Build!", STORY, "Review Character Message"), lessons=(STORY,),
        pauses=True),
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
    if game.pick:
        player.tap(game.pick)
        settle(player)
    screen = view(player)
    picked = game.picked(player)
    onward = {label_of(step) for step in game.to_play[:1] + game.through[:1]} | {game.pick}
    for path, label in buttons_of(player).items():
        if label in onward:
            continue
        player.tap(path)
        settle(player)
        assert (view(player), game.picked(player)) != (screen, picked), \
            f"{label!r} shows nothing new"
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
        if step == STORY:
            minigames.read_story(player)
            continue
        if step.startswith(KEY):
            player.key(step.removeprefix(KEY))
            settle(player)
            continue
        label = label_of(step)
        if step.startswith(BACK):
            # The screen before is the one from which the step is taken, once it has settled.
            player.wait_until(lambda: player.can_tap(label), f"{label!r} to take a tap")
            settle(player)
        before = view(player)
        player.tap(label)
        # Each screen on the way, a menu, a lesson or play itself, is laid out whole, once it has
        # come in: a menu that opens behind an iris or a fade offers no tap until it is there.
        player.wait_until(lambda: view(player)[1], f"the screen after {label!r} to offer a tap")
        settle(player)
        player.wait(OPENING)
        player.check_layout()
        if step.startswith(BACK):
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


def wait_for_play(player, game):
    """Until play has begun, its pause button shows and no story tells its lines: the lines told
    on the way are read."""
    def playing():
        minigames.read_talking(player)
        return not game.pause or (player.can_tap(game.pause) and not minigames.story_talks(player))
    player.wait_until(playing, "play to begin", 40)
    settle(player)


def pause_and_resume(player, game):
    """In play Escape opens the pause screen, over the pause button, and Escape there resumes
    play: the pause button shows again, unless a story that was waiting tells its lines first."""
    wait_for_play(player, game)
    if not game.pause:
        escape_there_and_back(player, "in play", "on the pause screen goes back to play")
        return
    # A story may begin just before the press, which then waits for it: it is read, and play
    # paused again.
    player.check_layout()
    for _ in range(WAY_BACK):
        before = view(player)
        player.key("Escape")
        settle(player)
        if not minigames.story_talks(player):
            break
        wait_for_play(player, game)
    assert view(player) != before and not player.can_tap(game.pause), "Escape in play pauses"
    player.check_layout()
    open_the_pause_screens_pages(player)
    player.key("Escape")
    player.wait_until(lambda: player.can_tap(game.pause) or minigames.story_talks(player),
                      "Escape on the pause screen to go back to play", 5)


def open_the_pause_screens_pages(player):
    """The pause screen's pages, how to play and the objectives, are laid out whole, and each
    goes back to the pause screen: by Escape, or by its one button where it waits for that, as
    the objectives card does."""
    paused = view(player)[1]
    for page in PAUSE_PAGES:
        if not player.can_tap(page):
            continue
        player.tap(page)
        settle(player)
        player.check_layout()
        for _ in range(WAY_BACK):
            shown = view(player)[1]
            if shown == paused:
                break
            if len(shown) == 1:
                player.tap(next(iter(shown)))
            else:
                player.key("Escape")
            settle(player)
        assert view(player)[1] == paused, f"Escape goes back from {page!r} to the pause screen"


def leave(player, game, playing=False):
    """Leaves as a child who wants out does: by the framework's pause and its Quit, by the game's
    own Quit, or by Escape and the Quit of the screen that it opens, saying yes if asked. From the
    first screen, it first taps `through`; in play, it leaves from there, once the pause screen
    has closed and any story has told its lines."""
    if playing:
        wait_for_play(player, game)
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
    else:
        leave_by_escape(player, game, playing)
    for text in game.back_in if playing else ():
        player.wait_for_text(text, timeout=60)
        settle(player)
        leave_by_escape(player, game)
    minigames.wait_until_back(player)


def leave_by_escape(player, game, playing=False):
    if player.can_tap("Pause"):
        player.tap("Pause")
    # In play a story may begin just before the press, which then waits for it.
    for _ in range(WAY_BACK):
        if player.can_tap(LEAVING):
            break
        if playing:
            wait_for_play(player, game)
        player.key("Escape")
        settle(player)
    player.tap(LEAVING)
    say_yes_if_asked(player)


def say_yes_if_asked(player):
    """Says yes to leaving, where the game asks first."""
    player.wait(1)
    for answer in ("QUIT", "Quit", "Yes"):
        if player.can_tap(answer):
            player.tap(answer)
            break


def walk_into(player, game):
    """The player walks into the game's portal, picks its panel where the portal opens several, and
    sees the game's first screen laid out whole."""
    if game.member:
        island.use(player, game.portal)
        player.tap(game.member)
    else:
        minigames.enter_portal(player, game.portal)
    first_screen(player)


def enter_by_portal(stage, game, size):
    """A guest on the game's island walks into its portal and sees the game's first screen."""
    player = island.guest(stage, scene=game.scene, size=size)
    walk_into(player, game)
    return player


def is_beside(player, portal):
    return math.dist(island.position(player), player.object(portal).position) < BESIDE


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
@pytest.mark.parametrize("game", rows())
def test_a_game_entered_by_its_portal_returns_the_player_to_it(stage, game, size):
    player = enter_by_portal(stage, game, size)
    escape_changes_the_screen(player, game)
    try_every_button(player, game)
    if game.pauses:
        walk_to_play(player, game)
        pause_and_resume(player, game)
    leave(player, game, playing=game.pauses)
    assert player.scene == game.scene
    island.wait_until_free(player)
    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"


def launch(player, game):
    """The player opens the game from the Games button, picks its panel where the card opens
    several, and sees the game's first screen laid out whole."""
    if game.member:
        player.tap("Games")
        player.tap("Play", under=game.card)
        player.tap(game.member)
        minigames.wait_until_loaded(player)
    else:
        minigames.launch(player, game.launches or game.name)
    first_screen(player)


@pytest.mark.parametrize("game", rows())
def test_a_game_entered_from_the_games_button_returns_the_player_to_its_portal(stage, game):
    player = island.guest(stage, scene=start.MAIN_ISLAND)
    launch(player, game)
    leave(player, game)
    assert player.scene == game.scene, "the player comes back to the game's own island"
    island.wait_until_free(player)
    assert is_beside(player, game.portal), f"the player is back at {island.position(player)}"


def escape_opens_the_hubs_options_and_leaves(player):
    """A lost mission ends on the mission hub's menu: Escape there opens the hub's options, as P
    does, Escape closes them and opens them again, and their Quit leaves the hub."""
    before = view(player)
    player.key("Escape")
    settle(player)
    assert player.sees("Keep playing") and view(player) != before, "Escape opens the options"
    player.check_layout()
    player.key("Escape")
    settle(player)
    assert view(player)[1] == before[1], "Escape closes the options"
    player.key("Escape")
    settle(player)
    player.tap("Quit")
    minigames.wait_until_back(player)


def escape_tries_the_puzzle_again(player):
    """The Karvex Hunt's lost puzzle asks only to try again: Escape answers that it will."""
    player.key("Escape")
    spy_hunt.begin_attempt(player, spy_hunt.PUZZLE_SCENES[player.scene])
    assert not player.sees("Failure"), "Escape tries the puzzle again"


# The lost rounds that Escape answers otherwise than by the result's Quit.
ESCAPE_ON_LOSS = {
    "Clue Hunt": escape_opens_the_hubs_options_and_leaves,
    "Karvex Hunt": escape_tries_the_puzzle_again,
}


@pytest.mark.parametrize("game", list(ESCAPE_ON_LOSS))
def test_escape_on_a_lost_round_answers_what_the_game_shows(stage, game):
    loss = next(loss for loss in LOSSES if loss.game == game)
    player = loss.start(stage)
    loss.play(player)
    settle(player)
    ESCAPE_ON_LOSS[game](player)

"""Every game, entered as a guest from its portal and from the Games button of the main island: its
first screen is laid out whole, Escape there changes what the player sees, and leaving brings the
player back beside the portal, on its island."""

import math
import re
from dataclasses import dataclass

import pytest
from lumtree import island, minigames, start

# A step of `through` that reads a story's lines on.
STORY = "story"
# Metres from the portal within which a returning player stands beside it.
BESIDE = 4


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

    @property
    def id(self):
        return self.name.lower().replace(" ", "_").replace("'", "")


def row(name, scene, portal=None, **options):
    return Game(name, scene, portal or f"{name} Portal", **options)


MAIN, SKRL, TLMR, BRKW = "MAIN_island", "SKRL_island", "TLMR_island", "BRKW_island"
ZQVU, VRNA, PLST = "ZQVU_island", "VRNA_island", "PLST_island"

# `leaves`: the first screen, or the one after `through`, already offers a way out; a row that waits
# for one is skipped, and turned on as its game gains it. `escapes`: Escape on the first screen
# already asks to leave.
GAMES = [
    row("Word Scramble", MAIN),
    row("Letter Grid", MAIN),
    row("Super Collider", MAIN),
    row("Karvex Hunt", MAIN),
    row("Clue Hunt", MAIN, leaves=False, escapes=False),
    row("Babysitter Heroes", MAIN),
    row("Corvasse Run", MAIN, escapes=False, through=("Play",)),
    row("Grimbo's Catch", MAIN, escapes=False, quit="Quit"),
    row("Stallmere Frenzy", MAIN, leaves=False, escapes=False),
    row("Treasure Hunt", PLST, escapes=False, quit="Quit"),
    row("Traps and Stones", PLST),
    row("Tagging Buddies", ZQVU, leaves=False, escapes=False),
    row("Escape Ride", ZQVU),
    row("Memory Cards", TLMR),
    row("Magic Carpet Ride", TLMR, "Magic Carpet Portal"),
    row("Dart Targets", SKRL),
    row("Marrask's Quest", SKRL, escapes=False, through=("Play",)),
    row("Finding Fruit", SKRL),
    row("Dragon Race", SKRL, leaves=False, escapes=False),
    row("Forest Camouflage", SKRL, "Camouflage Portal", member="Forest",
        card="Forest Camouflage"),
    row("Cave Camouflage", SKRL, "Camouflage Portal", member="Cave",
        card="Forest Camouflage"),
    row("Constellations", BRKW),
    row("Maze Escape", BRKW),
    row("Fire Rescue", BRKW),
    row("Zobo Racers", VRNA, leaves=False, escapes=False),
    row("Character Builder", VRNA, leaves=False, escapes=False),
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


def first_screen(player):
    """The game has loaded, its first screen has settled, and it is laid out whole."""
    minigames.wait_until_loaded(player)
    player.wait(2)
    player.check_layout()


def escape_changes_the_screen(player, game):
    """On the first screen Escape asks to leave, and a second Escape declines the question, which
    leaves the screen's controls as they were."""
    if not game.escapes:
        return
    before = view(player)
    player.key("Escape")
    player.wait(1)
    assert view(player) != before, "Escape on the first screen shows nothing new"
    player.check_layout()
    player.key("Escape")
    player.wait(1)
    assert view(player)[1] == before[1], "a second Escape goes back to the first screen"


def leave(player, game):
    """Leaves as a child who wants out does: by the framework's pause and its Quit, by the game's
    own Quit, or by Escape and the Quit of the screen that it opens, saying yes if asked."""
    for step in game.through:
        if step == STORY:
            minigames.read_talking(player)
        else:
            player.tap(step)
        player.wait(1)
    if game.quit:
        player.tap(game.quit)
    elif player.can_tap("Pause"):
        player.tap("Pause")
        player.tap("Quit", under="Pause Screen")
    else:
        player.key("Escape")
        player.tap(re.compile("^quit$", re.I))
        player.wait(1)
        for answer in ("QUIT", "Quit"):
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
    leave(player, game)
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

"""Steps into, through and out of a minigame."""

from . import island, rewards
from .player import GLANCE, PATIENCE

STORY = "Decisions.Story.StoryManager"


def enter_portal(player, portal):
    """Walks to the portal of that name and says yes; ends once the game has been loaded."""
    island.use(player, portal)
    player.tap("Yes")
    wait_until_loaded(player)


def launch(player, game):
    """Starts the game of that name from the launcher of the island's HUD."""
    player.tap("Games")
    player.object(f"Game Launcher (OPEN)/{game}")
    doubled = player.objects(f"Game Launcher (OPEN)/{game}/Play Double")
    player.tap("Play x2" if doubled else "Play", under=game)
    wait_until_loaded(player)


# Frames of 1/60 s against physics steps of 1/50 s fall alike again every six frames, one of which
# has no step. A game that the island's steps can still reach as it opens goes wrong only where it
# opens on that frame: an island that idles for each of the six frames first opens the game at every
# place among the steps, where two idles would find the fault only now and then.
IDLES = tuple(frames / 60 for frames in range(6))


def check_alike_however_long_the_island_ran(stage, play, start=island.guest, **options):
    """Fails unless `play` finds the same in a game opened from each fresh start that idled on its
    island for each of the `IDLES` first: a seeded game played alike goes alike however long the
    island ran before it. `start(stage, **options)` starts each, by default a guest on the main
    island."""
    __tracebackhide__ = True
    found = []
    for idle in IDLES:
        player = start(stage, **options)
        player.wait(idle)
        found.append(play(player))
        player.quit()
    unlike = {f"{round(idle * 60)} frames": each for idle, each in zip(IDLES, found) if each != found[0]}
    assert not unlike, f"after no idle: {found[0]}, but after {unlike}"


def open_developer_menu(player):
    """Shows a developer's run of the game its hidden developer controls by F2, and opens its
    developer menu through them."""
    player.key("F2")
    player.tap("Test Hud/Config")


def wait_until_loaded(player):
    player.wait_until(lambda: player.objects(component="Minigames.MinigameCommonGUI")
                      and not player.objects(component="Ui.LoadingScreen"), "the game to load")


def is_story_playing(player):
    return bool(player.objects(component=STORY))


def read_story(player, until=None, presses=200, touch=False, each_line=None):
    """Presses Space through a story until it ends, holds itself for the game, or asks a question.
    With `until`, it reads on through holds until that says so; by `touch`, it taps the story's
    lines on instead. `each_line(player)` looks at each line on screen once it has come to rest,
    before it is read on."""
    __tracebackhide__ = True
    player.wait_until(lambda: is_story_playing(player) and player.get(STORY, "isRunning"), "a story")
    for _ in range(presses):
        if until() if until else _needs_the_player(player):
            return
        if each_line and story_talks(player):
            player.wait_until_still("the line to come to rest")
            each_line(player)
        if not touch:
            player.key("Space")
        elif story_talks(player):
            player.tap("story/Canvas/Background")
        player.wait(0.25)
    player.fail("the story did not end")


def story_talks(player):
    """Some story shows a line to read: its canvas takes the taps. (A game's own story and a
    story of a first bump can both be under way; only one shows at a time.)"""
    return player.can_tap("story/Canvas/Background")


def read_talking(player, presses=200):
    """Presses Space while some story tells its lines."""
    __tracebackhide__ = True
    for _ in range(presses):
        if not story_talks(player):
            return
        player.key("Space")
        player.wait(0.25)
    player.fail("the story did not end")


def browse_options(player, vehicle, objective):
    """With a game's options menu open over a ride: the vehicle (a function that finds it) stands
    still behind the menu, and the objectives, showing `objective`, and the instructions open and
    close, each laid out whole. Ends with the options menu open again."""
    __tracebackhide__ = True
    player.check_layout()
    before = vehicle().position
    player.wait(2)
    assert vehicle().position == before, "the vehicle stands still behind the menu"
    player.tap("Objectives")
    player.wait_for_text(objective)
    player.wait(1)
    player.check_layout()
    player.tap("Got it!", under="Screens")
    player.tap("How to play")
    player.tap("Screens/Instructions/Panel/Close")


def looks_off(player, button):
    """Whether a framework menu button is switched off and shows it under its veil."""
    return player.get("Dudu.ClickableWidget", "isInteractionEnabled", of=button) is False \
        and player.get("CanvasGroup", "alpha", of=f"{button}/Veil") > 0


def quit_by_pause(player):
    """Leaves by the pause screen; ends back on the island, where a rewards card may be showing."""
    player.tap("Pause")
    player.tap("Quit", under="Pause Screen")
    wait_until_back(player)


BOOK_ADVERT = "A book for you!"
# The screens on which the games are looked at: the usual one, the squarest and the widest.
SIZES = [(1280, 720), (1024, 768), (2560, 1080)]
SIZE_IDS = [f"{width}x{height}" for width, height in SIZES]
RATE_QUESTION = "Having fun?"
# Game seconds within which the question comes once the screen has cleared.
QUESTION_COMES = 3


def wait_until_back(player):
    """Waits for the island after a game, passing the brand's book advert by and declining to rate
    the game if asked before any reward card has come."""
    player.wait_until(lambda: is_on_island(player) or player.sees(BOOK_ADVERT), "the island", 40)
    if player.sees(BOOK_ADVERT):
        player.tap("Done")
        player.wait_until(lambda: is_on_island(player), "the island", 40)
    player.wait(1)
    decline_rating(player)


def decline_rating(player):
    """Says No Thanks if the game asks to be rated."""
    if player.sees(RATE_QUESTION):
        player.tap("No Thanks")
        player.wait_for_no_text(RATE_QUESTION)


def is_on_island(player):
    return bool(player.objects(component="World.IslandPlayer")
                and not player.objects(component="Ui.LoadingScreen"))


def collect_rewards(player):
    """Takes every rewards card that is waiting, and then declines to rate the game if asked, as
    the question waits for the cards."""
    player.tap("Collect")
    player.wait(1)
    until = player.clock + QUESTION_COMES
    while player.clock < until and not player.sees(RATE_QUESTION):
        if player.can_tap("Collect"):
            player.tap("Collect")
            player.wait(1)
            until = player.clock + QUESTION_COMES
        else:
            player.wait(0.25)
    decline_rating(player)


def wait_for_trophy(player, name, timeout=PATIENCE):
    """Waits for the banner of a trophy won in the game just left, which waits behind the game's
    reward cards: collects each as it comes, and declines to rate the game if asked over them."""
    __tracebackhide__ = True
    deadline = player.clock + timeout
    while not player.sees(name):
        if player.sees(RATE_QUESTION):
            decline_rating(player)
        elif player.can_tap("Collect"):
            rewards.collect(player)
        elif player.clock >= deadline:
            player.fail(f"the trophy {name!r} after the game's reward cards")
        else:
            player.wait(GLANCE)


def open_trophies(player):
    """Opens the trophy list from the island's profile, passing the card of any trophy new there."""
    player.tap("Profile Area/Portrait/Profile")
    player.wait_for_text("My Profile")
    player.tap("Trophies")
    while player.sees("New Trophy!"):
        player.tap("Hooray!")


def _needs_the_player(player):
    return (not is_story_playing(player) or player.get(STORY, "lockCount") > 0
            or bool(player.objects(component="Decisions.Story.DecisionOptionButton")))


def settle_result(player):
    """Until a game's result has come to rest: faded in, slid into place and counted up."""
    player.wait_until_still("the result to come to rest")


def check_one_row_of_levels(player, first):
    """A level menu whose levels fill one row, the first labelled `first`, is as tall as that row
    and its buttons, with no empty band above the row or between it and Play."""
    __tracebackhide__ = True
    player.wait_for_text("Pick a level")
    player.wait_until_still("the menu to come to rest")
    x, window_y, width, window_height = player.object("Level Menu/Panel").rect
    x, y, width, height = player.control(first, under="Level Menu").rect
    x, play_y, width, play_height = player.control("Play", under="Level Menu").rect
    assert y - (play_y + play_height) < 100, "an empty band between the levels and Play"
    assert window_y + window_height - (y + height) < 100, "an empty band above the levels"


def opens_menu(button, text=None, control=None, under=None):
    """A result's button that opens a level or difficulty menu, and a text or a control,
    (label, menu), that the menu shows once it is there: a step that taps the one and waits for
    the other."""
    def menu(player):
        player.tap(button, under=under)
        if text:
            player.wait_for_text(text, timeout=30)
        else:
            player.wait_for(control[0], under=control[1], timeout=30)
    return menu


def check_menu(player, kept=()):
    """The menu that a result opened, once it has come to rest: laid out whole, in plain words,
    and pictured beside the result where pictures are asked for."""
    player.wait_until_still("the menu to come to rest")
    player.check_layout()
    player.check_words(kept)
    width, height = player.look().size
    player.picture(player.data / f"menu-{width}x{height}.png")


def shoot_result(player, outcome, game):
    """A picture of a game's result at rest, for a person to look at, named for the game and the
    size, where pictures are asked for; the result comes to rest either way."""
    settle_result(player)
    width, height = player.look().size
    player.picture(player.data / f"{outcome}-{game}-{width}x{height}.png".replace(" ", "_"))

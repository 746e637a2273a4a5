"""Steps through the escape ride as a child plays it: the launcher card, the title, the level and
rider menus, the how-to-play card and the countdown, and rides by the arrow keys, replaying a
recorded run where one is given."""

import json

from lumtree import island, minigames, start
from lumtree.view import overlap

GAME = "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager"
PLAYER = "Dudu.Gorvane.EscapeQuelmont.Player"
CARD = "Escape Ride"
# Game seconds between looks at the bike.
STEP = 0.05
STORIES = ["Tutorial Start", "First Time Crashed Start", "Systems Offline Start",
           "Completed All Levels Start", "Level Complete Start", "Got Full Stars Start",
           "Beat Level Score Record Start", "First Lift Start"]


def returning_rider(stage, **options):
    """A guest on the main island who has ridden the tutorial and heard the ride's stories, so
    that the ride goes straight to the chosen level."""
    player = stage.player(scene=start.MAIN_ISLAND, start=False, **options)
    player.data.mkdir(parents=True, exist_ok=True)
    brand = {"tutorialProgress": [0], "messagesShown": [],
             "storysPlayed": [f"ZV_EscapeQuelmont {story}" for story in STORIES]}
    (player.data / "settings.json").write_text(json.dumps({"GorvanePlayer": json.dumps(brand)}))
    player.start()
    island.wait_until_free(player)
    return player


def rider_past_levels(stage, passed, stories=STORIES, levels=None, best_score=1000, stars=1,
                      selected=None, **options):
    """A returning rider whose save has passed the first `passed` levels at Easy (or the level
    ids `levels`, each with `best_score` for `stars`), so that the level menu offers the next (or
    the id `selected`), and who has heard `stories`."""
    player = stage.player(scene=start.MAIN_ISLAND, start=False, **options)
    player.data.mkdir(parents=True, exist_ok=True)
    brand = {"tutorialProgress": [0], "messagesShown": [],
             "storysPlayed": [f"ZV_EscapeQuelmont {story}" for story in stories]}
    results = [{"area": 0, "level": level, "difficulty": "EASY", "playCount": 1,
                "bestScore": best_score, "statusScore": stars, "hasPassed": True}
               for level in (range(passed) if levels is None else levels)]
    progress = {"preferredCharacter": "MR_TORVIN", "selectedDifficulty": "EASY",
                "selectedLevelId": passed if selected is None else selected,
                "levelResults": results}
    (player.data / "settings.json").write_text(json.dumps(
        {"GorvanePlayer": json.dumps(brand), "EscapeQuelmontPlayer": json.dumps(progress)}))
    player.start()
    island.wait_until_free(player)
    return player


def riding_the_next_level_unheard(stage, passed, story):
    """A rider past the first `passed` levels who has heard every story but `story`, riding the
    next level from the launcher card with Mr Torvin."""
    player = rider_past_levels(stage, passed, stories=[s for s in STORIES if s != story])
    open_from_launcher(player)
    player.tap("Play", under="Title Screen")
    into_the_ride(player)
    assert player.get(GAME, "levelData")["id"] == passed
    return player


def session(player):
    return player.get(GAME, "sessionData")


def record(player, name="EscapeQuelmontPlayer"):
    """A record as it is stored: the progress record "EscapeQuelmontPlayer" or the brand record
    "GorvanePlayer"."""
    settings = json.loads((player.data / "settings.json").read_text())
    return json.loads(settings[name])


def open_from_launcher(player):
    minigames.launch(player, CARD)
    player.wait_for_text("Escape Quelmont", timeout=30)


def through_menus(player, level=1, rider="Mr Torvin", difficulty=None):
    """From the title: Play, the difficulty menu when one is named (through the level menu's
    Back), the level of that number, and the rider."""
    to_the_riders(player, level, difficulty)
    player.tap(rider)
    player.tap("Ride!")


def to_the_riders(player, level=1, difficulty=None):
    """From the title: Play, the difficulty menu when one is named (through the level menu's
    Back) and the level of that number, until the riders are offered."""
    player.tap("Play", under="Title Screen")
    player.wait_for_text("Pick a level")
    if difficulty:
        player.tap("Back", under="Level Menu")
        player.tap(difficulty, under="Difficulty Menu")
        player.tap("Next", under="Difficulty Menu")
        player.wait_for_text("Pick a level")
    player.tap(str(level), under="Level Menu")
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)


def into_the_ride(player, level=None):
    """From the level menu, at the level it offers or the level of that number, with Mr Torvin."""
    player.wait_for_text("Pick a level", timeout=30)
    if level is not None:
        player.tap(str(level), under="Level Menu")
    player.tap("Play", under="Level Menu")
    player.wait_for_text("Choose your rider", timeout=30)
    player.tap("Mr Torvin")
    player.tap("Ride!")
    start_level(player)


def ride_from_launcher(player, level, seconds=1.51):
    """A level opened from the launcher and ridden forward for `seconds` from its start."""
    open_from_launcher(player)
    through_menus(player, level=level)
    start_level(player)
    player.ask("key", "Up", "down")
    player.wait(seconds)


def start_level(player, touch=False, escape=False):
    """Past the how-to-play card (by Space, by a tap, or by Escape, as a phone's back key), the
    banner and the countdown; ends once the rider has the bike and the HUD has come in."""
    player.wait_for_text("TO START", timeout=30)
    if escape:
        player.wait(0.5)
        player.key("Escape")
        player.wait_for_no_text("TO START", timeout=5)
    for _ in range(20):
        player.wait(0.25)
        if not player.sees("TO START"):
            break
        if not touch:
            player.key("Space")
        elif player.can_tap("TAP TO START"):
            player.tap("TAP TO START")
    player.wait_until(lambda: session(player)["isStarted"] and chassis(player),
                      "the ride to begin", 30)
    player.wait(1)


def check_texts_apart(player, under):
    """Fails when two readable texts under `under` lie over each other, as a caption that a
    counted value has grown into."""
    texts = [text for text in player.look().readable if text.is_under(under)]
    clashes = [(a.text, b.text) for i, a in enumerate(texts) for b in texts[i + 1:]
               if overlap(a.rect, b.rect)]
    assert not clashes, f"texts over each other under {under}: {clashes}"


def chassis(player):
    found = player.objects("Motorbike/Chassis")
    return found[0] if found else None


def along(player):
    found = chassis(player)
    return found.position[0] if found else -1e9


# The touch buttons that stand for the keys, each held by a finger of its own.
BUTTONS = {"Up": ("Hud/HUD/Play/Controls/Go", 0), "Left": ("Hud/HUD/Play/Controls/Spin Left", 1),
           "Right": ("Hud/HUD/Play/Controls/Spin Right", 2),
           "Down": ("Hud/HUD/Play/Controls/Brake", 3)}


# Seconds by which a sum of steps may fall short of the time it stands for: ten steps of 0.05 add
# up to a hair under 0.5, which a run written to the hundredth calls 0.5.
SUM_SLACK = 1e-6


def steps_until(start, end):
    """How many steps of STEP, added one at a time as the ride counts them, take `start` to `end`."""
    steps = 0
    while start < end - SUM_SLACK:
        start += STEP
        steps += 1
    return steps


def ride(player, run, limit=120, until=None, crashes=None, touch=False):
    """Replays `run`, a list of `[x, key, "down" or "up"]` in the order they were recorded: each
    key goes down or up once the bike's chassis has passed that x or, where a fourth number is
    given, that many game seconds after the event before it, as a rider who has stopped to wait
    for a saw or a lift; what was done there after the wait goes with it, wherever the bike came
    to a stop. By `touch`, each button is held or let go. Ends when the ride is over, once that
    many `crashes` are counted, or as soon as `until` says. The bike is looked at every STEP; the
    game watches for the next event itself, unless `until` must be asked at every look."""
    def hold(key, down):
        if not touch:
            player.ask("key", key, "down" if down else "up")
        elif down:
            button, finger = BUTTONS[key]
            player.press(player.control(button).point, finger)
        else:
            player.release(BUTTONS[key][1])

    events = list(run)
    held = set()
    waited = since = 0
    # Where the last wait ended, as the run has it.
    stopped = -1e9
    while waited < limit:
        if until and until():
            break
        result = session(player)
        if result["isCompleted"] or crashes is not None and result["crashTotal"] >= crashes:
            break
        x = max(along(player), stopped)
        while events and (since >= events[0][3] - SUM_SLACK if len(events[0]) > 3
                          else x >= events[0][0]):
            event = events.pop(0)
            if len(event) > 3:
                stopped = x = max(x, event[0])
            _, key, how = event[:3]
            hold(key, how == "down")
            held.add(key) if how == "down" else held.discard(key)
            since = 0
        # The looks that would find nothing new before the next event, the end or the limit.
        steps = 1 if until else steps_until(waited, limit)
        watches = [("field", GAME, "sessionData.isCompleted", "is", True)]
        if crashes is not None:
            watches.append(("field", GAME, "sessionData.crashTotal", "atleast", crashes))
        if events and len(events[0]) > 3:
            steps = min(steps, steps_until(since, events[0][3]))
        elif events:
            watches.append(("place", "Motorbike/Chassis", "x", "atleast", events[0][0]))
        for _ in range(player.wait_watching(steps, STEP, *watches)):
            waited += STEP
            since += STEP
    for key in sorted(held):
        hold(key, False)


def stars_shown(player):
    """The filled stars of the pass screen."""
    star = "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontStarResultItem"
    return sum(bool(player.get(star, "isFilled", of=item.path))
               for item in player.objects(component=star))


def tally_by_taps(player, stars):
    """Taps the pass screen on, row by row, until it shows that many stars."""
    [screen] = player.objects(None, "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontResultPassedMessage")
    for _ in range(12):
        if stars_shown(player) == stars:
            break
        player.tap(screen.path)
        player.wait(0.3)
    player.wait_until(lambda: stars_shown(player) == stars, f"{stars} stars", 5)


def level_stars(player, number):
    """The stars that the level menu's button of that level shows."""
    return sum(bool(player.objects(f"Level {number - 1}/Face/Stars/{star}/Fill"))
               for star in ("One", "Two", "Three"))

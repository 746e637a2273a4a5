"""Steps through the book fair: its menus and stories, and the shopkeeper walked by the arrow keys
to the counters, stands and tills, where Space does the rest.

A walk reads where the shopkeeper stands and where it is going, as a player watching the screen
would, and holds the arrow keys of that direction a moment at a time: Up is toward the back wall
(+z) and Right toward +x."""

import math

from lumtree import minigames

GAME = "RunAFair.RunAFairGameManager"
BODY = "PlayerCharacter"
STEP = 0.12
KEYS = {(0, 1): "Up", (0, -1): "Down", (1, 0): "Right", (-1, 0): "Left",
        (1, 1): "Up+Right", (-1, 1): "Up+Left", (1, -1): "Down+Right", (-1, -1): "Down+Left"}


def session(player):
    return player.get(GAME, "sessionData")


def start_from_title(player):
    player.wait_for_text("Stallmere Frenzy", timeout=30)
    player.tap("Start")


def choose(player, difficulty):
    player.tap(difficulty, under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")


def read_story(player):
    """Reads the story on screen until it ends or waits for the player to do something."""
    minigames.read_story(player)


def where(player, name=BODY):
    position = player.object(name).position
    return position[0], position[2]


def walk_to(player, target, near=0.3, timeout=30):
    """Holds the arrow keys toward `target`, an (x, z) point or an object's name, until the
    shopkeeper stands within `near` of it."""
    goal = where(player, target) if isinstance(target, str) else target
    until = player.clock + timeout
    while player.clock < until:
        x, z = where(player)
        dx, dz = goal[0] - x, goal[1] - z
        distance = math.hypot(dx, dz)
        if distance < near:
            player.wait(0.3)
            return
        sx = 0 if abs(dx) < 0.25 * distance else int(math.copysign(1, dx))
        sz = 0 if abs(dz) < 0.25 * distance else int(math.copysign(1, dz))
        player.key(KEYS[(sx, sz)], hold=min(STEP, 0.05 + distance * 0.05))
    player.fail(f"the shopkeeper did not reach {target}")


def act(player):
    player.key("Space", hold=0.1)
    player.wait(0.3)


def books_carried(player):
    return len(player.get("RunAFair.CharacterPropBookStack", "books", of=f"{BODY}/Model/Stack"))


def story_on(player):
    return minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning")


def read_stories(player, seconds=1.0):
    """Reads every story that starts within a moment."""
    for _ in range(int(seconds * 4)):
        if story_on(player):
            read_story(player)
        player.wait(0.25)


def until_done(player, done, what, face=None, tries=12):
    """Presses Space, turned toward `face`, until `done` says the action has been taken."""
    for _ in range(tries):
        if done():
            return
        read_stories(player, 0.25)
        if face:
            player.key(face, hold=0.04)
        act(player)
        player.wait(0.4)
        if done():
            return
    player.fail(f"Space did not {what}")


def counter_status(player, brand):
    return player.get("RunAFair.BookPickupArea", "statusType", of=f"{brand.title()} Counter")


def books_on_floor(player, brand):
    """The books of that brand that lie about the shop, nearest the back wall first."""
    found = [thing for thing in player.objects(f"{brand.title()} Book")
             if thing.path.count("/") <= 3 and thing.position[1] < 0.5]
    return sorted(found, key=lambda thing: -thing.position[2])


def order(player, brand):
    """Orders one book at the brand's counter and waits until it has dropped to the floor."""
    counter = where(player, f"{brand.title()} Counter")
    walk_to(player, (counter[0], counter[1] - 1.5))
    before = len(player.objects(f"{brand.title()} Book"))
    until_done(player, lambda: len(player.objects(f"{brand.title()} Book")) > before,
               f"order a {brand} book", "Up")
    player.wait_until(lambda: counter_status(player, brand) == 0, "the book to drop", 10)
    player.wait(0.8)


def pick_up(player, brand):
    """Walks up to the brand's book lying nearest the counters and takes it."""
    book = books_on_floor(player, brand)[0].position
    walk_to(player, (book[0], book[2] - 0.7))
    carried = books_carried(player)
    until_done(player, lambda: books_carried(player) > carried, f"pick up the {brand} book", "Up")


def shelve(player, brand):
    """Puts what the shopkeeper carries of the brand into its stand."""
    walk_to(player, f"{brand.title()} Stand/Front")
    carried = books_carried(player)
    until_done(player, lambda: books_carried(player) < carried, f"shelve into the {brand} stand", "Up")


def served(player):
    return session(player)["ordersCompleted"]


def serve(player, till="Payment Area 1"):
    """Steps behind the till and serves the customer at the front of its queue."""
    walk_to(player, f"{till}/Player Spot")
    count = served(player)
    until_done(player, lambda: served(player) > count, "serve at the till", "Down", tries=30)


def play_tutorial(player):
    """The first visit's shop: two Vornash books fetched and shelved, and the customer served."""
    read_story(player)
    walk_to(player, (0, 1))
    read_stories(player)
    for _ in range(2):
        order(player, "Vornash")
        read_stories(player)
        pick_up(player, "Vornash")
        read_stories(player)
        shelve(player, "Vornash")
        read_stories(player)
    serve(player)
    read_stories(player, 4)


def wait_for_play(player):
    """Until the count-in has gone and the clock runs."""
    player.wait_until(lambda: session(player)["isActive"], "the clock to start", 30)

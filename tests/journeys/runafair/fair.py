"""Steps through the book fair: its menus and stories, and the shopkeeper walked by the arrow keys
to the counters, stands and tills, where Space does the rest.

A walk reads where the shopkeeper stands and where it is going, as a player watching the screen
would, and holds the arrow keys of that direction a moment at a time: Up is toward the back wall
(+z) and Right toward +x."""

import math

from lumtree import island, minigames
from lumtree.player import JourneyFailure
from lumtree.view import overlap

GAME = "RunAFair.RunAFairGameManager"
BODY = "PlayerCharacter"
STEP = 0.12
# How far the shopkeeper may slide along the counters before it steps back.
SPOT = 0.5
# Books a stand holds, and books the shopkeeper can carry.
SLOTS = 2
MOST = 8
# Books fetched before those that customers wait for are taken to their stands.
ARMFUL = 4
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


# The shop's inside, and what stands in it, as (x, z) rectangles: half sizes across and along.
INSIDE = (7.5, 5.0)
CELL = 0.25
CLEARANCE = 0.45
PIECES = {"RunAFair.BookStand": (0.8, 0.4), "RunAFair.BookPickupArea": (0.85, 0.45),
          "RunAFair.BookDropArea": (1.15, 0.4), "RunAFair.RoomDoor": (0.9, 1.3),
          "RunAFair.CustomerQueuePole": (0.15, 0.15), "RunAFair.CustomerQueueRope": (0.75, 0.1)}


def obstacles(player):
    """Where the stands, counters, desks and props stand, as rectangles (x0, z0, x1, z1)."""
    found = []
    for component, (hx, hz) in PIECES.items():
        for thing in player.objects(None, component=component):
            x, _, z = thing.position
            found.append((x - hx, z - hz, x + hx, z + hz))
    for thing in player.objects(None, component="RunAFair.RoomProp") + player.objects(
            None, component="RunAFair.SignStand"):
        x, _, z = thing.position
        found.append((x - 0.4, z - 0.4, x + 0.4, z + 0.4))
    return found


def _free(cell, blocked):
    x, z = cell[0] * CELL, cell[1] * CELL
    if abs(x) > INSIDE[0] - CLEARANCE or abs(z) > INSIDE[1] - CLEARANCE:
        return False
    return not any(x0 - CLEARANCE < x < x1 + CLEARANCE and z0 - CLEARANCE < z < z1 + CLEARANCE
                   for x0, z0, x1, z1 in blocked)


def _nearest_free(cell, free):
    rings = [(dx, dz) for dx in range(-6, 7) for dz in range(-6, 7)]
    for dx, dz in sorted(rings, key=lambda d: d[0] * d[0] + d[1] * d[1]):
        if free((cell[0] + dx, cell[1] + dz)):
            return (cell[0] + dx, cell[1] + dz)
    return cell


def plan(player, start, goal):
    """The corners of a way across the shop's free floor from `start` to `goal`, as a player
    who can see the furniture would take it."""
    blocked = obstacles(player)
    # Whether each cell is free, worked out once for the way: the search and its straight runs ask
    # again and again of the same cells.
    known = {}

    def free(cell):
        if cell not in known:
            known[cell] = _free(cell, blocked)
        return known[cell]

    first = _nearest_free((round(start[0] / CELL), round(start[1] / CELL)), free)
    last = _nearest_free((round(goal[0] / CELL), round(goal[1] / CELL)), free)
    came = {first: None}
    queue = [first]
    for cell in queue:
        if cell == last:
            break
        for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)):
            step = (cell[0] + dx, cell[1] + dz)
            if step not in came and free(step) and (
                    dx == 0 or dz == 0 or (free((cell[0] + dx, cell[1]))
                                           and free((cell[0], cell[1] + dz)))):
                came[step] = cell
                queue.append(step)
    if last not in came:
        return [goal]
    cells = [last]
    while came[cells[-1]] is not None:
        cells.append(came[cells[-1]])
    cells.reverse()
    # Straight runs between the cells that can see each other.
    corners, at = [], 0
    while at < len(cells) - 1:
        reach = at + 1
        while reach + 1 < len(cells) and _clear(cells[at], cells[reach + 1], free):
            reach += 1
        corners.append(cells[reach])
        at = reach
    return [(x * CELL, z * CELL) for x, z in corners[:-1]] + [goal]


def _clear(a, b, free):
    steps = max(abs(b[0] - a[0]), abs(b[1] - a[1])) * 2
    return all(free((round(a[0] + (b[0] - a[0]) * i / steps), round(a[1] + (b[1] - a[1]) * i / steps)))
               for i in range(steps + 1))


def _hold(player, keys):
    """Holds down exactly `keys` (a chord such as "Up+Left", or none)."""
    held = getattr(player, "_fair_keys", set())
    wanted = set(keys.split("+")) if keys else set()
    # In a fixed order: each key is a frame of its own, and a set's order changes from run to run.
    for key in sorted(held - wanted):
        player.ask("key", key, "up")
    for key in sorted(wanted - held):
        player.ask("key", key, "down")
    player._fair_keys = wanted


def _head(player, goal, near, until, careful=True):
    """Holds the arrow keys toward one corner until the shopkeeper is within `near` of it."""
    stuck, last = 0, where(player)
    try:
        while player.clock < until:
            x, z = where(player)
            dx, dz = goal[0] - x, goal[1] - z
            distance = math.hypot(dx, dz)
            if distance < near:
                return True
            sx = 0 if abs(dx) < 0.38 * distance else int(math.copysign(1, dx))
            sz = 0 if abs(dz) < 0.38 * distance else int(math.copysign(1, dz))
            _hold(player, KEYS[(sx, sz)])
            if careful and distance < 1:
                # Close by, a tap at a time, letting the shopkeeper's slide die down.
                player.wait(0.03)
                _hold(player, None)
                player.wait(0.12)
            else:
                player.wait(min(STEP, distance * 0.04))
            moved = math.dist(last, where(player))
            last = where(player)
            stuck = stuck + 1 if moved < 0.01 else 0
            if stuck > 15:
                return False
        return False
    finally:
        _hold(player, None)


def walk_to(player, target, near=0.4, timeout=10):
    """Walks the shopkeeper by the arrow keys to `target`, an (x, z) point or an object's name,
    round the furniture, until it stands within `near` of it."""
    goal = where(player, target) if isinstance(target, str) else target
    until = player.clock + timeout
    while player.clock < until:
        corners = plan(player, where(player), goal)
        for corner in corners[:-1]:
            if not _head(player, corner, 0.5, until, careful=False):
                break
        else:
            if _head(player, goal, near, until):
                player.wait(0.2)
                return
        read_stories(player, 0.25)
        player.wait(0.3)  # someone was in the way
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


def until_done(player, done, what, face=None, tries=12, spot=None):
    """Presses Space, turned toward `face`, until `done` says the action has been taken; in front
    of `spot`, an (x, z) point on the back wall's row of counters, stepped back to before each
    press where the shopkeeper has slid along the row (beside a neighbouring counter, Space orders
    from that one)."""
    for _ in range(tries):
        if done():
            return
        if story_on(player):
            read_story(player)
        if spot and abs(where(player)[0] - spot[0]) > SPOT:
            walk_to(player, spot, near=SPOT / 2)
        if face:
            # Turned toward it, and settled, as a player lines up before pressing.
            player.key(face, hold=0.08)
            player.wait(0.15)
        act(player)
        for _ in range(4):
            if done():
                return
            player.wait(0.1)
    player.fail(f"Space did not {what}")


def counter_status(player, brand):
    return player.get("RunAFair.BookPickupArea", "statusType", of=f"{brand.title()} Counter")


def books_on_floor(player, brand):
    """The books of that brand that lie about the shop, nearest the back wall first."""
    found = [thing for thing in player.objects(f"{brand.title()} Book")
             if "/Slots/" not in thing.path and "/Stack" not in thing.path
             and "Pile" not in thing.path and thing.position[1] < 1.2]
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


def fetch_books(player, brand, count):
    """Orders books at the brand's counter, taking each up as it lands."""
    counter = where(player, f"{brand.title()} Counter")
    front = (counter[0], counter[1] - 1.5)
    walk_to(player, front)
    for _ in range(count):
        if len(carried(player)) >= 8 or is_over(player):
            return
        had = carried(player).count(brand)
        # Ordered from too fast, a counter shuts for a while: wait for it to open again.
        player.wait_until(lambda: counter_status(player, brand) == 0, "the counter to open", 8)
        before = len(player.objects(f"{brand.title()} Book"))
        until_done(player, lambda: len(player.objects(f"{brand.title()} Book")) > before,
                   f"order a {brand} book", "Up", spot=front)
        player.wait_until(lambda: counter_status(player, brand) != 1, "the book to drop", 10)
        player.wait(0.3)
        for _ in range(3):
            if carried(player).count(brand) > had:
                break
            act(player)
        else:
            pick_up(player, brand)


def rush_orders(player, brand, most=MOST):
    """Orders at the brand's counter and takes the books up as fast as Space can be pressed, until
    the counter shuts; the books ordered by then, or None when it never shut."""
    counter = where(player, f"{brand.title()} Counter")
    walk_to(player, (counter[0], counter[1] - 1.5))
    player.key("Up", hold=0.08)
    while books_carried(player) < most:
        if story_on(player):
            read_story(player)
        player.key("Space", hold=0.05)
        if counter_status(player, brand) == 2:
            return books_carried(player) + len(books_on_floor(player, brand))
        player.wait(0.25)
    return None


def shut_a_counter(player, brand="Vornash"):
    """Rushes the brand's counter until it shuts and says "Please wait!", and checks at every size
    that the message lies over no stand, sign, till or place in a queue; the books ordered."""
    ordered = rush_orders(player, brand)
    assert ordered is not None, "the counter never shut"
    player.wait_for_text("Please wait!")
    if story_on(player):
        read_story(player)
    player.wait_until_still("the counter's wait message to come in")
    message = "Hud/Messages/Book Wait Message/Panel"
    player.check_layout_at_every_size(also=lambda size: pieces_clear_of(player, message, size))
    return ordered


def pick_up(player, brand):
    """Walks up to the brand's book lying nearest the counters and takes it, if it is not taken
    already."""
    lying = books_on_floor(player, brand)
    if not lying:
        return  # the press that ordered it took it up as it landed
    book = lying[0].position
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
    until_done(player, lambda: served(player) > count, "serve at the till", "Down", tries=14)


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


def first_easy_shop(player):
    """From the title, the easy shop of a first visit: its tutorial played, until its clock runs."""
    start_from_title(player)
    choose(player, "Easy")
    play_tutorial(player)
    wait_for_play(player)


def open_shop(stage, difficulty, seed=7, platform="desktop"):
    """A guest's first shop of a difficulty, from the main island's portal, past the tutorial
    until the clock runs."""
    player = island.guest(stage, seed=seed, platform=platform)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    start_from_title(player)
    choose(player, difficulty)
    play_tutorial(player)
    wait_for_play(player)
    return player


CUSTOMER = "RunAFair.CustomerPlayer"
# Seconds left on a customer's card at which it is served before anything else.
SHORT = 30
BRANDS = ["VORNASH", "SKARNEL", "GORVANE", "BRINKWELL"]
# The customer's visit, as its record names it.
ARRIVING, ENTERING, COLLECTING, QUEUEING, BUYING = 1, 2, 4, 5, 6


def _brands_of(books):
    """The brands of books by their names ("Vornash Book", ...)."""
    return [book.split("/")[-1].split()[0].upper() for book in books if book]


def customers(player):
    """Each customer of the shop: how far its visit has come, the brands it still lacks and where
    its body stands. Customers of one kind share a name, as all their bodies do: each is read by
    its place among them, and the bodies stand in the order of their customers."""
    found = []
    bodies = player.objects("CustomerCharacter", component="RunAFair.CustomerCharacter")
    body = 0
    for place, _ in enumerate(player.objects(None, component=CUSTOMER)):
        state = player.get(CUSTOMER, "actionState", index=place)
        wanted = [BRANDS[kind] for kind in player.get(CUSTOMER, "requiredBookTypes", index=place)]
        # The time its card's bar has left: it turns angry when that runs out.
        left = (player.get(CUSTOMER, "orderTotalTime", index=place)
                - player.get(CUSTOMER, "orderPassedTime", index=place))
        entry = {"state": state, "wanting": wanted, "at": None, "left": left}
        if player.get(CUSTOMER, "character", index=place) and body < len(bodies):
            x, _, z = bodies[body].position
            entry["at"] = (x, z)
            body += 1
        found.append(entry)
    # Each body's stack of books is the one that stands nearest it.
    stacks = player.objects("CustomerCharacter/Model/Stack",
                            component="RunAFair.CharacterPropBookStack")
    for place, stack in enumerate(stacks):
        x, _, z = stack.position
        holder = min((entry for entry in found if entry["at"]),
                     key=lambda entry: math.dist(entry["at"], (x, z)), default=None)
        if holder and math.dist(holder["at"], (x, z)) < 1:
            for brand in _brands_of(player.get("RunAFair.CharacterPropBookStack", "books",
                                               of="CustomerCharacter/Model/Stack", index=place)):
                if brand in holder["wanting"]:
                    holder["wanting"].remove(brand)
    return found


def on_stand(player, brand):
    stand = f"{brand.title()} Stand"
    return sum(1 for slot in player.objects(None, component="RunAFair.BookStandSlot")
               if slot.path.split("/")[-4] == stand
               and player.get("RunAFair.BookStandSlot", "isUsed", of=slot.path))


def carried(player):
    return _brands_of(player.get("RunAFair.CharacterPropBookStack", "books", of=f"{BODY}/Model/Stack"))


def shortages(player, brands):
    """How many books of each brand the shop's customers still want beyond what its stands hold
    and the shopkeeper carries."""
    wanted = {brand: 0 for brand in brands}
    for customer in customers(player):
        if customer["state"] in (ARRIVING, ENTERING, COLLECTING, QUEUEING, BUYING):
            for brand in customer["wanting"]:
                if brand in wanted:
                    wanted[brand] += 1
    have = carried(player)
    return {brand: wanted[brand] - on_stand(player, brand) - have.count(brand) for brand in brands}


def till_of(player, at):
    """The till nearest a customer standing at `at`."""
    tills = [thing.path for thing in player.objects(None, component="RunAFair.PaymentArea")]
    return min(tills, key=lambda till: math.dist(at, where(player, till))).split("/")[-1]


def is_over(player):
    data = session(player)
    return data["isCompleted"] or not data["isStarted"]


def frenzy_on(player):
    return player.get(GAME, "HasSetFrenzyState")


def fill_the_stands(player, brands, timeout=90):
    """Fills every stand to the brim, beyond what the customers take meanwhile, until the sale
    frenzy starts; a customer at a till waits for it unless its time runs short."""
    until = player.clock + timeout
    while not frenzy_on(player) and not is_over(player):
        if player.clock > until:
            player.fail("the stands were never all full")
        if story_on(player):
            read_story(player)
        try:
            _fill_job(player, brands)
        except JourneyFailure:
            player.wait(0.5)


def _fill_job(player, brands):
    short = shortages(player, brands)
    have = carried(player)
    # Nobody waits at a till until angry: served once the customer's time runs short (a sale
    # takes what is carried).
    if _serve_a_waiting_customer(player, urgent=True):
        return
    need = {brand: short[brand] + SLOTS for brand in brands}
    room = {brand: SLOTS - on_stand(player, brand) for brand in brands}
    x, z = where(player)

    def nearest(choices, place):
        return min(choices, key=lambda each: math.dist((x, z), where(player, f"{each.title()} {place}")))

    shelvable = [brand for brand in brands if brand in have and room[brand] > 0]
    # An armful along the counters, then round the stands, where what a customer stands waiting
    # for goes out first: the counters stand together along the back wall, the stands apart.
    asked = [brand for brand in shelvable if short[brand] + have.count(brand) > 0]
    fetch = [brand for brand in brands if need[brand] > 0]
    gathering = getattr(player, "_fair_gathering", True)
    # What is carried fills every stand: out it goes at once.
    complete = shelvable and all(room[brand] <= have.count(brand) for brand in brands)
    if gathering and (complete or not (fetch and len(have) < MOST)):
        gathering = False
    elif not gathering and not shelvable:
        gathering = True
    player._fair_gathering = gathering
    if gathering and fetch and len(have) < MOST:
        # Along the row from its nearer end, not back and forth across it.
        row = sorted(fetch, key=lambda each: where(player, f"{each.title()} Counter")[0])
        brand = nearest([row[0], row[-1]], "Counter")
        fetch_books(player, brand, min(need[brand], MOST - len(have)))
    elif asked or shelvable:
        shelve(player, nearest(asked or shelvable, "Stand"))
    else:
        player.wait(0.3)


def work_the_shop(player, brands, until=None):
    """Runs the shop as a careful shopkeeper would until the clock runs out or `until` says so:
    serves whoever waits at a till, and otherwise fetches the books of the emptiest stand. A
    customer in the way sends the shopkeeper on to the next thing to do."""
    while not is_over(player) and not (until and until()):
        read_stories(player, 0.25)
        try:
            _next_job(player, brands)
        except JourneyFailure:
            if is_over(player):
                return
            player.wait(0.5)


def _serve_a_waiting_customer(player, urgent=False):
    """Serves a customer waiting at a till; with `urgent`, only one whose time runs short."""
    waiting = [c for c in customers(player)
               if c["state"] == BUYING and c["at"] and not c["wanting"]
               and (not urgent or c["left"] < SHORT)]
    if waiting:
        serve(player, till_of(player, waiting[0]["at"]))
    return bool(waiting)


def _next_job(player, brands):
    """One thing at a time, so that a customer come to a till is never kept waiting for long:
    serve, once the books in hand that someone waits for are on their stands (a sale takes all
    the books carried); else fetch what the customers want beyond the stands and the armful,
    counter by counter, a few at a time; else shelve what they want; else fill the stands."""
    short = shortages(player, brands)
    have = carried(player)
    room = {brand: SLOTS - on_stand(player, brand) for brand in brands}
    x, z = where(player)

    def nearest(choices, place):
        return min(choices, key=lambda each: math.dist((x, z), where(player, f"{each.title()} {place}")))

    shelvable = [brand for brand in brands if brand in have and room[brand] > 0]
    asked = [brand for brand in shelvable if short[brand] + have.count(brand) > 0]
    if not asked and _serve_a_waiting_customer(player):
        return
    wanted = [brand for brand in brands if short[brand] > 0]
    if wanted and len(have) < (ARMFUL if asked else MOST):
        brand = nearest(wanted, "Counter")
        fetch_books(player, brand, min(short[brand], MOST - len(have)))
        return
    if asked:
        shelve(player, nearest(asked, "Stand"))
        return
    fill = [brand for brand in brands if room[brand] - have.count(brand) > 0]
    if fill and len(have) < MOST:
        brand = nearest(fill, "Counter")
        fetch_books(player, brand, min(room[brand] - have.count(brand), MOST - len(have)))
        return
    if shelvable:
        shelve(player, nearest(shelvable, "Stand"))
        return
    player.wait(0.3)


def wait_for_results(player):
    """Reads the stories, and the medal's if one comes, until the post-game screen shows the
    result; where it does not come, says what holds the round: its clock, whether the shop stands
    paused, and the stories under way. The time left on the clock comes first, and a story stops
    the clock while it is read, so the wait is that time and a minute more."""
    def shown():
        read_stories(player, 0.25)
        return player.sees("Customers Served")
    data = session(player)
    try:
        player.wait_until(shown, "the results", data["totalTime"] - data["passedTime"] + 60)
    except JourneyFailure as failure:
        raise JourneyFailure(f"{holding(player)}\n{failure}") from None
    player.wait(1)


def holding(player):
    """What holds a round whose results do not come."""
    data = session(player)
    play = player.objects(None, component="RunAFair.RunAFairActiveGameState")
    paused = bool(play) and player.get("RunAFair.RunAFairActiveGameState", "m_IsPaused")
    stories = [(story.path, player.get(minigames.STORY, "isRunning", index=index),
                player.get(minigames.STORY, "lockCount", index=index))
               for index, story in enumerate(player.objects(None, component=minigames.STORY))]
    return (f"the clock at {data['passedTime']:.2f} of {data['totalTime']} s, "
            f"{'over' if data['isCompleted'] else 'running'}, the shop "
            f"{'paused' if paused else 'not paused'}, stories (running, locks): {stories}")


def replay(player, difficulty):
    """From the post-game screen, by the difficulty menu, into that difficulty's shop."""
    player.tap("Replay")
    choose(player, difficulty)
    wait_for_play(player)


def play_level(player):
    """Runs the shop to closing time and waits for the results."""
    wait_for_play(player)
    work_the_shop(player, BRANDS)
    wait_for_results(player)


# Metres from the middle of a stand's or a counter's round sign to its edge, half a till's desk
# across and deep, and its height, and half a customer across and its height.
SIGN_RADIUS = 0.35
TILL = (1.15, 1.0, 0.4)
SHOPPER = (0.3, 1.5)
FENCE_DEPTH = 0.15
# What stands over the shop at the top of the screen: the customers' cards with their lines below.
TOP = ("Time Warning/Panel", "Hud/Top/Clock", "Hud/Top/Served/Panel", "Hud/Top/Customer Cards")


def screen_box(player, corners):
    points = [player.project(corner).point for corner in corners]
    left, bottom = min(p[0] for p in points), min(p[1] for p in points)
    return left, bottom, max(p[0] for p in points) - left, max(p[1] for p in points) - bottom


def desk_box(player, desk):
    """Where a till's desk, its "Desk/Body", stands on the screen."""
    x, y, z = desk.position
    return screen_box(player, [(x + dx, y + dy, z + dz) for dx in (-TILL[0], TILL[0])
                               for dy in (0, TILL[1]) for dz in (-TILL[2], TILL[2])])


# A stand's table, half across and along and its height, with the books on it.
STAND = (0.8, 1.0, 0.4)


def stand_box(player, stand):
    """Where a stand's table and the books on it stand on the screen."""
    x, y, z = stand.position
    return screen_box(player, [(x + dx, y + dy, z + dz) for dx in (-STAND[0], STAND[0])
                               for dy in (0, STAND[1]) for dz in (-STAND[2], STAND[2])])


def shopper_box(player, spot):
    """Where a customer standing on a place of a till's queue stands on the screen."""
    x, y, z = spot.position
    return screen_box(player, [(x + dx, y + dy, z) for dx in (-SHOPPER[0], SHOPPER[0])
                               for dy in (0, SHOPPER[1])])


# A counter's cabinet and the round sign over it: half across, its height and half deep.
COUNTER = (0.85, 2.95, 0.45)
# The robot's door in the back wall, in its frame: half across and its height.
ROBOT_DOOR = (0.75, 1.1)


def counter_box(player, counter):
    """Where a book counter, its cabinet and the sign over it, stands on the screen."""
    x, y, z = counter.position
    return screen_box(player, [(x + dx, y + dy, z + dz) for dx in (-COUNTER[0], COUNTER[0])
                               for dy in (0, COUNTER[1]) for dz in (-COUNTER[2], COUNTER[2])])


def pieces_clear_of(player, name, size):
    """The control `name` lies over no stand, sign, till, place in a till's queue or the robot's
    door, out of which the robot comes for a book on the floor."""
    rect = player.object(name).rect
    things = [(stand.path, stand_box(player, stand))
              for stand in player.objects(None, component="RunAFair.BookStand")]
    for sign in player.objects("Table/Sign") + player.objects("Cabinet/Sign"):
        x, y, z = sign.position
        things.append((sign.path, screen_box(player, [(x + d, y + d, z)
                                                      for d in (-SIGN_RADIUS, SIGN_RADIUS)])))
    things += [(desk.path, desk_box(player, desk)) for desk in player.objects("Desk/Body")]
    things += [(spot.path, shopper_box(player, spot)) for spot in player.objects(
        None, component="RunAFair.PaymentAreaCustomerQueueLocation")]
    for door in player.objects(None, component="RunAFair.VacuumRobotDoor"):
        x, y, z = door.position
        across, high = ROBOT_DOOR
        things.append((door.path, screen_box(player, [(x - across, y, z), (x + across, y + high, z)])))
    for path, box in things:
        assert not overlap(box, rect), f"{name} covers {path} at {size}"


def shop_clear_of_the_top(player, size):
    """No sign of a stand or a counter, nor a till or a place in its queue, lies under the clock,
    the served count, the warning of the time left over the clock or the customers' cards, every
    place in a queue stands on the screen, and the camera shows no ground before the shop."""
    top = [(name, thing.rect) for name in TOP for thing in player.objects(name)]
    things = []
    for sign in player.objects("Table/Sign") + player.objects("Cabinet/Sign"):
        x, y, z = sign.position
        corners = [(x + d, y + d, z) for d in (-SIGN_RADIUS, SIGN_RADIUS)]
        things.append((sign.path, screen_box(player, corners)))
    for desk in player.objects("Desk/Body"):
        things.append((desk.path, desk_box(player, desk)))
    for spot in player.objects(None, component="RunAFair.PaymentAreaCustomerQueueLocation"):
        box = shopper_box(player, spot)
        width = int(size.split("x")[0])
        assert box[1] >= 0 and box[0] >= 0 and box[0] + box[2] <= width, (
            f"{spot.path} stands beyond the screen's edge at {size}")
        things.append((spot.path, box))
    # The ground before the fence's outer side.
    fence = player.object("Front Fence").position[2] - FENCE_DEPTH
    assert player.project((0, 0, fence)).point[1] <= 1, f"ground shows before the shop at {size}"
    for path, box in things:
        for name, rect in top:
            assert not overlap(box, rect), f"{name} covers {path} at {size}"

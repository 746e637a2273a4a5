"""The moves of an agent in the Karvex Hunt: the hunt's screens and its three puzzles."""

from lumtree import minigames

HUNT = "KarvexHunt.GameManager"
CHIP = "KarvexHunt.ChipScript"
PIECE = "KarvexHunt.GridItem"
SCANNER = "KarvexHunt.Scanner"
SELECTOR = "KarvexHunt.Selector"
BULBS = "KarvexHunt.LightBulbsGameManager"
# The light bulbs' state while the wiring is played.
BULBS_PLAYING = 5
WALL = "KarvexHunt.CrunchersGame"
# The file wall's state while it is played.
PLAYING = 1
MENU_SCENE = "QVRX_GAM_KXHT_MainMenu"
# The hub's result board, over a finished hunt.
BOARD = "Leaderboard (OPEN)"

# Each suspect's gender and hair, in the order of the hunt's list.
SUSPECTS = [("female", "red"), ("male", "black"), ("female", "purple"), ("male", "blond"),
            ("female", "black"), ("male", "red")]

# The cities by the hints that point to them, as an agent reads them on the globe.
CITY_HINTS = {
    "Marmalade Bay": ["giant Ferris wheel", "orange jam", "orange sails"],
    "Puddingham": ["castle on a hill", "best custard", "cart races"],
    "Cactus Flats": ["big hat", "cacti in little hats", "starry skies"],
    "Frostwhisker": ["fluffiest mittens", "palace made of ice", "husky sledges"],
    "Coralcove": ["snorkel and flippers", "shaped like a seashell", "houses on stilts"],
}

PUZZLE_SCENES = {
    "QVRX_GAM_KXHT_NumberCrunchers": "crunchers",
    "QVRX_GAM_KXHT_MemoryGame": "memory",
    "QVRX_GAM_KXHT_LightBulbsGame": "light bulbs",
}


def start_hunt(player):
    """From the title to the first city's zoom."""
    player.tap("Start")
    if player.sees("It's time you knew the truth") or player.wait_for_text("Ready", timeout=5):
        player.tap("Ready")
    player.wait_for_text("New Assignment")
    player.wait_for_no_text("Catch the sneaky Karvex")
    player.check_layout()
    player.tap("Got it!")


def wait_for_verdict(player):
    """Waits out the zoom; gives the button of its dialog."""
    player.wait_until(lambda: player.sees("Play") or player.sees("Finish") or player.sees("Continue"),
                      "the city's verdict", 40)
    return next(button for button in ("Play", "Finish", "Continue") if player.sees(button))


def enter_puzzle(player):
    player.tap("Play")
    player.wait_until(lambda: player.scene in PUZZLE_SCENES and player.sees("Got it!"),
                      "the puzzle's instructions", 60)
    player.check_layout()
    return PUZZLE_SCENES[player.scene]


def begin_attempt(player, puzzle):
    """Closes an attempt's instructions. The light bulbs show theirs on the first attempt only,
    and a retry goes straight back to the wiring."""
    if puzzle == "light bulbs" and player.get(BULBS, "hideInstructions"):
        player.wait_until(lambda: player.get(BULBS, "gameState") == BULBS_PLAYING, "the wiring again", 40)
        return
    player.wait_for_text("Got it!", timeout=40)
    player.tap("Got it!")


def win_puzzle(player, puzzle, begun=False):
    """Plays the puzzle to a win, retrying a lost attempt; ends at its score dialog. `begun` when
    the first attempt's instructions are already closed."""
    for attempt in range(3):
        if attempt or not begun:
            begin_attempt(player, puzzle)
        {"crunchers": save_target_files, "memory": match_chips, "light bulbs": light_bulbs}[puzzle](player)
        player.wait_until(lambda: player.sees("Great Work") or player.sees("Score")
                          or player.sees("Failure"), "the puzzle's end", 60)
        if not player.sees("Failure"):
            player.check_layout()
            return
        player.tap("Retry")
    player.fail("three attempts lost")


def win_hunt(player):
    """From the first city's zoom: each city's puzzle won, flying on after each hint, until all
    three are won; then the suspect ticked, the last flight and the hunt's end. Each city draws
    its puzzle afresh, so one of them can stay away for a dozen cities and more."""
    won = set()
    for _ in range(40):
        assert wait_for_verdict(player) == "Play"
        # The city's verdict is headed by the city, which the zoom behind it no longer shows.
        assert player.text_of("Message/Window/Title/Label") in CITY_HINTS
        puzzle = enter_puzzle(player)
        win_puzzle(player, puzzle)
        won.add(puzzle)
        back_to_terminal(player)
        if len(won) == 3:
            break
        fly_after_hint(player)
    assert won == {"crunchers", "memory", "light bulbs"}
    tick_suspect(player)
    fly_after_hint(player)
    assert wait_for_verdict(player) == "Finish"
    assert player.sees("You identified")
    player.tap("Finish")
    player.wait_for_text("Good Job")


def wait_for_medal(player):
    """The won hunt's medal, in front of the hub's board that has opened behind it."""
    player.wait_until(lambda: player.objects(BOARD) and player.can_tap("Play Again")
                      and player.can_tap("Quit", under="Medal"), "the medal in front", 20)
    assert not player.can_tap("Replay"), "the board waits behind the medal"


def wait_for_board(player):
    """The hub's board, once the medal is put away, over the hunt's first screen."""
    player.wait_until(lambda: not player.sees("Good Job") and player.can_tap("Replay")
                      and player.scene == MENU_SCENE, "the board over the hunt's first screen", 40)


def back_to_terminal(player):
    """Continues from a puzzle's last dialog to the log book, and closes it."""
    player.tap("Continue")
    player.wait_until(lambda: player.scene == MENU_SCENE and player.sees("Discovered in"),
                      "the log book's new clue", 60)
    player.wait(1.5)
    player.tap("Got it!")
    player.wait_for_text("To the globe", timeout=30)
    # The news bar's line comes in at its right end.
    player.check_layout()


def hinted_city(player):
    """The city that the globe's latest hint points to."""
    ticker = " ".join(player.texts())
    return next(name for name, hints in CITY_HINTS.items() if any(hint in ticker for hint in hints))


def fly_after_hint(player):
    """Turns to the globe, reads the latest hint and flies to the city it names."""
    player.tap("To the globe")
    player.wait_for_text("Suspects", timeout=30)
    player.check_layout()
    city = hinted_city(player)
    player.tap(city, under="Destinations")
    player.wait_for_text("Fly there!", timeout=30)
    player.tap("Fly there!")
    player.wait_until(lambda: player.scene == "QVRX_GAM_KXHT_CityZoom", "the city zoom", 60)
    return city


def tick_suspect(player):
    """Ticks the target's gender and hair: one card stays."""
    gender, hair = SUSPECTS[player.get(HUNT, "TargetKarvexIndex")]
    player.tap(gender, under="Terminal")
    player.tap(hair, under="Terminal")
    assert player.get(HUNT, "m_FinalKarvexGuessed")


def match_chips(player):
    chips = player.objects(component=CHIP)
    by_id = {}
    for chip in chips:
        by_id.setdefault(player.get(CHIP, "id", of=chip.path), []).append(chip)
    for pair in by_id.values():
        for chip in pair:
            player.tap(chip.point)
            player.wait(0.1)


def light_bulbs(player):
    pieces = {}
    for item in player.objects(component=PIECE):
        column, row = player.get(PIECE, "locationX", of=item.path), player.get(PIECE, "locationY", of=item.path)
        sides = [player.get(PIECE, f"connects{side}", of=item.path) for side in ("Top", "Right", "Bottom", "Left")]
        fixed = player.get(PIECE, "isStartSquare", of=item.path) or player.get(PIECE, "isEndSquare", of=item.path)
        pieces[(column, row)] = (sides, fixed, item.path.rsplit("/", 1)[0])
    for (column, row), turns in solve_wiring(pieces).items():
        for _ in range(turns):
            if player.sees("Great Work") or player.sees("Score"):
                return
            player.tap_world(pieces[(column, row)][2])


def solve_wiring(pieces):
    """The quarter turns for each piece that join every opening to its neighbour's."""
    def turned(sides, turns):
        return sides[-turns:] + sides[:-turns] if turns else sides

    order = sorted(pieces, key=lambda cell: (cell[1], cell[0]))
    chosen = {}

    def fits(cell, sides):
        column, row = cell
        neighbours = [(column, row - 1, 2), (column + 1, row, 3), (column, row + 1, 0), (column - 1, row, 1)]
        for side, (x, y, back) in enumerate(neighbours):
            if not (0 <= x < 5 and 0 <= y < 5):
                if sides[side]:
                    return False
            elif (x, y) in chosen and chosen[(x, y)][back] != sides[side]:
                return False
        return True

    def search(index):
        if index == len(order):
            return connected()
        cell = order[index]
        sides, fixed, _ = pieces[cell]
        for turns in ([0] if fixed else range(4)):
            option = turned(sides, turns)
            if fits(cell, option):
                chosen[cell] = option
                answer = search(index + 1)
                if answer is not None:
                    answer[cell] = turns
                    return answer
                del chosen[cell]
        return None

    def connected():
        seen, todo = set(), [next(iter(chosen))]
        while todo:
            column, row = todo.pop()
            if (column, row) in seen:
                continue
            seen.add((column, row))
            for side, (x, y) in enumerate([(column, row - 1), (column + 1, row), (column, row + 1), (column - 1, row)]):
                if chosen[(column, row)][side] and (x, y) in chosen:
                    todo.append((x, y))
        return {} if len(seen) == len(chosen) else None

    answer = search(0)
    assert answer is not None, "the wiring has no answer"
    return answer


def save_target_files(player):
    for target in player.get(WALL, "m_TargetIndices"):
        if not walk_to(player, target):
            return
        player.key("Space")
        player.wait(0.3)


def walk_to(player, cell):
    """Steps the selector by the arrow keys along a way that no scanner can reach while it is
    walked, replanned after every step; false once the play has ended."""
    for _ in range(400):
        if player.get(WALL, "gameState") != PLAYING:
            return False
        here = player.get(SELECTOR, "m_CurrentIndex")
        if here == cell:
            return True
        key = plan_step(here, cell, scanner_rows(player))
        if key:
            player.key(key, hold=0.1)
            player.wait(STEP_SECONDS - 0.1)
        else:
            player.wait(STEP_SECONDS)
    player.fail("the selector did not reach its file")


# The arrow keys and where each takes the selector; a step of the walk, waiting or moving, takes
# this long, and the plan looks this many steps ahead.
KEYS = {"Right": 1, "Left": -1, "Down": 5, "Up": -5}
STEP_SECONDS = 0.35
PLAN_STEPS = 6


def is_beside(here, there):
    return 0 <= there < 25 and (here // 5 == there // 5 or here % 5 == there % 5)


def scanner_rows(player):
    """Each row's scanner: its column, the way it moves, the seconds between its moves and the
    seconds until its next. A scanner glides from the middle of its file toward the next one
    while it waits, so where it stands tells how far into its wait it is."""
    found = {}
    for scanner in player.objects(component=SCANNER):
        row = player.get(SCANNER, "m_RowNum", of=scanner.path)
        column = player.get(SCANNER, "m_CurrentColumn", of=scanner.path)
        direction = player.get(SCANNER, "m_Direction", of=scanner.path)
        pause = player.get(SCANNER, "m_ScanTime", of=scanner.path)
        glide = scanner.position[0] - player.object(f"File {row * 5 + column}").position[0]
        waited = min(max((glide * direction + SCANNER_LEAD) / SCANNER_GLIDE, 0), 1)
        found[row] = (column, direction, pause, (1 - waited) * pause)
    return found


# How far a scanner stands back from its file as its wait begins, and how far it glides.
SCANNER_LEAD = 0.8
SCANNER_GLIDE = 1.5
# A scanner that turns at the end of its row waits anew for one to two seconds.
SHORTEST_PAUSE, LONGEST_PAUSE = 1.0, 2.0


def scanner_stays(column, direction, pause, left, seconds):
    """The columns a scanner stands on until then, each with the soonest moment that it may come
    there and the latest that it may leave. At the end of its row its move only turns it back,
    and it waits anew before it leaves the column."""
    stays = []
    arrives = 0.0
    leaves = (left * 0.9 - 0.05, left * 1.1 + 0.05)
    shortest, longest = pause * 0.9, pause * 1.1
    while arrives <= seconds:
        if (column == 0 and direction < 0) or (column == 4 and direction > 0):
            direction = -direction
            shortest, longest = SHORTEST_PAUSE * 0.9, LONGEST_PAUSE * 1.1
            leaves = (leaves[0] + shortest, leaves[1] + longest)
            continue
        stays.append((column, arrives, leaves[1]))
        column += direction
        arrives = leaves[0]
        leaves = (leaves[0] + shortest, leaves[1] + longest)
    return stays


def danger(scanners, step):
    """The cells a scanner may stand on at some moment of that step of the walk."""
    start, end = STEP_SECONDS * step, STEP_SECONDS * (step + 1)
    cells = set()
    for row, (column, direction, pause, left) in scanners.items():
        for place, arrives, leaves in scanner_stays(column, direction, pause, left, end):
            if arrives <= end and leaves >= start:
                cells.add(row * 5 + place)
    return cells


def plan_step(here, cell, scanners):
    """The first key of the way toward the file that stays out of every scanner's reach for the
    longest, and of those the one that ends nearest the file; None to wait where it stands."""
    def distance(place):
        return abs(place % 5 - cell % 5) + abs(place // 5 - cell // 5)

    unsafe = [danger(scanners, step) for step in range(PLAN_STEPS)]
    best = None

    def search(place, step, first):
        nonlocal best
        reached = place == cell
        if step == PLAN_STEPS or reached:
            score = (step if not reached else PLAN_STEPS + 1, -distance(place), -step)
            if best is None or score > best[0]:
                best = (score, first)
            return
        moves = [(None, place)] + [(key, place + shift) for key, shift in KEYS.items()
                                   if is_beside(place, place + shift)]
        survived = False
        for key, there in moves:
            if there not in unsafe[step]:
                survived = True
                search(there, step + 1, first if step else key)
        if not survived:
            score = (step, -distance(place), -step)
            if best is None or score > best[0]:
                best = (score, first)

    search(here, 0, None)
    return best[1]

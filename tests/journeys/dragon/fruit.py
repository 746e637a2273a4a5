"""Plays the fruit game by taps: reads the board and swaps two fruit that make a line."""

from lumtree import minigames

GAME = "FindingFruit.FindingFruitGameManager"
CELL = "FindingFruit.FindingFruitGridCell"
CONTENT = "FindingFruit.GridCellContent"
BOARD = "FindingFruit.FindingFruitGrid"
BOMB = 99


def session(player):
    return player.get(GAME, "sessionData")


def coord(value):
    return (value["column"], value["row"]) if isinstance(value, dict) else tuple(value)


def board(player):
    """The cells in their slots: (column, row) to (path, kind)."""
    found = {}
    for cell in player.objects(component=CELL):
        if player.get(CELL, "isRemoving", of=cell.path):
            continue
        slot = coord(player.get(CELL, "coord", of=cell.path))
        kinds = player.objects(f"{cell.path}/*", component=CONTENT)
        kind = player.get(CONTENT, "id", of=kinds[0].path) if kinds else None
        found[slot] = (cell.path, kind)
    return found


def makes_line(kinds, slot, kind):
    """Whether `kind` at `slot` stands in a line of three with the kinds around it."""
    column, row = slot
    for step in ((1, 0), (0, 1)):
        count = 1
        for sign in (1, -1):
            at = (column + step[0] * sign, row + step[1] * sign)
            while kinds.get(at) == kind:
                count += 1
                at = (at[0] + step[0] * sign, at[1] + step[1] * sign)
        if count >= 3:
            return True
    return False


def find_swap(cells):
    """Two neighbours whose exchange makes a line, or None."""
    kinds = {slot: kind for slot, (_, kind) in cells.items()}
    for slot, (_, kind) in sorted(cells.items()):
        if kind is None or kind == BOMB:
            continue
        for step in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            other = (slot[0] + step[0], slot[1] + step[1])
            if other not in kinds or kinds[other] in (None, BOMB, kind):
                continue
            moved = dict(kinds)
            moved[slot], moved[other] = kinds[other], kind
            if makes_line(moved, other, kind) or makes_line(moved, slot, kinds[other]):
                return cells[slot][0], cells[other][0]
    return None


def is_ready(player):
    return (player.objects(component=BOARD) and not player.get(BOARD, "isLocked")
            and player.get(BOARD, "isInteractable"))


def swap(player, first, second):
    """Taps one fruit and then its neighbour."""
    for path in (first, second):
        point = player.project(player.object(path).position)
        player.tap((point.x, point.y))


def through_lesson(player):
    """From the title's Play: the lesson and the tutorial's shown match."""
    player.wait_for_text("How to play")
    player.check_layout()
    # No fruit shows under the lesson, where the board's slide in was held at its start, half
    # below the closed doors; the board rises to them as they open.
    player.wait(2)
    assert not player.objects(component=CELL), "the board shows under the lesson"
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    shown = [cell.path for cell in player.objects(component=CELL)
             if player.get(CELL, "isHelpHighlighted", of=cell.path)]
    assert len(shown) == 2
    player.wait_until(lambda: is_ready(player), "the board to be ready")
    board, doors = (player.object(f"Stage/{name}").position[1] for name in ("Board", "Doors"))
    assert abs(board - doors) < 0.01, f"the board stands {doors - board:.2f} below the doors"
    swap(player, *shown)
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))

"""Breaks codes by dragging the tray's letters onto the board, as a player who reads the code."""

SLOT = "Dudu.Codebreak.CodeEntrySlot"
LETTER = "Dudu.Codebreak.CodeInputLabel"


def open_slots(player):
    """The board's slots still coded, as (letter, slot)."""
    slots = []
    for slot in player.objects(component=SLOT):
        if player.get(SLOT, "currentState", of=slot.path) not in ("COMPLETE", 3):
            slots.append((player.get(SLOT, "desiredLetter", of=slot.path), slot))
    return slots


def tray_letters(player):
    """The letters in the tray, as (letter, object)."""
    return [(letter.name.removeprefix("Letter "), letter) for letter in player.objects(component=LETTER)]


def drop(player, letter, slot):
    player.drag(letter, slot.point, seconds=0.4, rest=0.2)
    player.wait(1)


def solve(player, mistakes=0):
    """Drops `mistakes` letters where they do not belong, then the right letter on each code."""
    player.wait_until(lambda: tray_letters(player), "the tray's letters")
    made = 0
    while slots := open_slots(player):
        letters = tray_letters(player)
        if made < mistakes:
            letter, slot = slots[0]
            wrong = next(thing for text, thing in letters if text != letter)
            drop(player, wrong, slot)
            made += 1
            continue
        wanted = {letter for letter, _ in slots}
        text, thing = next((text, thing) for text, thing in letters if text in wanted)
        drop(player, thing, next(slot for letter, slot in slots if letter == text))


def make_mistakes(player, count):
    """Drops a letter on a code of another letter, `count` times."""
    for _ in range(count):
        letter, slot = open_slots(player)[0]
        wrong = next(thing for text, thing in tray_letters(player) if text != letter)
        drop(player, wrong, slot)


def place_first_letter(player):
    """Drops the tray's first letter on one of its places, as the training's lesson asks."""
    text, letter = tray_letters(player)[0]
    drop(player, letter, next(slot for wanted, slot in open_slots(player) if wanted == text))

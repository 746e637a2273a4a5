"""What the game holds, counted, so that a journey can see what a visit leaves behind."""

from collections import Counter

# Seconds for which what is held stays as it is before it counts as still, and the most in which
# it comes to that.
STILL = 4
STILLNESS = 30


def census(player):
    """The living things of the open scenes and the kept one by type, with the routines running
    there by the type of their host, as a routine left running on what stays is held as much as
    an object left behind; the looping sounds by their clips; and all living things by type, the
    content's assets among them."""
    held = player.held()
    live = Counter(held["live"]) + Counter(
        {f"routines of {host}": count for host, count in held["routines"].items()})
    lasting = Counter(sound["clip"] for sound in held["playing"] if sound["loops"])
    return live, lasting, Counter(held["all"])


def still(player):
    """The census once it has stayed as it is for a while: a call left waiting, as one that saves
    the pay, has run out first."""
    held, steady = census(player), 0
    for _ in range(STILLNESS):
        if steady == STILL:
            break
        player.wait(1)
        now = census(player)
        held, steady = now, steady + 1 if now == held else 0
    return held


def changed(before, after):
    """What a count has more, or fewer, of."""
    return {name: after[name] - before[name] for name in sorted(before | after)
            if after[name] != before[name]}

"""What a player sees at one moment, and how things in it are found by name or text."""

import re
from types import SimpleNamespace


def plain(text):
    """Text as a reader compares it: case, line breaks and pictures around it do not count."""
    words = " ".join(text.casefold().split())
    return re.sub(r"^[^\w]+|[^\w]+$", "", words) or words


def same_text(wanted, text):
    if isinstance(wanted, re.Pattern):
        return bool(wanted.search(text))
    return plain(wanted) == plain(text)


def holds_text(wanted, text):
    if isinstance(wanted, re.Pattern):
        return bool(wanted.search(text))
    return " ".join(wanted.casefold().split()) in " ".join(text.casefold().split())


def same_path(wanted, path):
    """`wanted` names the object, after any of its ancestors in order: "Shop/Buy"."""
    if isinstance(wanted, re.Pattern):
        return bool(wanted.search(path))
    *ancestors, name = wanted.split("/")
    *above, own = path.split("/")
    remaining = iter(above)
    return own == name and all(ancestor in remaining for ancestor in ancestors)


def overlap(a, b):
    """The middle of where two screen rects, as (x, y, width, height), meet, or None."""
    left, bottom = max(a[0], b[0]), max(a[1], b[1])
    right, top = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return ((left + right) / 2, (bottom + top) / 2) if left < right and bottom < top else None


class Thing(SimpleNamespace):
    """A text, a tappable thing or a scene object, with the fields that the driver gave it."""

    @property
    def point(self):
        return self.x, self.y

    def is_under(self, ancestor):
        names = self.path.split("/")
        return any(same_path(ancestor, "/".join(names[:end + 1])) for end in range(len(names)))


class View:
    def __init__(self, reply):
        self.scene = reply["scene"]
        self.scenes = reply["scenes"]
        self.size = tuple(reply["size"])
        self.texts = [Thing(**text) for text in reply["texts"]]
        self.targets = [Thing(**target) for target in reply["targets"]]
        self.cut_pictures = [Thing(**picture) for picture in reply["cutPictures"]]
        # What a screen must keep in sight, and the toast of another that lies over it.
        self.under_toasts = [Thing(**thing) for thing in reply["underToasts"]]
        # The players' figures that what a player nearer the camera says lies over.
        self.covered_figures = [Thing(**figure) for figure in reply["coveredFigures"]]
        # What reads wrong of what the players say over their heads, each with its `fault`.
        self.bubble_faults = [Thing(**fault) for fault in reply["bubbleFaults"]]

    @property
    def readable(self):
        """The texts that nothing hides."""
        return [text for text in self.texts if not text.covered]

    def find_text(self, wanted, under=None):
        return next((text for text in self.readable if holds_text(wanted, text.text)
                     and (under is None or text.is_under(under))), None)

    def matches(self, wanted, under=None):
        """What `wanted` may mean: controls by label, else by name, else a bare text."""
        def within(things):
            return [thing for thing in things if under is None or thing.is_under(under)]

        targets = within(self.targets)
        labelled = [t for t in targets if any(same_text(wanted, label) for label in t.labels)]
        named = [t for t in targets if same_path(wanted, t.path) and t not in labelled]
        bare = [Thing(**vars(text), hittable=True, enabled=True, scrollArea=None)
                for text in within(self.readable) if same_text(wanted, text.text)]
        return labelled + named or bare

    def faults(self):
        """The readable texts that are cut off, partly covered, reach beyond the screen or read as
        one line with another text in the world."""
        return [text for text in self.readable
                if text.cut or text.offScreen or text.partlyCovered or text.runsInto]

    def covered_controls(self):
        """The controls in play whose picture something drawn in front of it covers in part."""
        return [target for target in self.targets if target.partlyCovered]

    def __str__(self):
        lines = [f"scene {self.scene!r}, {self.size[0]}x{self.size[1]}"]
        for text in self.texts:
            flags = [flag for flag in ("covered", "cut", "offScreen") if getattr(text, flag)]
            if text.partlyCovered:
                flags.append(f"partly under {text.partlyCovered}")
            if text.veiled:
                flags.append(f"veiled by {text.veiled}")
            if text.runsInto:
                flags.append(f"runs into {text.runsInto}")
            lines.append(f"  text {text.text!r} at {text.x:.0f},{text.y:.0f}"
                         + "".join(f" [{flag}]" for flag in flags))
        for picture in self.cut_pictures:
            lines.append(f"  picture {picture.path} at {picture.x:.0f},{picture.y:.0f} [cut]")
        for thing in self.under_toasts:
            lines.append(f"  {thing.path} at {thing.x:.0f},{thing.y:.0f} [under {thing.toast}]")
        for target in self.targets:
            notes = "" if target.enabled else " [disabled]"
            if target.partlyCovered:
                notes += f" [partly under {target.partlyCovered}]"
            if not target.hittable:
                notes += f" [behind {target.behind}]" if target.behind else " [out of sight]"
            value = "" if target.value is None else f" = {target.value!r}"
            lines.append(f"  {target.kind} {target.path} {target.labels}{value}"
                         f" at {target.x:.0f},{target.y:.0f}{notes}")
        return "\n".join(lines)

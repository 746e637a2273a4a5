"""An item's texture: a patterned cloth above a row of plain swatches."""

from .faces import fill, line, oval, svg

COLORS = {
    "red": "#EE4B52", "orange": "#FF8A3D", "yellow": "#FFD23F", "lime": "#A5DC4A", "green": "#45B765", "moss": "#4C8A4A",
    "mint": "#7FE3C0", "teal": "#22B3B0", "sky": "#7CCBFF", "blue": "#3D86EA", "denim": "#4A6FB0", "navy": "#323F7D",
    "purple": "#7A55D6", "lilac": "#C3A6F7", "pink": "#FF86B8", "plum": "#8A3470", "peach": "#FFC19E", "brown": "#8F5E3A",
    "tan": "#D9B27C", "cream": "#FFF1D0", "white": "#FBFBFF", "grey": "#9AA2B5", "dark": "#35324A", "gold": "#FFC933",
}
SWATCHES = ["main", "second", "third", "white", "dark", "gold", "pink", "brown"]

# Areas of the texture, as u0, v0, u1, v1. The middle of "cloth" is the front; "side" has no emblem.
AREAS = {"cloth": (0, 0.27, 1, 1), "side": (0.01, 0.27, 0.35, 1)}
AREAS |= {name: ((i + 0.45) / 8, 0.11, (i + 0.55) / 8, 0.13) for i, name in enumerate(SWATCHES)}

STAR = "M0 -20L6 -7L20 -6L9 4L12 18L0 10L-12 18L-9 4L-20 -6L-6 -7Z"
HEART = "M0 18C-32 -2 -12 -26 0 -8C12 -26 32 -2 0 18Z"


def box(x, y, width, height, color, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{color}" fill-opacity="{opacity}"/>'


def placed(drawing, x=128, y=46, scale=1.0):
    return f'<g transform="translate({x} {y}) scale({scale})">{drawing}</g>'


def scattered(drawing, scale):
    return "".join(placed(drawing, x + 16 * (row % 2), 14 + 23 * row, scale) for row in range(4) for x in range(0, 257, 32))


# Each takes the item's second and third colours.
PATTERNS = {
    "plain": lambda b, c: "",
    "stripes": lambda b, c: "".join(box(0, y, 256, 11, b) for y in range(12, 96, 24)),
    "band": lambda b, c: box(0, 34, 256, 16, b) + box(0, 52, 256, 7, c),
    "rainbow": lambda b, c: "".join(box(0, 26 + 9 * i, 256, 9, COLORS[n]) for i, n in enumerate(("red", "orange", "yellow", "green", "blue"))),
    "check": lambda b, c: "".join(box(x, 0, 12, 96, b, 0.5) for x in range(10, 256, 32)) + "".join(box(0, y, 256, 12, b, 0.5) for y in range(8, 96, 30)),
    "dots": lambda b, c: scattered(oval(0, 0, 5, 5, b), 1),
    "stars": lambda b, c: scattered(fill(STAR, b), 0.38),
    "hearts": lambda b, c: scattered(fill(HEART, b), 0.38),
    "zigzag": lambda b, c: "".join(line(f"M0 {y}" + "l8 -8l8 8" * 16, 5, color) for y, color in ((40, b), (58, c))),
    "patches": lambda b, c: "".join(oval(x, y, w, w * 0.8, b) for x, y, w in ((20, 30, 16), (62, 68, 18), (106, 28, 14), (142, 66, 17), (186, 30, 18), (232, 64, 15))),
    "wraps": lambda b, c: "".join(line(f"M0 {y}L128 {y + tilt}L256 {y}", 2.5, b) for y, tilt in zip(range(6, 96, 13), (8, -7) * 4)),
    "belly": lambda b, c: oval(128, 56, 29, 38, b),
    "scales": lambda b, c: scattered(line("M-7 0Q0 9 7 0", 2, c), 1) + oval(128, 56, 28, 40, b) + line("M106 36H150M102 54H154M104 72H152", 2, c),
    "open": lambda b, c: box(112, 0, 32, 96, c) + line("M111 0V96M145 0V96", 4, b),
    "zip": lambda b, c: line("M128 0V96", 3, b) + line("M102 62L96 76M154 62L160 76", 3, b),
    "buttons": lambda b, c: "".join(oval(128, y, 4.5, 4.5, c) for y in (28, 48, 68)),
    "dungarees": lambda b, c: box(0, 68, 256, 28, b) + box(104, 34, 48, 40, b) + line("M108 36L100 0M148 36L156 0M14 70L24 0M242 70L232 0", 8, b) + oval(110, 40, 3.5, 3.5, c) + oval(146, 40, 3.5, 3.5, c),
    "star": lambda b, c: placed(fill(STAR, c), scale=1.15),
    "heart": lambda b, c: placed(fill(HEART, c), scale=1.1),
    "bolt": lambda b, c: placed(fill("M6 -24L-14 4H-2L-7 24L15 -6H3Z", c)),
    "flower": lambda b, c: placed("".join(oval(x, y, 9, 9, c) for x, y in ((0, -13), (12, -4), (8, 11), (-8, 11), (-12, -4))) + oval(0, 0, 7, 7, COLORS["yellow"])),
    "moon": lambda b, c: placed(fill("M6 -20A20 20 0 1 0 18 10A17 17 0 0 1 6 -20Z", c) + placed(fill(STAR, c), 14, -8, 0.3)),
    "tree": lambda b, c: placed(box(-3, 4, 6, 18, COLORS["brown"]) + oval(0, -6, 20, 16, c) + oval(-8, -6, 3, 3, COLORS["gold"]) + oval(8, -2, 3, 3, COLORS["gold"]) + oval(2, -14, 3, 3, COLORS["gold"])),
    "book": lambda b, c: placed(fill("M0 -10Q-10 -17 -22 -13V13Q-10 9 0 16Q10 9 22 13V-13Q10 -17 0 -10Z", c) + line("M0 -10V15M-16 -5L-6 -3M-16 3L-6 5M16 -5L6 -3M16 3L6 5", 2, b)),
    "paw": lambda b, c: placed(oval(0, 8, 12, 10, c) + "".join(oval(x, y, 5, 6, c) for x, y in ((-16, -4), (-6, -13), (6, -13), (16, -4)))),
    "shark": lambda b, c: placed(fill("M-24 2Q-12 -10 -4 -9L3 -21L7 -7L16 -2L25 -11L22 2L25 13L15 6Q-8 18 -24 2Z", c) + oval(-14, -1, 2, 2, COLORS["dark"])) + line("M0 78" + "q8 -8 16 0" * 16, 3, b),
    "smile": lambda b, c: placed(oval(0, 0, 20, 20, c) + oval(-7, -5, 2.5, 4, COLORS["dark"]) + oval(7, -5, 2.5, 4, COLORS["dark"]) + line("M-10 5Q0 16 10 5", 3)),
}


def texture(pattern, color_names):
    """The second colour is white unless it is given, and the third is the second."""
    names = color_names + ["white"] * (len(color_names) < 2)
    main, second, third = (COLORS[name] for name in (names + names[1:])[:3])
    swatches = [main, second, third] + [COLORS[name] for name in SWATCHES[3:]]
    return svg(box(0, 0, 256, 96, main) + PATTERNS[pattern](second, third) +
               "".join(box(32 * i, 96, 32, 32, color) for i, color in enumerate(swatches)))

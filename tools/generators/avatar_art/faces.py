"""The four layers of a face, as drawings of 256 by 128, and the colours that go with them.

Eyebrows are white and take the hair's colour. Pupils show only on an eye's white, and their greys
take the eye colour. Eyes, pupils and eyebrows are drawn for the eye on the right, about its middle.
"""

INK, LIP, TONGUE = "#2B1B2E", "#4E1424", "#FF8296"
EYE_OFFSET, EYE_Y, MOUTH_Y = 44, 59, 97
EYE_SIZE, MOUTH_SIZE = 1.1, 1.15

SKIN_COLORS = {"Honey": "#F2BE8F", "Porcelain": "#FFE6D6", "Peach": "#FFD3B3", "Rose": "#F7C1AE", "Sand": "#E8B583",
               "Olive": "#D3A271", "Amber": "#CF9058", "Caramel": "#B97A4B", "Cinnamon": "#A3653D", "Chestnut": "#915A38",
               "Cocoa": "#7D4C32", "Espresso": "#69422D"}
HAIR_COLORS = {"Brown": "#7A4A2B", "Midnight": "#2C2638", "Coffee": "#4A2F24", "Hazel": "#A8703C", "Auburn": "#A8432A",
               "Ginger": "#E8762F", "Golden": "#F2BF4B", "Flax": "#F7E2A0", "Silver": "#CFD3E2", "Pink": "#FF8AC0",
               "Violet": "#9268E0", "Ocean": "#3F8FE8", "Mint": "#48CFAE", "Cherry": "#E0394F"}
EYE_COLORS = {"Brown": "#8A5226", "Dark": "#4D3226", "Hazel": "#A88A38", "Green": "#3FA65A", "Teal": "#27A8A8",
              "Blue": "#3C8DE8", "Ice": "#8EC4EE", "Grey": "#7F8A9E", "Violet": "#8E5FE0", "Amber": "#E0951F"}


def line(path, width=3.5, color=INK):
    return f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def fill(path, color):
    return f'<path d="{path}" fill="{color}"/>'


def oval(x, y, width, height, color, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{width}" ry="{height}" fill="{color}" fill-opacity="{opacity}"/>'


def both_sides(drawing):
    return "".join(f'<g transform="translate({128 + side * EYE_OFFSET} {EYE_Y}) scale({side * EYE_SIZE} {EYE_SIZE})">{drawing}</g>' for side in (1, -1))


def eyes(lid, lower, lashes=""):
    """`lid` runs from the inner corner to the outer one, and `lower` leads back."""
    return both_sides(fill(lid + lower, "#FFFFFF") + line(lid + lower, 1.6) + line(lid, 4.5) + (line(lashes, 3.2) if lashes else ""))


ROUND = "M-19 2C-19 -29 20 -29 20 2", "C20 28 -19 28 -19 2"
ALMOND = "M-19 6C-16 -23 16 -24 22 -2", "C20 22 -12 24 -19 6"
EYES = {
    "Round": eyes(*ROUND),
    "Lashes": eyes(*ROUND, "M18 -7L27 -11M13 -16L21 -23"),
    "Almond": eyes(*ALMOND),
    "Flutter": eyes(*ALMOND, "M21 -3L29 -9M16 -11L23 -18M9 -15L13 -23"),
    "Tall": eyes("M-16 0C-16 -33 17 -33 17 0", "C17 31 -16 31 -16 0"),
    "Smiling": eyes("M-20 9C-21 -28 22 -28 21 9", "Q21 17 14 15Q0 11 -13 15Q-20 17 -20 9"),
    "Gentle": eyes("M-19 -1C-12 -25 17 -20 22 7", "C16 25 -20 24 -19 -1"),
    "Bright": eyes("M-21 5C-13 -17 12 -19 24 -5", "C18 18 -10 20 -21 5", "M23 -5L28 -8"),
    "Dreamy": eyes("M-20 -5Q0 -13 21 -5", "C24 28 -22 28 -20 -5", "M20 -5L27 -7"),
    "Joyful": both_sides(line("M-17 8Q0 -18 18 8", 5.5)),
}


def pupils(size, centre, glints=None):
    """Both glints lie on the same side, as one light would put them."""
    glints = glints or oval(-size * 0.36, -size * 0.48, size * 0.33, size * 0.35, "#FFFFFF") + oval(size * 0.42, size * 0.5, size * 0.16, size * 0.16, "#FFFFFF")
    iris = oval(0, 0, size, size * 1.17, "#555555") + oval(0, 1, size - 1.8, size * 1.17 - 2.4, "#A8A8A8") + oval(0, size * 0.5, size * 0.66, size * 0.48, "#D8D8D8")
    return "".join(f'<g transform="translate({128 + side * (EYE_OFFSET - 2.5)} {EYE_Y + 1}) scale({EYE_SIZE})">{iris}{centre}{glints}</g>' for side in (1, -1))


DARK = "#161616"
PUPILS = {
    "Shiny": pupils(14, oval(0, -0.5, 8, 9.5, DARK)),
    "Wide": pupils(16.5, oval(0, -0.5, 10.5, 12, DARK)),
    "Small": pupils(12.5, oval(0, 0, 7, 8, DARK)),
    "Deep": pupils(14.5, oval(0, -1, 11.5, 12.5, DARK)),
    "Sparkle": pupils(15, oval(0, 0, 9, 10.5, DARK), fill("M-4 -14L-2 -7L5 -5L-2 -3L-4 4L-6 -3L-13 -5L-6 -7Z", "#FFFFFF") + oval(6, 8, 2.4, 2.4, "#FFFFFF")),
    "Heart": pupils(15, fill("M0 11C-18 -1 -7 -14 0 -4C7 -14 18 -1 0 11Z", DARK)),
    "Cat": pupils(15, oval(0, 0, 3.8, 13, DARK)),
}


def brows(path, width):
    return both_sides(line(path, width, "#C4C4C4"))


BROWS = {
    "Soft": brows("M-12 -33Q1 -40 14 -33", 5),
    "Thin": brows("M-13 -33Q2 -41 17 -32", 3),
    "Bold": brows("M-12 -34Q2 -39 15 -33", 8),
    "Straight": brows("M-12 -34L14 -34", 5.5),
    "Arched": brows("M-13 -32Q6 -44 18 -32", 4.5),
    "Curious": brows("M-12 -39Q3 -38 15 -30", 5),
    "Daring": brows("M-13 -32Q2 -38 16 -37", 5.5),
    "Dots": brows("M-5 -35L1 -35", 9),
}

BLUSH = both_sides(oval(21, 31, 15, 9, "#FF6B7A", 0.16) + oval(21, 31, 11, 6, "#FF6B7A", 0.2))
FRECKLES = both_sides("".join(oval(x, y, 1.6, 1.6, "#8A4A22", 0.75) for x, y in ((4, 29), (13, 32), (21, 27), (25, 34))))


def mouth(drawing, cheeks=BLUSH):
    return f'{cheeks}<g transform="translate(128 {MOUTH_Y}) scale({MOUTH_SIZE})">{drawing}</g>'


def open_mouth(half, depth, teeth=True):
    outline = f"M{-half} -3Q0 1 {half} -3C{half - 2} {depth * 1.3} {2 - half} {depth * 1.3} {-half} -3Z"
    return (fill(outline, LIP) + oval(0, depth * 0.68, half * 0.48, depth * 0.22, TONGUE) +
            (fill(f"M{3 - half} -2Q0 1 {half - 3} -2L{half - 5} 3Q0 6 {5 - half} 3Z", "#FFFFFF") if teeth else "") + line(outline, 2, LIP))


# The lighter lower lip keeps a closed mouth readable on the darkest skin.
LOWER_LIP = oval(0, 11, 9, 4, TONGUE, 0.45)
SMILE = LOWER_LIP + line("M-19 0Q0 16 19 0", 4.4, LIP)
GRIN = "M-24 -3Q0 3 24 -3C19 19 -19 19 -24 -3Z"
MOUTHS = {
    "Happy": mouth(open_mouth(20, 18)),
    "Smile": mouth(SMILE),
    "Laugh": mouth(open_mouth(25, 22)),
    "Grin": mouth(fill(GRIN, "#FFFFFF") + line(GRIN, 2.8, LIP)),
    "Sweet": mouth(open_mouth(13, 15, teeth=False)),
    "Freckles": mouth(SMILE + line("M-22 2L-17 -3M22 2L17 -3", 2.6, LIP), BLUSH + FRECKLES),
    "FreckledLaugh": mouth(open_mouth(19, 17), BLUSH + FRECKLES),
    "Smirk": mouth(LOWER_LIP + line("M-14 5Q6 13 20 -2M17 -5L23 0", 3.6, LIP)),
    "Bunny": mouth(fill("M-7 6H7V14Q0 16 -7 14Z", "#FFFFFF") + line("M-7 7V14Q0 16 7 14V7M0 8V14", 1.5, LIP) + line("M-20 -1Q0 14 20 -1", 3.6, LIP)),
    "Cheeky": mouth(fill("M-1 7L14 4C19 22 0 25 -1 7Z", TONGUE) + SMILE),
    "Kitten": mouth(LOWER_LIP + line("M-18 2Q-9 14 0 3Q9 14 18 2", 3.6, LIP)),
    "Wow": mouth(oval(0, 7, 8, 10, LIP) + oval(0, 12, 5, 3.5, TONGUE)),
}

MANNEQUIN = both_sides(oval(-2, 0, 9, 12, INK) + oval(-4, -5, 3, 3, "#FFFFFF")) + MOUTHS["Smile"]

# Too particular for a look that nobody chose.
NOT_IN_RANDOM = {("EYEBROWS", "Daring"), ("EYE_SHAPE", "Joyful"), ("EYE_SHAPE", "Dreamy"), ("EYE_PUPILS", "Heart"), ("EYE_PUPILS", "Cat"), ("MOUTH", "Wow")}


def svg(drawing, width=256, height=128, scale=1):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" data-scale="{scale}">{drawing}</svg>\n'


def icon(piece, drawing):
    """The part on a round swatch of skin, with what it needs around it to make sense."""
    if piece == "EYEBROWS":
        drawing = drawing.replace("#C4C4C4", HAIR_COLORS["Coffee"]) + both_sides(oval(-2, 0, 8, 10, INK, 0.25))
    elif piece == "EYE_PUPILS":
        drawing = EYES["Round"] + drawing.replace("#A8A8A8", "#3C8DE8").replace("#D8D8D8", "#7DB9F5").replace("#555555", "#1F4A80")
    elif piece == "EYE_SHAPE" and "#FFFFFF" in drawing:
        drawing += both_sides(oval(-1, 1, 12.5, 13.5, INK) + oval(-4, -4, 4, 4, "#FFFFFF"))
    middle, zoom = {"EYEBROWS": (42, 0.78), "MOUTH": (MOUTH_Y + 3, 1.3 if FRECKLES not in drawing else 0.8)}.get(piece, (EYE_Y, 0.8))
    shown = drawing.replace(BLUSH, "")
    return svg(oval(64, 64, 63, 63, SKIN_COLORS["Peach"]) + f'<g transform="translate(64 64) scale({zoom}) translate(-128 {-middle})">{shown}</g>', 128, 128, 2)

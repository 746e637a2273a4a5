"""Draws the dragon brand's flying dragons, Vessa and the racers, from one figure.

Every dragon is the same friendly dragon in flight, seen from its left and facing right: a tail
that curls behind it, a raised wing, horns, a big round eye. Only its colours differ, so that each
racer keeps its own on the course, on the racers' strip and in the result, and it is drawn in the
style of the hidden-object game's dragon: flat colours inside a dark outline of the dragon's own
hue, a pale belly, and spines along its back.
"""

FOLDER = "minigames/dragon/figures"

# name: body, outline, belly, wing, horns and spines.
DRAGONS = {
    "vessa": ("#3FA58A", "#1D5A4B", "#CDEFD9", "#84D6B8", "#FFE7A6"),
    "selvane": ("#5FAE5B", "#2E6B3D", "#D3EDB8", "#93D47F", "#FFE7A6"),
    "pellim": ("#4C9EE0", "#1F4F86", "#CDE8FF", "#8DCBF7", "#FFE7A6"),
    "ostrabel": ("#F0873A", "#8A3C10", "#FFE0B5", "#FFB870", "#FFE27A"),
    "varnelle": ("#EC78B2", "#8A2E62", "#FFDCEC", "#F7AACF", "#FFF1F7"),
    "tuskari": ("#8C78DE", "#3F3191", "#E2DAFF", "#B9AAF3", "#FFE7A6"),
    "morwenna": ("#F2C02E", "#8A5E0C", "#FFF3BF", "#FFE070", "#FF9A3D"),
}

# The shapes of the figure, in the units of its 420 x 360 box. Each filled shape is outlined in the
# dragon's dark colour. The far wing and legs, behind the body, are in shades of the near ones.
FAR = [
    ("wing_far", "M228 196 L238 92 L292 60 Q280 92 300 112 Q278 128 286 160 Q254 168 228 196 Z"),
    ("body_far", "M232 262 Q236 300 222 316 L206 318 Q214 296 208 270 Z"),
    ("body_far", "M148 262 Q128 296 104 306 L96 294 Q116 282 124 258 Z"),
]
TAIL = "M132 236 C86 250 56 262 38 236 C24 216 34 188 58 190"
TAIL_TIP = "M60 200 C40 188 36 166 46 150 C58 162 78 168 90 182 C80 188 70 194 60 200 Z"
NECK = "M244 220 C268 196 280 176 292 156"
BODY = "M104 236 C104 194 150 178 200 180 C252 182 286 206 284 244 C282 282 236 300 190 298 C140 296 104 278 104 236 Z"
BELLY = "M116 258 C136 296 240 302 276 262 C244 246 150 244 116 258 Z"
# Along the back, and along the neck's upper side, clear of the stroke that outlines it.
SPINES = ["M112 216 L108 178 L142 200 Z", "M146 198 L148 158 L178 188 Z",
          "M184 188 L196 150 L214 186 Z", "M228 190 L208 154 L248 168 Z",
          "M250 164 L228 128 L268 142 Z"]
NEAR_LEGS = ["M240 270 Q258 296 252 322 L236 324 Q238 304 226 286 Z",
             "M150 276 Q132 306 108 318 L100 306 Q118 294 128 270 Z"]
CLAWS = "M236 324 L230 334 L242 328 Z M246 324 L246 336 L254 326 Z M100 306 L90 314 L102 314 Z M106 314 L100 324 L112 318 Z"
HEAD = "M266 150 C262 112 290 92 322 94 C350 96 366 112 370 128 C392 130 408 142 408 160 C408 180 384 190 356 188 C326 186 292 184 278 172 C270 166 266 158 266 150 Z"
HORNS = ["M290 104 L262 62 L306 96 Z", "M314 96 L304 50 L332 94 Z"]
WING = "M214 200 L194 84 L126 40 Q138 74 110 96 Q132 118 116 152 Q140 156 160 170 Q186 178 214 200 Z"
WING_RIBS = "M194 84 L126 40 M194 84 L110 96 M194 84 L116 152 M194 84 L160 170"
SMILE = "M352 176 C368 182 388 178 400 168"
BROW = "M306 100 Q322 92 340 100"


def mix(color, other, share):
    """`color` with `share` of `other` in it, both as #RRGGBB."""
    channels = [round(int(color[at:at + 2], 16) * (1 - share) + int(other[at:at + 2], 16) * share)
                for at in (1, 3, 5)]
    return "#" + "".join(f"{channel:02X}" for channel in channels)


# The rosy cheek, laid over the dragon's own colour.
BLUSH = "#FF6F91"
# The box round the head and horns alone, as a story's round portrait shows the dragon.
HEAD_BOX = (252, 40, 164, 164)


def outlined(dark):
    """Draws a filled part inside the outline, and a stroke, in the dragon's colours."""
    def filled(path, fill, width=7):
        return (f'  <path d="{path}" fill="{fill}" stroke="{dark}" stroke-width="{width}" '
                'stroke-linejoin="round"/>\n')

    def line(path, color, width):
        return (f'  <path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
                'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return filled, line


def body_parts(body, dark, belly, wing, horns):
    """Behind the head: the far wing and legs, the tail, the spines, the body and the neck."""
    filled, line = outlined(dark)
    fills = {"wing_far": mix(wing, dark, 0.3), "body_far": mix(body, dark, 0.25)}
    parts = [filled(path, fills[kind]) for kind, path in FAR]
    # The tail and the neck are thick strokes, their outline a wider one under them.
    parts += [line(TAIL, dark, 40), line(TAIL, body, 26), filled(TAIL_TIP, horns, 6)]
    parts += [filled(path, horns, 5) for path in SPINES]
    parts += [line(NECK, dark, 76), filled(BODY, body), line(NECK, body, 62)]
    parts += [f'  <path d="{BELLY}" fill="{belly}"/>\n',
              line("M146 256 Q144 272 150 286 M182 252 Q180 270 184 292 M218 252 Q218 270 220 292 "
                   "M252 256 Q254 268 250 280", mix(belly, dark, 0.35), 4)]
    parts += [filled(path, body) for path in NEAR_LEGS]
    parts += [filled(CLAWS, "#FFFFFF", 3)]
    return parts


def head_parts(body, dark, belly, wing, horns):
    filled, line = outlined(dark)
    parts = [filled(path, horns, 5) for path in HORNS]
    parts += [filled(HEAD, body),
              f'  <path d="M372 132 C392 136 404 146 404 160 C404 176 384 184 358 184 C348 166 354 144 372 132 Z" fill="{belly}"/>\n',
              line(SMILE, dark, 5),
              f'  <ellipse cx="388" cy="146" rx="5" ry="4" fill="{dark}"/>\n',
              f'  <ellipse cx="338" cy="160" rx="14" ry="8" fill="{mix(body, BLUSH, 0.65)}"/>\n',
              f'  <ellipse cx="322" cy="128" rx="19" ry="22" fill="#FFFFFF" stroke="{dark}" stroke-width="5"/>\n',
              f'  <ellipse cx="328" cy="131" rx="10" ry="13" fill="#33305A"/>\n',
              '  <circle cx="332" cy="125" r="4.5" fill="#FFFFFF"/>\n',
              line(BROW, dark, 5)]
    return parts


def svg(parts, box):
    x, y, width, height = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{x} {y} {width} {height}">\n' + "".join(parts) + "</svg>\n")


def figure(*colors):
    """The whole dragon, its near wing in front."""
    filled, line = outlined(colors[1])
    wing = [filled(WING, colors[3]), line(WING_RIBS, colors[1], 5)]
    return svg(body_parts(*colors) + head_parts(*colors) + wing, (0, 0, 420, 360))


def face(*colors):
    """The head alone."""
    return svg(head_parts(*colors), HEAD_BOX)


def generate(root):
    for name, colors in DRAGONS.items():
        yield f"{FOLDER}/{name}.svg", figure(*colors)
    # Vessa tells the brand's stories, in which her face is seen close.
    yield f"{FOLDER}/vessa_face.svg", face(*DRAGONS["vessa"])


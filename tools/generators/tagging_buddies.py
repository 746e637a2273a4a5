"""Draws the tagging game's buddies, each in three moods: as it pops up, tagged and missed."""

BUDDIES = [
    # name, body, belly, what sits on its head
    ("pip", "#FFD23F", "#FFF1A8", "tuft"),
    ("blib", "#4FA8F0", "#BFE3FF", "antenna"),
    ("fuzzle", "#FF8FC8", "#FFD6EC", "ears"),
    ("tumbo", "#6CCB5F", "#C9F0B8", "horns"),
    ("wiggy", "#FF9F43", "#FFDDB5", "bunny"),
    ("zonk", "#9B6CF0", "#DCC9FF", "spots"),
    ("miko", "#2EC4B6", "#B5F0E9", "leaf"),
    ("bop", "#FF5E5B", "#FFC2C0", "star"),
    ("nubbin", "#B48CF2", "#EADDFF", "ears"),
]
MOODS = ("normal", "happy", "sad")
INK = "#33305A"


def head_piece(kind, body):
    pieces = {
        "tuft": f'<path d="M118 52 C110 26 126 18 128 40 C132 14 150 22 138 54 Z" fill="{body}" stroke="{INK}" stroke-width="6"/>',
        "antenna": f'<path d="M128 58 L128 22" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
        f'<circle cx="128" cy="20" r="13" fill="#FFC933" stroke="{INK}" stroke-width="6"/>',
        "ears": f'<circle cx="70" cy="70" r="28" fill="{body}" stroke="{INK}" stroke-width="6"/>'
        f'<circle cx="186" cy="70" r="28" fill="{body}" stroke="{INK}" stroke-width="6"/>',
        "horns": f'<path d="M82 74 L70 28 L108 60 Z" fill="#FFF8E7" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M174 74 L186 28 L148 60 Z" fill="#FFF8E7" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        "bunny": f'<ellipse cx="96" cy="40" rx="17" ry="40" fill="{body}" stroke="{INK}" stroke-width="6"/>'
        f'<ellipse cx="160" cy="40" rx="17" ry="40" fill="{body}" stroke="{INK}" stroke-width="6"/>',
        "spots": "",
        "leaf": f'<path d="M128 60 C100 30 120 10 150 14 C156 40 146 56 128 60 Z" fill="#7BCB5C" stroke="{INK}" stroke-width="6"/>',
        "star": f'<path d="M128 58 L128 34" stroke="{INK}" stroke-width="7"/>'
        f'<path d="M128 6 L136 24 L156 26 L141 39 L146 58 L128 48 L110 58 L115 39 L100 26 L120 24 Z" fill="#FFC933" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
    }
    return pieces[kind]


def face(mood):
    if mood == "happy":
        eyes = (f'<path d="M84 128 Q100 108 116 128" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M140 128 Q156 108 172 128" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')
        mouth = f'<path d="M92 156 Q128 212 164 156 Z" fill="#E5484D" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
        extra = ('<circle cx="74" cy="158" r="12" fill="#FF8FA3" opacity="0.7"/>'
                 '<circle cx="182" cy="158" r="12" fill="#FF8FA3" opacity="0.7"/>'
                 '<path d="M214 40 L220 56 L236 60 L220 64 L214 80 L208 64 L192 60 L208 56 Z" fill="#FFC933"/>')
    elif mood == "sad":
        eyes = (f'<circle cx="100" cy="128" r="12" fill="{INK}"/><circle cx="156" cy="128" r="12" fill="{INK}"/>'
                f'<path d="M82 104 L112 112" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M174 104 L144 112" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
        mouth = f'<path d="M104 180 Q128 160 152 180" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        extra = '<path d="M164 142 Q172 160 164 166 Q156 160 164 142 Z" fill="#3FB6D9"/>'
    else:
        eyes = (f'<circle cx="100" cy="126" r="15" fill="white" stroke="{INK}" stroke-width="5"/><circle cx="103" cy="128" r="8" fill="{INK}"/>'
                f'<circle cx="156" cy="126" r="15" fill="white" stroke="{INK}" stroke-width="5"/><circle cx="159" cy="128" r="8" fill="{INK}"/>')
        mouth = f'<path d="M100 164 Q128 188 156 164" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        extra = ('<circle cx="76" cy="156" r="10" fill="#FF8FA3" opacity="0.5"/>'
                 '<circle cx="180" cy="156" r="10" fill="#FF8FA3" opacity="0.5"/>')
    return eyes + mouth + extra


def buddy(body, belly, kind, mood):
    spots = ""
    if kind == "spots":
        spots = (f'<circle cx="70" cy="110" r="10" fill="{belly}"/><circle cx="190" cy="104" r="12" fill="{belly}"/>'
                 f'<circle cx="176" cy="196" r="9" fill="{belly}"/>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
        '<ellipse cx="128" cy="238" rx="70" ry="12" fill="#33305A" opacity="0.18"/>'
        + head_piece(kind, body)
        + f'<ellipse cx="88" cy="226" rx="24" ry="14" fill="{body}" stroke="{INK}" stroke-width="6"/>'
        f'<ellipse cx="168" cy="226" rx="24" ry="14" fill="{body}" stroke="{INK}" stroke-width="6"/>'
        f'<ellipse cx="128" cy="142" rx="88" ry="84" fill="{body}" stroke="{INK}" stroke-width="7"/>'
        f'<ellipse cx="128" cy="176" rx="52" ry="40" fill="{belly}"/>'
        '<ellipse cx="92" cy="84" rx="22" ry="12" fill="white" opacity="0.45"/>'
        + spots + face(mood) + "</svg>\n"
    )


def generate(root):
    for name, body, belly, kind in BUDDIES:
        for mood in MOODS:
            yield f"minigames/word_puzzles/tagging/buddies/{name}_{mood}.svg", buddy(body, belly, kind, mood)

"""Screens whose covered or cut things are known and not mended yet. `check_layout` lets these
pass: each line names what is covered (the text's path), or what covers it, and what is to be
done. Take a line away once its screen is mended."""

import re

# (pattern of a covered text's path, of what covers it or of a cut picture's path, what to mend)
PENDING = [
    (r"Comic Creator/Editor/", None, "the comic editor's title field and brand menu are covered"),
    (None, r"^Presentation Menu\b", "the presenter's bar lies over the HUD's buttons and the "
                                    "join notices"),
    (None, r"^Newsfeed \(OPEN\)/Safe Area/Body/Create Menu\b", "the newsfeed's create menu "
                                                                "stands over the posts"),
    (None, r"^Join Notices/", "the join notices lie over the map game's offer"),
]


def is_pending(text_path, cover_path):
    """Whether a covered text, or a cut picture (with no text), is among the known faults."""
    for covered, cover, _ in PENDING:
        if covered and text_path and re.search(covered, text_path):
            return True
        if cover and cover_path and re.search(cover, cover_path):
            return True
    return False

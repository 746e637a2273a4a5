"""Screens whose covered or cut things are known and not mended yet. `check_layout` lets these
pass: each line names what is covered (the text's path), or what covers it, and what is to be
done. Take a line away once its screen is mended."""

import re

# (pattern of a covered text's path, of what covers it or of a cut picture's path, what to mend)
PENDING = [
    (None, r"^Trophy Banner\b", "the trophy banner lies over screen titles, HUD buttons and game "
                               "counters for its few seconds; it wants a place of its own"),
    (r"^Network Overlay/", r"^Network Overlay/", "the developer overlay lies over the HUD, and "
                                                 "its own buttons over each other"),
    (r"Comic Creator/Editor/", None, "the comic editor's title field and brand menu are covered"),
    (None, r"Comic Detail/|/Comic/Strip/", "a comic's panels are taller than its strip"),
    (r"^Reading Leaderboards", None, "the summer reading board's circle rows are covered"),
    (None, r"^Presentation Menu\b", "the presenter's bar lies over the HUD's buttons and the "
                                    "join notices"),
    (None, r"Dialogue Screen/.*/Speech/Picture$", "a speech's picture grows over its words"),
    (None, r"^Newsfeed \(OPEN\)/Safe Area/Body/Create Menu\b", "the newsfeed's create menu "
                                                                "stands over the posts"),
    (None, r"^Join Notices/", "the join notices lie over the map game's offer"),
    (r"^Book Advert/", None, "the book advert's buttons stand on each other's words as it opens"),
    (r"/Level Menu/Panel/Body/Levels/", r"/Objectives Card/", "the traps and stones level menu's "
                                                             "second row lies under its card"),
    (None, r"/Clock/Bonus/Content$", "the escape ride's time bonus slides down over the clock's "
                                     "seconds as it comes"),
    (r"^Screens/Main Menu/High Scores Button/", None, "Grimbo's menu buttons pass over each "
                                                      "other as they come in"),
]


def is_pending(text_path, cover_path):
    """Whether a covered text, or a cut picture (with no text), is among the known faults."""
    for covered, cover, _ in PENDING:
        if covered and text_path and re.search(covered, text_path):
            return True
        if cover and cover_path and re.search(cover, cover_path):
            return True
    return False

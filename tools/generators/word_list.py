"""The letter grid's dictionary: the everyday words of SCOWL, less those unfit for children."""

import re
from pathlib import Path

SCOWL = Path("/usr/share/dict/scowl")
SPELLINGS = ("english", "american", "british")
SIZES = (10, 20, 35, 40, 50)
ENDINGS = ("", "s", "es", "d", "ed", "ing", "er", "ers", "y", "ier", "iest", "ish", "ly", "ness")


def read_screen(file):
    """Gives what is kept out: whole words, beginnings, and a pattern that no word may hold."""
    entries = re.sub(r"#.*", "", file.read_text()).split()
    words = {stem + ending for word in entries if "*" not in word for ending in ENDINGS
             for stem in stems(word, ending)}
    anywhere = "|".join(entry.strip("*") for entry in entries if entry.startswith("*"))
    starts = tuple(entry[:-1] for entry in entries if entry.endswith("*") and not entry.startswith("*"))
    return words, starts, re.compile(anywhere)


def stems(word, ending):
    """The spellings that a word may take before an ending."""
    if word.endswith("."):
        return [] if ending else [word[:-1]]
    if ending in ("", "s", "ly", "ness"):
        return [word]
    if ending == "d":
        return [word] if word.endswith("e") else []
    return [word, word + word[-1], word.removesuffix("e"), re.sub("y$", "i", word)]


def generate(root):
    if not SCOWL.is_dir():
        raise SystemExit("The letter grid's word list needs the package scowl.")
    found = set()
    for spelling in SPELLINGS:
        for size in SIZES:
            text = (SCOWL / f"{spelling}-words.{size}").read_text(encoding="latin-1")
            found.update(re.findall(r"^[a-z]{4,}$", text, re.MULTILINE))
    words, starts, anywhere = read_screen(root / "tools/generators/word_list_screen.txt")
    kept = (word for word in sorted(found - words) if not word.startswith(starts) and not anywhere.search(word))
    yield "Assets/Resources/words.txt", "\n".join(kept) + "\n"

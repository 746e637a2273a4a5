"""Runs every generator in tools/generators/ and keeps the build's generated content in step, and
writes the index of both content folders that the game reads in place of walking them.

Usage: generate_content.py OUTPUT_FOLDER

A generator is a module whose `generate(root)` yields (path under content/, text) pairs. They run in
every build, so each must take no more than a moment.

The index, `content-index.txt` beside OUTPUT_FOLDER, names each folder on a line "D path", each of
its files after it on a line "F path" (relative, sorted), and under a YAML file the lines of its
head that the catalogue reads, each as "H line".
"""

import runpy
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def main(output):
    wanted = {}
    for generator in sorted((ROOT / "tools/generators").glob("*.py")):
        for path, text in runpy.run_path(str(generator))["generate"](ROOT):
            wanted[output / path] = text
    for stale in [file for file in output.rglob("*") if file.is_file() and file not in wanted]:
        stale.unlink()
    for file, text in wanted.items():
        if not file.exists() or file.read_text() != text:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)


# As the catalogue reads a YAML file's head: its first bytes, and in them these lines.
HEAD_BYTES = 2048
HEAD_KEYS = (b"address:", b"labels:", b"class:")


def head_lines(file):
    with file.open("rb") as stream:
        head = stream.read(HEAD_BYTES)
    keys = HEAD_KEYS + ((b"name:",) if file.name.endswith(".scene.yaml") else ())
    return [line for line in head.split(b"\n") if line.startswith(keys)]


def write_index(index, folders):
    lines = []
    for folder in folders:
        lines.append(b"D " + str(folder).encode())
        for file in sorted(path for path in folder.rglob("*") if path.is_file()):
            lines.append(b"F " + str(file.relative_to(folder)).encode())
            if file.suffix == ".yaml":
                lines.extend(b"H " + line for line in head_lines(file))
    text = b"\n".join(lines) + b"\n"
    if not index.exists() or index.read_bytes() != text:
        index.write_bytes(text)


if __name__ == "__main__":
    output = Path(sys.argv[1]).resolve()
    main(output)
    write_index(output.parent / "content-index.txt", [ROOT / "content", output])

"""Runs every generator in tools/generators/ and keeps the build's generated content in step.

Usage: generate_content.py OUTPUT_FOLDER

A generator is a module whose `generate(root)` yields (path under content/, text) pairs. They run in
every build, so each must take no more than a moment.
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


if __name__ == "__main__":
    main(Path(sys.argv[1]))

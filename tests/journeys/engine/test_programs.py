"""The command lines, and the game in a real window."""

import re
import subprocess

from lumtree import BUILD
from lumtree.window import without_display

PANEL, POPUP, BUTTON = (0xFF, 0xF8, 0xE7), (0x2D, 0x3A, 0x7A), (0xFF, 0x8F, 0x45)


def run(program, *options):
    return subprocess.run([BUILD / program, *options], capture_output=True, text=True, cwd="/",
                          stdin=subprocess.DEVNULL, env=without_display(), timeout=60)


def test_what_stops_a_start_is_told_in_one_line(stage, playground):
    busy = stage.player(**playground)
    busy.look()
    free = ["--data", stage.folder / "free"]
    for program, options, complaint in [
            ("lumtree", ["--colour"], "unknown option"),
            ("lumtree", ["--data"], "needs a value"),
            ("lumtree", ["--server", "nowhere"], "not an address"),
            ("lumtree", ["--data", "/proc/none"], "cannot write"),
            ("lumtree", ["--data", busy.data], "in use"),
            ("lumtree", free, "no display"),
            ("lumtree-drive", [*free, "--size", "12"], "not a size"),
            ("lumtree-drive", [*free, "--date", "soon"], "not a date"),
            ("lumtree-drive", [*free, "--platform", "toaster"], "not desktop"),
            ("lumtree-drive", [*free, "--scene", "Nowhere"], "no scene")]:
        result = run(program, *options)
        assert result.returncode != 0
        assert complaint in result.stderr and result.stderr.count("\n") == 1, result.stderr

    result = run("lumtree", "--help")
    assert result.returncode == 0 and "--fullscreen" in result.stdout
    # Each option stands apart from what it does, however long its name and its value's.
    result = run("lumtree-drive", "--help")
    listed = result.stdout.partition("\nOptions:\n")[2].splitlines()
    assert result.returncode == 0 and "--bake-navigation" in result.stdout, result.stdout
    for line in listed:
        assert re.fullmatch(r"  --[a-z-]+( \S+)?  +\S.*", line), line


def test_the_window_draws_takes_the_mouse_resizes_and_closes(window, playground):
    window.open("--scene", playground["scene"], "--content", playground["content"])
    window.wait_for_colour((640, 440), PANEL)
    window.click((240, 306))
    window.wait_for_colour((640, 440), POPUP)
    window.resize(800, 600)
    # The popup's Close comes to the middle of the smaller window once the game has laid it out.
    window.wait_for_colour((340, 300), BUTTON)
    window.click((400, 300))
    window.wait_for_colour((400, 275), PANEL)
    assert window.close() == 0

"""The command lines, and the game in a real window."""

import os
import subprocess
import time

import pytest
from PIL import ImageGrab

from lumtree import BUILD

PANEL, POPUP = (0xFF, 0xF8, 0xE7), (0x2D, 0x3A, 0x7A)


def without_display():
    hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
    return {name: value for name, value in os.environ.items() if name not in hidden}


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


@pytest.fixture
def display():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    yield ":" + server.stdout.readline().strip()
    server.terminate()
    server.wait()


def test_the_window_draws_takes_the_mouse_resizes_and_closes(display, playground, tmp_path):
    env = {**without_display(), "DISPLAY": display}
    game = subprocess.Popen([BUILD / "lumtree", "--data", tmp_path, "--scene", playground["scene"],
                             "--content", playground["content"]],
                            env=env, cwd="/", stderr=subprocess.PIPE, text=True)

    def xdotool(*words):
        subprocess.run(["xdotool", *map(str, words)], env=env, check=True, timeout=60)

    def wait_for_pixel(point, colour):
        deadline = time.monotonic() + 45
        while (seen := ImageGrab.grab(xdisplay=display).getpixel(point)) != colour:
            assert game.poll() is None, game.stderr.read()
            assert time.monotonic() < deadline, f"{point} stays {seen}"
            time.sleep(0.1)

    try:
        wait_for_pixel((640, 440), PANEL)
        xdotool("mousemove", 240, 306, "click", 1)
        wait_for_pixel((640, 440), POPUP)
        xdotool("search", "--name", "Lumtree", "windowsize", 800, 600)
        xdotool("sleep", 1, "mousemove", 400, 300, "click", 1)
        wait_for_pixel((400, 275), PANEL)
        game.terminate()
        assert game.wait(60) == 0
    finally:
        game.kill()

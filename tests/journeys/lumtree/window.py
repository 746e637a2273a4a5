"""The real program under Xvfb, seen by its pixels and played with real mouse events."""

import os
import subprocess
import time

from PIL import ImageGrab

from . import BUILD

PATIENCE_SECONDS = 120


def without_display():
    hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
    return {name: value for name, value in os.environ.items() if name not in hidden}


class Window:
    """Points are pixels from the top left."""

    def __init__(self, folder):
        folder.mkdir()
        self._data, self._log = folder / "data", folder / "log.txt"
        self._game = None
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._display = ":" + self._server.stdout.readline().strip()
        self._env = {**without_display(), "DISPLAY": self._display}

    def open(self, *options):
        with self._log.open("w") as log:
            self._game = subprocess.Popen([BUILD / "lumtree", "--data", self._data, *options],
                                          env=self._env, cwd="/", stderr=log)

    def close(self):
        """Asks the game to quit, and returns its exit status."""
        self._game.terminate()
        return self._game.wait(PATIENCE_SECONDS)

    def kill(self):
        if self._game:
            self._game.kill()
        self._server.terminate()
        self._server.wait()

    def picture(self):
        return ImageGrab.grab(xdisplay=self._display)

    def wait_until(self, condition, what):
        """`condition` is given the picture."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition(self.picture()):
            assert self._game.poll() is None, self._log.read_text()
            assert time.monotonic() < deadline, f"waited in vain for {what}"
            time.sleep(0.1)

    def wait_for_colour(self, point, colour):
        self.wait_until(lambda picture: picture.getpixel(point) == colour, f"{colour} at {point}")

    def click(self, point):
        self._xdotool("mousemove", *point, "click", 1)

    def point_at(self, point):
        self._xdotool("mousemove", *point)

    def resize(self, width, height):
        self._xdotool("search", "--name", "Lumtree", "windowsize", width, height, "sleep", 1)

    def _xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self._env, check=True, timeout=60)

"""What the journeys of the two platform runs share: the hero's place, hearts and points, the
recorded runs beside them that a bot can write down afresh, and a tap watched through the scenes
that it passes."""

import json
import os
from pathlib import Path

# Each step of a run is this long.
STEP = 0.05
FRAME = 1 / 60


class Hero:
    """The hero of a run, by its object's name and the components that keep its hearts and its
    points."""

    def __init__(self, name, health, keeper):
        self.name, self.health_component, self.keeper = name, health, keeper

    def position(self, player):
        return player.object(self.name).position

    def health(self, player):
        return player.get(self.health_component, "m_CurrentHealth", of=self.name)

    def points(self, player):
        return player.get(self.keeper, "m_Points")


class GoldRun:
    """A recorded run in a file beside the journeys; while the switch named is set in the
    environment, the journeys play it by the bot and write it down afresh."""

    def __init__(self, file, switch):
        self.path = Path(__file__).with_name(file)
        self.switch = switch

    def recording(self):
        return bool(os.environ.get(self.switch))

    def exists(self):
        return self.path.exists()

    def read(self):
        return json.loads(self.path.read_text())

    def write(self, run):
        self.path.write_text(json.dumps(run) + "\n")


def tap_and_watch_scenes(player, button, scene, timeout=20, **search):
    """Taps the button and gives the scenes that showed, frame by frame, until `scene` did."""
    player.press(button, **search)
    player.release()
    seen = []
    end = player.clock + timeout
    while scene not in seen:
        if player.clock > end:
            player.fail(f"waited {timeout} s for the scene {scene!r}, seeing {seen}")
        for name in player.ask("wait", FRAME)["scenes"]:
            if name not in seen:
                seen.append(name)
    return seen

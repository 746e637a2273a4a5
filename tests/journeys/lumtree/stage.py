"""The players and the server of one journey, on one clock."""

import json
import tempfile
from contextlib import contextmanager
from datetime import datetime, timedelta, timezone
from pathlib import Path

from .driver import DriverError
from .player import JourneyFailure, Player
from .server import Server

DEFAULT_DATE = datetime(2026, 6, 15, 10, 0, tzinfo=timezone.utc)

# Seconds by which one program's clock may run ahead of the others: one network tick.
SLICE = 0.1
# A lone game's wait goes in steps of this many seconds, so that each answer comes well within
# the driver's time limit however busy the machine is.
LONE_STEP = 10


class Stage:
    def __init__(self, folder, date=DEFAULT_DATE):
        self.folder = Path(folder)
        self.start_date = date
        self.clock = 0.0
        self.players = []
        self.server = None

    @property
    def date(self):
        return self.start_date + timedelta(seconds=self.clock)

    def start_server(self):
        """Starts the server that all later players share, or starts it again after a stop."""
        if self.server:
            self.server.start(self.date)
        else:
            self.server = Server(self.folder, self.date)
        return self.server

    def player(self, name=None, **options):
        """Starts a game with a data folder of its own. The options are those of `Player`."""
        player = Player(self, name or f"player{len(self.players) + 1}", **options)
        self.players.append(player)
        return player

    def wait(self, seconds):
        """Lets game time pass for everyone. A player who acted meanwhile is caught up with."""
        __tracebackhide__ = True
        playing = [player for player in self.players if player.running]
        end = max([self.clock, *(player.clock for player in playing)]) + seconds
        alone = len(playing) == 1 and not self.server
        while self.clock < end:
            moment = min(end, self.clock + (LONE_STEP if alone else SLICE))
            for player in playing:
                player.run_until(moment)
            if self.server:
                self.server.advance(moment - self.clock)
            self.clock = moment

    def wait_watching(self, player, steps, step, watches):
        """Lets up to `steps` steps of `step` seconds pass for everyone, and stops after the first
        step at whose end one of `watches` holds for `player`. A lone game watches for itself, at
        full speed; with others, the clock goes step by step. Returns the steps taken."""
        __tracebackhide__ = True
        words = [word for watch in watches for word in ("until", *watch_words(watch))]
        playing = [other for other in self.players if other.running]
        taken = 0
        if playing == [player] and not self.server:
            most = max(1, int(LONE_STEP / step))
            while taken < steps:
                chunk = min(most, steps - taken)
                reply = player.ask("wait", chunk * step, "every", step, *words)
                taken += reply["steps"]
                self.clock = max(self.clock, player.clock)
                if reply["met"] is not None or reply["steps"] < chunk:
                    break
            return taken
        while taken < steps:
            self.wait(step)
            taken += 1
            if player.ask("wait", 0, "every", step, *words)["met"] is not None:
                break
        return taken

    def skip(self, **duration):
        """Jumps the calendar while no game runs: `skip(days=1)`."""
        assert not any(player.running for player in self.players), "quit the players first"
        seconds = timedelta(**duration).total_seconds()
        self.clock += seconds
        if self.server:
            self.server.advance(seconds)

    def describe(self):
        """What every player has on screen."""
        return "\n".join(player.describe() for player in self.players)

    def finish(self):
        """Quits every game and the server, and fails on error lines that no one expected and on a
        server that did not end cleanly."""
        __tracebackhide__ = True
        faults = []
        for player in self.players:
            try:
                player.quit()
            except DriverError as error:
                faults.append(f"{player.name}: {error}")
            faults += [f"{player.name} logged an error: {error['text']}\n{error['trace']}"
                       for error in player.unexpected_errors()]
        if self.server:
            self.server.stop(for_good=True)
            faults += self.server.faults
        if faults:
            raise JourneyFailure("\n".join(list(dict.fromkeys(faults))[:10]))

    def close(self):
        for player in self.players:
            player.kill()
        if self.server:
            self.server.stop(for_good=True)


def watch_words(watch):
    """The words of a watch for the driver: ("field", component, "field.key", "is", value),
    ("place", object, "x", "atleast", number) or ("text", part)."""
    if watch[0] == "text":
        return watch
    kind, subject, field, test, value = watch
    return kind, subject, field, test, json.dumps(value)


@contextmanager
def play(folder=None, **options):
    """One player outside pytest: `with play(scene="MainMenu") as player: ...`."""
    with tempfile.TemporaryDirectory(prefix="lumtree-play-") as scratch:
        stage = Stage(folder or scratch)
        stage.folder.mkdir(parents=True, exist_ok=True)
        try:
            yield stage.player(**options)
            stage.finish()
        finally:
            stage.close()

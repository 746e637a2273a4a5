"""The lumtree-drive process and its line protocol."""

import json
import os
import select
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
BUILD = Path(os.environ.get("LUMTREE_BUILD", ROOT / "build"))

# The software renderer draws on the driver's own thread: its pictures are the same to the pixel, and
# the journeys, which run side by side on every core, no longer pay for a team of drawing threads
# that each wake for every picture.
DRAWING = {"LP_NUM_THREADS": "0"}
# The journeys keep the shaders that their games compile apart from any player's data, in one folder
# for all of them, as a player's own game keeps them from one start to the next.
SHADERS = BUILD / "journey-shaders"
# With LUMTREE_CHECK_SURVEY set, every look is also made reading each graphic afresh, and a look
# whose two answers differ fails.
CHECKS = ["--check-survey"] if os.environ.get("LUMTREE_CHECK_SURVEY") else []
# Real seconds. Only a program that hangs gets near them, even on a busy machine.
REPLY_LIMIT = 180
EXIT_LIMIT = 120


class DriverError(Exception):
    """The driver refused a command, died or hung."""


def read_line(process, limit=REPLY_LIMIT):
    """The next line of the process's output; empty when it ended or stayed silent."""
    ready, _, _ = select.select([process.stdout], [], [], limit)
    return process.stdout.readline() if ready else ""


def end_process(process):
    """Waits for a process that was asked to end, and kills it when it does not."""
    try:
        process.wait(EXIT_LIMIT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    process.stdout.close()
    return process.returncode


class Driver:
    def __init__(self, options, log_file):
        self.log_file = log_file
        self.clock = 0.0
        self.errors = []
        with open(log_file, "a") as log:
            self.process = subprocess.Popen(
                [BUILD / "lumtree-drive", *map(str, options), *CHECKS],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, encoding="utf-8",
                env={**DRAWING, **os.environ, "TZ": "UTC"})

    @property
    def running(self):
        return self.process.poll() is None

    def ask(self, command, *arguments):
        """Sends one command, leaving out arguments that are None, and returns the reply."""
        __tracebackhide__ = True
        words = [json.dumps(word, ensure_ascii=False) for word in arguments if word is not None]
        line = " ".join([command, *words])
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            answer = read_line(self.process)
        except (BrokenPipeError, ValueError):
            answer = ""
        if not answer:
            self.kill()
            tail = "\n".join(self.log_file.read_text(errors="replace").splitlines()[-40:])
            raise DriverError(f"no answer to `{line}` (exit code {self.process.returncode}):\n{tail}")
        reply = json.loads(answer)
        self.clock = reply["clock"]
        self.errors += reply.get("errors", [])
        if reply.get("ended") and (code := end_process(self.process)):
            raise DriverError(f"lumtree-drive ended with code {code}; see {self.log_file}")
        if not reply["ok"]:
            raise DriverError(f"`{line}`: {reply['error']}")
        return reply

    def kill(self):
        self.process.kill()
        self.process.wait()

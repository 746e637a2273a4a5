"""A lumtree-server whose clock the journey moves."""

import hashlib
import http.client
import json
import re
import signal
import socket
import subprocess
from urllib.parse import urlsplit

from .driver import BUILD, REPLY_LIMIT, ROOT, DriverError, end_process, read_line

READY = "listening on "
# The map games' chance, so that a journey's round is dealt alike on every run.
SEED = 1
# The brand under which the game keeps a player's save.
BRAND = "LMTR"
SETTINGS = ROOT / "content/services/shared_settings.yaml"


class Server:
    def __init__(self, folder, date):
        self.data = folder / "server"
        self.log_file = folder / "server.log"
        self.port = 0
        self.process = None
        self._reserved = None
        # How each server that ended badly ended: a crash, or a fault its sanitizers found.
        self.faults = []
        self.start(date)

    @property
    def running(self):
        return self.process.poll() is None

    def start(self, date):
        """Starts on the same data and, after a stop, on the same port."""
        command = [BUILD / "lumtree-server", "--data", self.data, "--port", str(self.port),
                   "--clock-control", "--clock-input", "--hold-clock", str(int(date.timestamp())),
                   "--seed", str(SEED)]
        with open(self.log_file, "a") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            stderr=log, text=True)
        self._ended = False
        line = read_line(self.process)
        if not line.startswith(READY):
            self.stop()
            raise DriverError(f"lumtree-server did not start:\n{self.log_file.read_text()}")
        self.url = line.removeprefix(READY).strip()
        self.port = urlsplit(self.url).port
        self._release_port()

    def stop(self, for_good=False):
        """Ends the server. Unless it is for good, its port is kept for a start again."""
        if not self._ended:
            if self.running:
                self.process.terminate()
            self.process.stdin.close()
            code = end_process(self.process)
            self._ended = True
            # A journey may kill the server as a power cut would; any other end but a clean one is
            # a fault.
            if code not in (0, -signal.SIGKILL):
                self.faults.append(f"lumtree-server ended with code {code}; see {self.log_file}")
        if for_good:
            self._release_port()
        else:
            self._reserve_port()

    def _reserve_port(self):
        """Holds the port while the server is down, so that no other program on a busy machine is
        given it meanwhile. The socket does not listen, so the server may bind beside it again."""
        if self._reserved or not self.port:
            return
        reserved = socket.socket()
        reserved.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            reserved.bind(("127.0.0.1", self.port))
        except OSError:
            reserved.close()
            return
        self._reserved = reserved

    def _release_port(self):
        if self._reserved:
            self._reserved.close()
            self._reserved = None

    def advance(self, seconds):
        """Moves the clock; returns once the server has answered all that it had received."""
        if not self.running:
            return
        try:
            self.process.stdin.write(f"advance {float(seconds)!r}\n")
            self.process.stdin.flush()
            answer = read_line(self.process)
        except (BrokenPipeError, ValueError):
            answer = ""
        if not answer.startswith("now "):
            raise DriverError(f"lumtree-server did not move its clock by {seconds} s: "
                              f"{answer.strip() or 'no answer'}; see {self.log_file}")

    def request(self, method, path, body=None, token=None):
        """A web request, for preparing accounts. Returns the status and the reply's text."""
        headers = {"Authorization": f"Bearer {token}"} if token else {}
        if isinstance(body, (dict, list)):
            body, headers["Content-Type"] = json.dumps(body), "application/json"
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=REPLY_LIMIT)
        try:
            connection.request(method, "/" + path.lstrip("/"), body and body.encode(), headers)
            reply = connection.getresponse()
            return reply.status, reply.read().decode(errors="replace")
        finally:
            connection.close()

    def register(self, name, password="acorn-tree"):
        """Makes an account, named with two listed words and a number. Returns its access token."""
        account = {"username": name, "password": password, "email": "parent@example.com"}
        status, text = self.request("POST", "api/v1/auth/register-user", account)
        if status != 200:
            raise DriverError(f"the server refused the account {name}: {text}")
        return json.loads(text)["access"]

    def keep(self, token, name, key, value, visibility=0):
        """Keeps a value's text under a key of the account's save, signed as the game signs what
        it saves; a visibility of 2 lets other players read it."""
        prefix = re.search(r'^signaturePrefix: "(\d+)"', SETTINGS.read_text(), re.M)[1]
        signature = hashlib.sha1(f"{prefix}:{name}:{BRAND}:{key}:{value}:".encode()).hexdigest()
        status, text = self.request("POST", f"api/v1/storage/attribute/{key}/{BRAND}",
                                    {"value": value, "securityKey": signature,
                                     "visibility": visibility}, token)
        if status != 200:
            raise DriverError(f"the server did not keep {key} for {name}: {text}")

    def operate(self, *words):
        """Runs one of the operator's subcommands on this server's data and returns its output."""
        command = [BUILD / "lumtree-server", "--data", self.data, *words]
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

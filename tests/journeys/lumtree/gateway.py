"""Stands between a game and its server, to watch the web requests and to make some of them fail."""

import gzip
import http.client
import re
import threading
from contextlib import contextmanager
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Gateway:
    """Start a player with `server=gateway.url`."""

    def __init__(self, server):
        # A line such as "200 POST /api/v1/auth/login" for each request; 0 stands for no reply.
        self.requests = []
        # Requests whose path holds this pattern are answered 500.
        self.failing = None
        # (pattern, function): the body of a reply to a request whose path holds the pattern
        # passes through the function on its way to the game.
        self.altering = None
        self._held = None
        self._released = threading.Event()
        gateway = self

        class Relay(BaseHTTPRequestHandler):
            def relay(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                status, headers, reply = gateway._answer(server, self, body)
                gateway.requests.append(f"{status} {self.command} {self.path}")
                if status:
                    self.send_response_only(status)
                    for header in headers:
                        self.send_header(*header)
                    self.end_headers()
                    self.wfile.write(reply)

            do_GET = do_POST = do_PUT = do_DELETE = relay

            def log_message(self, *_):
                pass

        self._listener = ThreadingHTTPServer(("127.0.0.1", 0), Relay)
        self.url = f"http://127.0.0.1:{self._listener.server_port}/"
        threading.Thread(target=self._listener.serve_forever, args=(0.05,), daemon=True).start()

    def seen(self, pattern):
        """The lines of `requests` in which the pattern is found."""
        return [line for line in self.requests if re.search(pattern, line)]

    @contextmanager
    def holding(self, pattern, player):
        """Requests whose path holds the pattern wait until the block ends, and the player's clock
        waits for no request."""
        player.ask("hurry", "on")
        self._released.clear()
        self._held = pattern
        try:
            yield
        finally:
            self._held = None
            self._released.set()
            player.ask("hurry", "off")

    def close(self):
        self._listener.shutdown()
        self._listener.server_close()

    def _answer(self, server, request, body):
        if (held := self._held) and re.search(held, request.path):
            self._released.wait()
        if self.failing and re.search(self.failing, request.path):
            return 500, [], b""
        connection = http.client.HTTPConnection("127.0.0.1", server.port)
        try:
            connection.request(request.command, request.path, body, dict(request.headers))
            reply = connection.getresponse()
            status, headers, body = reply.status, reply.getheaders(), reply.read()
        except OSError:
            return 0, [], b""
        finally:
            connection.close()
        if (altering := self.altering) and re.search(altering[0], request.path):
            if dict(headers).get("Content-Encoding") == "gzip":
                body = gzip.decompress(body)
            body = altering[1](body)
            headers = [(name, str(len(body)) if name.lower() == "content-length" else value)
                       for name, value in headers if name.lower() != "content-encoding"]
        return status, headers, body

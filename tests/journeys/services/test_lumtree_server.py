"""lumtree-server as the person who runs it meets it."""

import json
import subprocess
from datetime import datetime, timezone

import pytest

from lumtree.driver import EXIT_LIMIT, read_line
from lumtree.server import Server

DATE = datetime(2025, 6, 10, 12, tzinfo=timezone.utc)


@pytest.fixture
def server(tmp_path):
    server = Server(tmp_path, DATE)
    yield server
    server.stop(for_good=True)


def test_what_was_confirmed_survives_a_kill_and_a_stop_is_clean(server):
    token = server.register("bluefox1")
    assert server.request("POST", "api/v1/tokens", "35", token)[0] == 200
    server.process.kill()
    server.process.wait()

    server.start(DATE)
    assert server.request("GET", "api/v1/tokens", token=token) == (200, "35")
    server.advance(2 * 3600)
    assert server.request("GET", "api/v1/tokens", token=token)[0] == 500
    server.process.terminate()
    assert server.process.wait(timeout=EXIT_LIMIT) == 0


def test_the_clock_input_answers_a_faulty_line_and_leaves_the_clock_where_it_was(server):
    token = server.register("bluefox1")
    for line, complaint in [("advance 7200 now", "say advance"), ("rewind 7200", "say advance"),
                            ("advance soon", "not a number"), ("advance nan", "not a number"),
                            ("advance 1e12", "not a number"), ("x" * 300, "too long")]:
        server.process.stdin.write(line + ("\n" if len(line) < 300 else ""))
        server.process.stdin.flush()
        assert complaint in read_line(server.process)
    assert server.request("GET", "api/v1/tokens", token=token)[0] == 200, "the token still holds"
    server.advance(2 * 3600)
    assert server.request("GET", "api/v1/tokens", token=token)[0] == 500


def test_the_operators_commands_reach_a_running_server(server):
    token = server.register("bluefox1")
    report = {"username": "wiseacorn2205", "reason": "Too wise"}
    server.request("POST", "api/v1/misc/user/report", report, token)
    assert json.loads(server.operate("reports"))["reason"] == "Too wise"

    server.operate("alert", "bluefox1", "Thanks for telling us")
    assert "Thanks" in server.request("GET", "api/v1/misc/alerts/unread", token=token)[1]
    for switch, banned in [("on", "true"), ("off", "false")]:
        server.operate("ban", "bluefox1", switch)
        assert server.request("GET", "api/v1/misc/user/bstatus", token=token)[1] == banned

    for words, complaint in [(["staff", "nobody", "on"], "no player named nobody"),
                             (["ban", "bluefox1", "maybe"], "on or off"),
                             (["approve", "bluefox1"], "waits for approval")]:
        with pytest.raises(subprocess.CalledProcessError) as failure:
            server.operate(*words)
        assert complaint in failure.value.stderr

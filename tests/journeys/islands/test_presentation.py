"""A host runs a show from the presentation menu: the stage, the size and the two screens."""

import math
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from io import BytesIO

import pytest
from PIL import Image

from lumtree import island, start

RED = (230, 40, 40)


@pytest.fixture
def picture_site():
    """A web site with one red picture."""
    data = BytesIO()
    Image.new("RGB", (64, 36), RED).save(data, "PNG")

    class Site(BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.end_headers()
            self.wfile.write(data.getvalue())

        def log_message(self, *_):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    yield f"http://127.0.0.1:{server.server_port}/show.png"
    server.shutdown()


def host_size(player):
    avatars = player.objects(component="Avatar.BlankAvatarMesh")
    return next(a.scale[1] for a in avatars if a.is_under("Player bluefox1"))


def looks_red(player, name):
    picture = Image.open(player.shot(player.data / "look.png")).convert("RGB")
    x, y = player.object(name).point
    pixel = picture.getpixel((round(x), picture.height - round(y)))
    return all(abs(a - b) < 40 for a, b in zip(pixel, RED))


def test_a_host_moves_on_stage_grows_and_shows_a_picture_to_the_audience(stage, monkeypatch,
                                                                        picture_site):
    owl = island.member(stage, "redowl2", "EVENTS_island")
    stage.server.register("bluefox1", start.PASSWORD)
    stage.server.operate("staff", "bluefox1", "on")
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    fox = island.member(stage, "bluefox1", "EVENTS_island", register=False)

    fox.key("F1")
    fox.tap("Events", under="Cheats")
    fox.tap("Presentation Menu")
    fox.key("F1")
    fox.tap("Microphone")
    fox.check_layout()
    fox.tap("Stage Right")
    mark = owl.object("Stage Right").position
    owl.wait_until(lambda: math.dist(island.position(owl, "bluefox1"), mark) < 0.6, "the host")
    assert fox.get("World.EventsMarkers", "LocalPlayerOnStage")

    fox.fill("Size", "2", submit=True)
    owl.wait_until(lambda: host_size(owl) > 1.9, "the host to grow")

    fox.tap("Screens")
    assert not fox.control("Left Screen/Show").enabled
    fox.fill("Left Screen/Address", picture_site, submit=True)
    fox.wait_until(lambda: fox.control("Left Screen/Show").enabled, "the preview")
    fox.tap("Left Screen/Show")
    assert not fox.control("Left Screen/Show").enabled
    owl.wait_until(lambda: looks_red(owl, "Left Screen"), "the picture on the stage")

"""A host runs a show from the presentation menu: the stage, the size and the two screens."""

import math
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from io import BytesIO

import pytest
from PIL import Image

from lumtree import island, start

RED = (230, 40, 40)
GOLD = (255, 201, 51)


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


def wears_gold(player, tab):
    """Whether a third of the tab shows the gold mark of the open one, where a switched-off
    button would be grey."""
    picture = Image.open(player.shot(player.data / "tabs.png")).convert("RGB")
    x, y, width, height = player.control(tab).rect
    top = picture.height - y - height
    spots = [picture.getpixel((round(x + i * width / 16), round(top + j * height / 8)))
             for i in range(1, 16) for j in range(1, 8)]
    gold = [spot for spot in spots if all(abs(a - b) < 50 for a, b in zip(spot, GOLD))]
    return len(gold) > len(spots) / 3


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
    assert wears_gold(fox, "Stage Tab") and not wears_gold(fox, "Screens Tab")
    fox.tap("Stage Right")
    mark = owl.object("Stage Right").position
    owl.wait_until(lambda: math.dist(island.position(owl, "bluefox1"), mark) < 0.6, "the host")
    assert fox.get("World.EventsMarkers", "LocalPlayerOnStage")

    fox.fill("Size", "2", submit=True)
    owl.wait_until(lambda: host_size(owl) > 1.9, "the host to grow")

    fox.tap("Screens")
    assert wears_gold(fox, "Screens Tab") and not wears_gold(fox, "Stage Tab")
    assert not fox.control("Left Screen/Show").enabled
    fox.fill("Left Screen/Address", picture_site, submit=True)
    fox.wait_until(lambda: fox.control("Left Screen/Show").enabled, "the preview")
    fox.tap("Left Screen/Show")
    assert not fox.control("Left Screen/Show").enabled
    owl.wait_until(lambda: looks_red(owl, "Left Screen"), "the picture on the stage")

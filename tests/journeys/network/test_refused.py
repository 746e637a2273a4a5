"""A seat in a room that the game server then refuses: the island is played offline."""

import re
import socket

import pytest

from lumtree import island, start


@pytest.fixture
def closed_port():
    """A port that refuses connections: it is held, unlistened, so that nothing else takes it."""
    with socket.socket() as held:
        held.bind(("127.0.0.1", 0))
        yield held.getsockname()[1]


REFUSALS = {
    "nobody listens": lambda seat, port: re.sub(rb'"port":\d+', b'"port":%d' % port, seat),
    "the seat is unknown": lambda seat, _: re.sub(rb'"seat-\w+"', b'"seat-0"', seat),
}


@pytest.mark.parametrize("refusal", REFUSALS)
def test_a_member_whose_room_refuses_the_connection_is_told_and_plays_alone(stage, gateway,
                                                                            refusal, closed_port):
    gateway.altering = ("misc/gl", lambda seat: REFUSALS[refusal](seat, closed_port))
    stage.server.register("bluefox1", start.PASSWORD)
    fox = stage.player("bluefox1", server=gateway.url)
    start.sign_in(fox, "bluefox1")
    fox.restart(scene=start.MAIN_ISLAND)
    fox.wait_for_text(start.OFFLINE_NOTICE)
    fox.check_layout()
    fox.tap("OK")
    island.wait_until_free(fox)
    assert fox.get("World.IslandManager", "m_IsOfflineMode")
    assert island.names(fox) == ["bluefox1"]
    island.walk_to(fox, (0, 0, -10))

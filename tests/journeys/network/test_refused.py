"""A seat in a room that the game server then refuses: the island is played offline."""

import re
import socket

import pytest

from lumtree import island, start


def closed_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


REFUSALS = {
    "nobody listens": lambda seat: re.sub(rb'"port":\d+', b'"port":%d' % closed_port(), seat),
    "the seat is unknown": lambda seat: re.sub(rb'"seat-\w+"', b'"seat-0"', seat),
}


@pytest.mark.parametrize("refusal", REFUSALS)
def test_a_member_whose_room_refuses_the_connection_is_told_and_plays_alone(stage, gateway,
                                                                            refusal):
    gateway.altering = ("misc/gl", REFUSALS[refusal])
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

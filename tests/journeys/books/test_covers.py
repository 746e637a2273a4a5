"""A podium's cover is downloaded once and then kept on the device."""

from lumtree import start

COVER = r"covers/egg-in-attic\.jpg"


def test_a_cover_that_came_once_comes_from_the_file_cache_next_time(stage, gateway):
    player = start.guest_on_island(stage, server=gateway.url)
    player.wait_until(lambda: gateway.seen(COVER), "the podium's cover")
    player.wait_until(lambda: any((player.data / "Temp" / "File Cache").rglob("*")), "the cached file")
    fetched = len(gateway.seen(COVER))

    player.restart()
    start.press_play(player)
    player.wait_until(lambda: any("Image loaded from local cache" in line for line in player.log()),
                      "the cover from the cache")
    assert len(gateway.seen(COVER)) == fetched

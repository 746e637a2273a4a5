"""A new player's first start, in the real window."""

from PIL import Image, ImageChops, ImageStat

from lumtree import tutorial

SIZE = (1024, 700)
PATCH = 16
ALIKE = 14


class Sight:
    """Where a control is and how it looks, learnt from a driven game of the same size."""

    def __init__(self, player, what, **search):
        player.wait_for(what, **search)
        player.wait(1)
        x, y = player.wait_for(what, **search).point
        self.what = what
        self.point = x, y = round(x), SIZE[1] - round(y)
        self.box = (x - PATCH, y - PATCH, x + PATCH, y + PATCH)
        self.look = Image.open(player.shot(player.data / "sight.png")).convert("RGB").crop(self.box)

    def is_in(self, picture):
        difference = ImageChops.difference(picture.convert("RGB").crop(self.box), self.look)
        return max(ImageStat.Stat(difference).mean) < ALIKE


def test_real_clicks_lead_through_a_resize_to_the_first_island(stage, window):
    guide = stage.player(size=SIZE)
    way = []
    for what, under in [("Play", "Title"), ("Play as Guest", "Ways"), ("Ok", None), ("Done", None)]:
        way.append(Sight(guide, what, under=under))
        guide.tap(what, under=under)
    tutorial.arrive(guide)
    guide.wait(5)
    arrival = Sight(guide, "Emotes")

    window.open()
    window.wait_until(lambda picture: picture.getbbox(), "the first picture")
    window.resize(*SIZE)
    for sight, following in zip(way, [*way[1:], arrival]):
        window.wait_until(sight.is_in, sight.what)

        # A screen that is still coming in takes no clicks yet.
        def has_led_on(picture):
            if sight.is_in(picture) and not following.is_in(picture):
                window.click(sight.point)
                window.point_at((0, 0))
            return following.is_in(picture)

        window.wait_until(has_led_on, following.what)
    assert window.close() == 0

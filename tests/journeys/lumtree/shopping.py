"""Steps in the avatar creator, the store and the home island."""

import json

from . import island, start

HOME = "HOME_island"


class Customer:
    """An account with tokens, its game, and a view of what the server holds for it."""

    def __init__(self, stage, tokens, scene=start.MAIN_ISLAND, name="bluefox1", **options):
        self.server, self.name = stage.server or stage.start_server(), name
        self._token = self.server.register(name, start.PASSWORD)
        self.change_tokens(tokens)
        self.player = island.member(stage, name, scene, register=False, **options)

    def change_tokens(self, amount):
        assert self.server.request("POST", "api/v1/tokens", str(amount), self._token)[0] == 200

    @property
    def tokens(self):
        return int(self.server.request("GET", "api/v1/tokens", token=self._token)[1])

    def saved(self, key):
        """The server's record of a saved key, with its `value` and `visibility`; or None."""
        _, text = self.server.request("GET", f"api/v1/storage/attribute/allForUser/{self.name}", token=self._token)
        return next((record for record in json.loads(text) if record["name"] == key.lower()), None)

    def wait_until_saved(self, key, part=""):
        __tracebackhide__ = True
        self.player.wait_until(lambda: (record := self.saved(key)) and part in record["value"],
                               f"{key} to be saved with {part!r}", 60)
        return self.saved(key)


def take_home_tour(player):
    """On the home island: all six steps. It ends in edit mode, with the furniture list open."""
    for title, presses in (("Your Home Island", ["Decorate"]), ("Edit Mode", ["Furniture"]),
                           ("Adding Furniture", ["FUR_LMTR_0127", "Place"]), ("Placing Furniture", ["Confirm"])):
        player.wait_for_text(title)
        player.wait(1)  # for the camera
        for press in presses:
            player.tap(press)
    player.wait_for_text("Deleting Furniture")
    tap_piece(player, "potted_shrub")
    player.tap("Delete")
    player.wait_for_text("You Did It!")
    player.tap("Let's go!")


def spot_on(player, piece, height=0.4):
    """The screen point of a piece of furniture, that far above its foot."""
    x, y, z = player.object(piece).position
    return player.project((x, y + height, z)).point


def tap_piece(player, piece):
    player.tap(spot_on(player, piece))

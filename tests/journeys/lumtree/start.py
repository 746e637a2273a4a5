"""The steps from the first picture to an island, which most journeys begin with."""

import functools
import json
import random

import yaml

from .driver import BUILD

PASSWORD = "acorn-tree"
EMAIL = "parent@example.com"
MAIN_ISLAND = "MAIN_island"
CREATOR = "AvatarCreator"


# Where the build keeps the parts of a look that the game draws from, as the generator made them.
PARTS = BUILD / "generated/content"
HOME_GROUP = "avatar/groups/LMTR"
# The slots of a face, and their lists in the home group.
FACE_LISTS = {
    "SelectedEyebrows": "m_EyebrowTextures", "SelectedEyeShape": "m_EyeShapeTextures",
    "SelectedEyePupils": "m_EyePupilTextures", "SelectedMouth": "m_MouthTextures",
    "SelectedNose": "m_NoseTemplates", "SelectedHead": "m_HeadTemplates",
    "SelectedHair": "m_HairTemplates", "HairColor": "m_HairColors", "SkinColor": "m_SkinColors",
    "PupilColor": "m_PupilColors",
}
# For the wardrobe only clothes that every player owns, by their ids, which saves keep and which
# never change: tops that leave the legs to the bottoms, and a few hats. A hat hides the hair: most
# wear none.
CLOTHES = {
    "SelectedBottoms": ("m_BottomTemplates", [f"LMTR_{number:04}" for number in range(20, 32)]),
    "SelectedShoes": ("m_ShoesTemplates", [f"LMTR_{number:04}" for number in range(33, 42)]),
    "SelectedTops": ("m_TopTemplates", [f"LMTR_{number:04}" for number in (*range(1, 16), 19)]),
    "SelectedAccessory1": ("m_HatTemplates", ["LMTR_0042", "LMTR_0046", "LMTR_0048"]),
}
HATLESS = 4


def read_part(address):
    return yaml.load((PARTS / f"{address}.asset.yaml").read_text(), yaml.CSafeLoader)


@functools.cache
def look_parts():
    """What a look may be made of, slot by slot, as the avatar creator's own random look draws it:
    the home group's parts that it may draw, less the built-in defaults, which the game gives a
    player with no look of their own."""
    group = read_part(HOME_GROUP)
    parts = {}
    for slot, listed in FACE_LISTS.items():
        drawn = [read_part(address) for address in group[listed]]
        parts[slot] = [part["name"] for part in drawn
                       if "address" not in part and not part.get("m_BlockInRandom")]
        assert parts[slot], f"the game has no {slot} to draw"
    for slot, (listed, ids) in CLOTHES.items():
        names = {read_part(address)["name"] for address in group[listed]}
        missing = [item for item in ids if item not in names]
        assert not missing, f"the game has no {slot} {missing}"
        parts[slot] = ids
    parts["SelectedAccessory1"] = ["NOT_EQUIPPED"] * HATLESS + parts["SelectedAccessory1"]
    return parts


def look_of(name):
    """The look that an account keeps when it was made by the server alone: its own, drawn from
    its name, as the avatar creator's would be, so that players side by side look apart."""
    chance = random.Random(name)
    look = {slot: chance.choice(parts) for slot, parts in look_parts().items()}
    look.update({"SelectedAccessory2": "NOT_EQUIPPED", "SelectedAccessory3": "NOT_EQUIPPED",
                 "LastEquippedHair": "NOT_EQUIPPED"})
    return look


def dress(server, token, name):
    """Keeps the account's own look in its save, where the avatar creator keeps it."""
    server.keep(token, name, "appearance_data", json.dumps(look_of(name), separators=(",", ":")),
                visibility=2)


def open_sign_in(player, way):
    """From a signed-out main menu to one of "Play as Guest", "Register" and "Sign In"."""
    player.tap("Play", under="Title")
    player.tap(way, under="Ways")


def sign_in(player, name, password=PASSWORD, wait=True):
    """Signs in to an account, such as one of `server.register`, and ends in the main menu."""
    if not player.look().matches("Log In", None):
        open_sign_in(player, "Sign In")
    player.fill("Username", name)
    player.fill("Password", password)
    player.tap("Log In")
    if wait:
        player.wait_for("Sign Out")


def fill_in_registration(player, words=(("Color", "blue"), ("Animal", "fox")), password=PASSWORD,
                         email=EMAIL):
    """Fills in the open registration screen, and returns the name that the server gave."""
    for place, (category, word) in zip(("First", "Second"), words):
        player.choose(f"{place} Category", category)
        player.choose(f"{place} Word", word)
    player.wait_until(lambda: player.get("Hub.RegisterPanel", "m_UsernameConfirmed"), "a user name")
    player.fill("Secret Step/Password", password)
    player.fill("Confirm Password", password)
    player.fill("E-mail", email)
    return player.text_of("Your Name")


def register(player, **details):
    """Makes an account from a signed-out menu and goes on to an island. Returns the user name."""
    open_sign_in(player, "Register")
    name = fill_in_registration(player, **details)
    player.tap("Let's Go!")
    arrive(player)
    return name


def play_as_guest(player):
    """From a signed-out main menu to the main island, as a new guest."""
    open_sign_in(player, "Play as Guest")
    arrive(player)


def press_play(player):
    """From a signed-in main menu to the main island."""
    player.tap("Play", under="Title")
    arrive(player)


def finish_creator(player):
    """Keeps the look that the avatar creator offers a new player."""
    player.wait_for_text("Express yourself!")
    player.tap("Ok")
    player.tap("Done")


def arrive(player, island=MAIN_ISLAND):
    """Waits until the island is there and the loading screen has gone. On the way a new player
    passes the avatar creator and the tour of Welcome Isle."""
    from . import tutorial

    player.wait_until(lambda: player.scene in (CREATOR, island), f"the way to {island}")
    if player.scene == CREATOR:
        finish_creator(player)
        player.wait_until(lambda: player.scene in (tutorial.ISLAND, island), f"the way to {island}")
    if player.scene == tutorial.ISLAND and island != tutorial.ISLAND:
        tutorial.arrive(player)
        tutorial.pass_through(player)
        # The carpet brings no loading screen that waits for the room.
        player.wait_for_scene(island, timeout=60)
        player.wait_until(lambda: _is_in_room_or_alone(player), "the room", 40)
        tutorial.close_farewell(player, required=False)
    player.wait_for_scene(island)
    player.wait_until(lambda: not player.objects(component="Ui.LoadingScreen"),
                      "the loading screen to go")
    player.object(component="World.IslandPlayer")
    close_game_of_the_day(player)


def _is_in_room_or_alone(player):
    manager = "World.IslandManager"
    if not player.objects(component=manager) or not player.get(manager, "m_IsReady"):
        return False
    # A guest is offered an account, and never gets a room.
    if player.objects("Safe Area/Register") or player.get(manager, "m_IsOfflineMode"):
        return True
    local = player.get("World.IslandPlayerManager", "m_localPlayer")
    return bool(local) and bool(player.get("World.IslandPlayer", "m_OwnerID", of=local.split("/")[-1]))


OFFLINE_NOTICE = "Oh no! Something's gone wrong!"


def close_game_of_the_day(player):
    """It greets the player on their first island of each day, behind the notice that tells a
    member who gets no room that they play alone."""
    if player.sees(OFFLINE_NOTICE):
        player.tap("OK")
        player.wait_for_no_text(OFFLINE_NOTICE)
    if player.sees("Game Resets in"):
        player.tap("Close", under="Game of the Day (OPEN)")
        player.wait_for_no_text("Game Resets in")


def guest_on_island(stage, **options):
    """Starts a game and takes it to the main island as a guest."""
    player = stage.player(**options)
    play_as_guest(player)
    return player


def member_on_island(stage, name="bluefox1", **options):
    """Starts a game on the shared server, with a new account, and takes it to the main island."""
    server = stage.server or stage.start_server()
    server.register(name, PASSWORD)
    player = stage.player(name, **options)
    sign_in(player, name)
    press_play(player)
    return player


def wait_for_glimpse(player, text, frames=60):
    """Looks at every frame, for a text that shows only while the server is being asked."""
    for _ in range(frames):
        if player.sees(text):
            return
        player.wait(1 / 60)
    player.fail(f"{text!r} never showed")

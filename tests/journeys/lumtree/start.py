"""The steps from the first picture to an island, which most journeys begin with."""

import json
import random

PASSWORD = "acorn-tree"
EMAIL = "parent@example.com"
MAIN_ISLAND = "MAIN_island"
CREATOR = "AvatarCreator"


# What a look may be made of, slot by slot, as the avatar creator's own random look draws it: the
# parts that it may draw, and for the wardrobe only the clothes that every player owns.
LOOK_PARTS = {
    "SelectedEyebrows": [f"LMTR_Eyebrows_{kind}" for kind in
                         "Arched Bold Curious Dots Straight Thin".split()],
    "SelectedEyeShape": [f"LMTR_Eyes_{kind}" for kind in
                         "Almond Bright Flutter Gentle Lashes Smiling Tall".split()],
    "SelectedEyePupils": [f"LMTR_Pupils_{kind}" for kind in "Deep Small Sparkle Wide".split()],
    "SelectedMouth": [f"LMTR_Mouth_{kind}" for kind in
                      "Bunny Cheeky Freckles Grin Laugh Smile Smirk Sweet".split()],
    "SelectedNose": [f"LMTR_Nose_{kind}" for kind in "Long Pointy Round Tiny Wide".split()],
    "SelectedHead": [f"LMTR_Head_{kind}" for kind in "BigEars Cheeky Heart Pixie Square".split()],
    "SelectedHair": [f"LMTR_Hair_{kind}" for kind in
                     "Bob Braids Bun Cloud Crop Curly Flick Locs Long Pigtails Ponytail Puffs "
                     "Quiff Spiky Swoop".split()],
    "HairColor": [f"LMTR_HairColor_{kind}" for kind in
                  "Auburn Cherry Coffee Flax Ginger Golden Hazel Midnight Ocean Silver".split()],
    "SkinColor": [f"LMTR_SkinColor_{kind}" for kind in
                  "Amber Caramel Chestnut Cinnamon Cocoa Espresso Olive Peach Porcelain Rose "
                  "Sand".split()],
    "PupilColor": [f"LMTR_EyeColor_{kind}" for kind in
                   "Amber Blue Dark Green Grey Hazel Teal".split()],
    "SelectedBottoms": [f"LMTR_{number:04}" for number in range(20, 32)],
    "SelectedShoes": [f"LMTR_{number:04}" for number in range(33, 42)],
    "SelectedTops": [f"LMTR_{number:04}" for number in (*range(1, 16), 19)],
    # A hat hides the hair: most wear none.
    "SelectedAccessory1": ["NOT_EQUIPPED"] * 4 + ["LMTR_0042", "LMTR_0046", "LMTR_0048"],
}


def look_of(name):
    """The look that an account keeps when it was made by the server alone: its own, drawn from
    its name, as the avatar creator's would be, so that players side by side look apart."""
    chance = random.Random(name)
    look = {slot: chance.choice(parts) for slot, parts in LOOK_PARTS.items()}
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

"""A save whose games' records were altered by hand, each in its own way: every game still opens its
first screen, laid out whole and with no error, puts its record right, and leaves the rest of the
save as it was."""

import json

from lumtree import island, minigames, save, shopping, start

# The launcher's name of each game that keeps its record in the device's settings, its key there,
# and its record as a hand has left it.
EDITED = [
    ("Maze Escape", "MazeNavigationPlayer", "a level that does not exist",
     {"selectedDifficulty": 0, "selectedLevelId": 999,
      "levelResults": [{"level": 999, "statusScore": 3, "hasPassed": True},
                       {"level": 0, "statusScore": 2, "hasPassed": True}]}),
    ("Fire Rescue", "FireRescuePlayer", "a difficulty that does not exist",
     {"selectedDifficulty": 9, "selectedLevelId": 0,
      "levelResults": [{"level": 0, "difficulty": 7, "hasPassed": True}]}),
    ("Constellations", "ConstellationNavigationPlayer", "negative counts",
     {"gamePlayCount": -5, "selectedDifficulty": 0, "selectedLevelId": 0,
      "levelResults": [{"level": 0, "playCount": -3, "hasPassed": True}]}),
    ("Escape Ride", "EscapeQuelmontPlayer", "stars out of range and a rider of no kind",
     {"preferredCharacter": 77, "selectedDifficulty": 0, "selectedLevelId": 0,
      "levelResults": [{"level": 0, "statusScore": 12, "bestScore": 900, "hasPassed": True}]}),
    ("Zobo Racers", "ZoboRacersPlayer", "values of the wrong type",
     {"gamePlayCount": "many", "selectedDifficulty": [0], "selectedLevelId": "two",
      "levelResults": {"level": 0}, "messagesShown": [1, {"seen": True}, "intro", "intro"]}),
    ("Character Builder", "HowToMakePlayer", "lists of the wrong kinds and lengths",
     {"selectedDifficulty": 0, "selectedLevelId": 0, "unlockedCharacters": [1, 1, 99, "x"],
      "events": "none", "eventId": -2}),
    ("Dragon Race", "DragonRacingPlayer", "an extra field, a missing one, and a cut-off end",
     '{"colour": "red", "selectedDifficulty": 0, "levelResults": [{"level": 0, "hasPa'),
    ("Dart Targets", "VenomTargetsPlayer", "a level that does not exist, twice, and a score below 0",
     {"areaResults": [{"levelId": 0, "bestScore": -60}, {"levelId": 9, "bestScore": 700},
                      {"levelId": 0, "bestScore": 800}]}),
]
# The same for the games that keep their record in the player's save, which for an account is
# kept on the server.
SAVED = [
    ("Magic Carpet Ride", "MagicCarpetRidePlayer", "a level that does not exist and a rider of none",
     {"preferredCharacter": 42, "selectedDifficulty": 0, "selectedLevelId": 77,
      "levelResults": [{"level": 0, "statusScore": 2, "bestScore": 1500, "hasPassed": True},
                       {"level": 77, "hasPassed": True}]}),
    ("Super Collider", "SuperColliderPlayer", "a list of the wrong length and a negative count",
     {"selectedDifficulty": 0, "selectedLevelId": 0,
      "characterCustomisationSettings": [{"type": 1}, {"type": 1}, {"type": 1}],
      "customisationOptions": [{"id": "hat", "count": -4}]}),
    ("Babysitter Heroes", "BabysitterHeroesPlayer", "a negative count and a list of the wrong type",
     {"gamePlayCount": -9, "selectedDifficulty": 0, "selectedLevelId": 0, "hasShownFamilies": "all"}),
    ("Traps and Stones", "VavavARevozsPlayer", "stars out of range and a difficulty of none",
     {"selectedDifficulty": -7, "selectedLevelId": 0,
      "levelResults": [{"level": 0, "statusScore": 40, "hasPassed": True}]}),
]
NAME = "bluefox1"
# The rest of an account's save, which no game's record may touch: items owned and a home.
ITEMS = ("PlayerItems", {"FUR_LMTR_0120": True, "FUR_LMTR_0151": True})
HOME = ("home_island", json.dumps({
    "m_Blueprint": {"m_Width": 2, "m_NodeFlags": [True, True, True, True]},
    "m_WallColourID": "avatar/home/furniture/peachy_stripes_pattern",
    "m_FloorColourID": "avatar/home/furniture/honey_boards_pattern",
    "m_FloorFurnishingSaveDataList": [{"m_FurnitureAsset": "dreamy_bed",
                                       "m_CurrentRootNodeType": 103,
                                       "m_Coords": {"x": 1, "y": 0}}],
    "m_WallFurnishingSaveDataList": [], "m_SurfaceFurnishingSaveDataList": []}))

# The games' shared sound settings, which no game's repair may touch.
SOUND = ("playerPrefs", json.dumps({"version": 1, "isMusicEnabled": False, "isSfxEnabled": True,
                                    "musicVolume": 0.25, "sfxVolume": 0.5}))


def settings(player):
    return json.loads((player.data / "settings.json").read_text())


def sound(record):
    """What every game's record holds once it has been put right."""
    data = json.loads(record)
    if "areaResults" in data:
        levels = [result["levelId"] for result in data["areaResults"]]
        assert len(set(levels)) == len(levels), data
        assert all(result["bestScore"] >= 0 for result in data["areaResults"]), data
        return data
    assert data["selectedDifficulty"] in (0, 1, 2) and data["selectedLevelId"] >= 0, data
    assert isinstance(data["gamePlayCount"], int) and data["gamePlayCount"] >= 0, data
    for result in data["levelResults"]:
        assert result["difficulty"] in (0, 1, 2) and result["playCount"] >= 0, result
        assert 0 <= result["statusScore"] <= 3, result
    assert len(set(data["messagesShown"])) == len(data["messagesShown"]), data
    return data


def owned_and_home(player):
    """A guest's items owned and home, from the save file, whose other keys the games change."""
    kept = save.read(player.data / "Saves" / "profileData.vyxsf")
    return {key: kept.get(key) for key in (ITEMS[0].lower(), HOME[0])}


def test_every_game_opens_on_a_save_whose_records_were_altered_by_hand(stage):
    player = stage.player(start=False)
    player.data.mkdir(parents=True, exist_ok=True)
    stored = {key: text if isinstance(text, str) else json.dumps(text)
              for _, key, _, text in EDITED}
    (player.data / "settings.json").write_text(json.dumps({**stored, SOUND[0]: SOUND[1]}))
    player.start()
    # The welcome gives the guest items of their own, and the tour a home.
    start.play_as_guest(player)
    player.restart(scene=shopping.HOME)
    island.wait_until_free(player)
    shopping.take_home_tour(player)
    player.tap("Save")
    player.wait_for_text("Saved!")
    player.restart(scene=start.MAIN_ISLAND)
    island.wait_until_free(player)
    tokens = player.text_of("Tokens/Label")
    before = owned_and_home(player)
    assert before[ITEMS[0].lower()] and "m_FloorFurnishingSaveDataList" in before[HOME[0]], before

    for game, key, how, _ in EDITED:
        minigames.launch(player, game)
        minigames.wait_until_loaded(player)
        player.wait(2)
        player.check_layout()
        assert settings(player)[key] != stored[key], f"{game} put right {how}"
        sound(settings(player)[key])
        player.restart()
        island.wait_until_free(player)

    kept = settings(player)
    assert kept[SOUND[0]] == SOUND[1], "the sound settings are as they were"
    assert sound(kept["MazeNavigationPlayer"])["levelResults"][0]["statusScore"] == 2, \
        "what fitted is kept"
    assert sound(kept["EscapeQuelmontPlayer"])["levelResults"][0]["bestScore"] == 900
    assert sound(kept["VenomTargetsPlayer"])["areaResults"] == [{"levelId": 0, "bestScore": 0}]
    assert player.text_of("Tokens/Label") == tokens, "the tokens are as they were"
    player.quit()
    assert owned_and_home(player) == before, "the items owned and the home are as they were"


def put(server, token, key, record):
    """Stores a record under a key of the account's save, as a hand that knows the signature would."""
    put_value(server, token, key, json.dumps(json.dumps(record)))


def put_value(server, token, key, value):
    """Stores a value's JSON text under a key of the account's save."""
    server.keep(token, NAME, key.lower(), value)


def saved(server, token, key):
    _, text = server.request("GET", f"api/v1/storage/attribute/allForUser/{NAME}", token=token)
    found = [entry["value"] for entry in json.loads(text) if entry["name"] == key.lower()]
    return json.loads(found[0]) if found else None


def test_an_accounts_records_altered_by_hand_are_put_right_and_its_tokens_kept(stage):
    server = stage.start_server()
    token = server.register(NAME, start.PASSWORD)
    for _, key, _, record in SAVED:
        put(server, token, key, record)
    put_value(server, token, ITEMS[0], json.dumps(ITEMS[1]))
    put_value(server, token, HOME[0], json.dumps(HOME[1]))
    assert server.request("POST", "api/v1/tokens", "120", token)[0] == 200
    player = island.member(stage, NAME, register=False)
    tokens = player.text_of("Tokens/Label")
    kept = {key: saved(server, token, key) for key in (ITEMS[0], HOME[0])}
    assert all(kept[ITEMS[0]].get(item) for item in ITEMS[1]), kept
    assert kept[HOME[0]] == HOME[1], kept

    for game, key, how, record in SAVED:
        minigames.launch(player, game)
        minigames.wait_until_loaded(player)
        player.wait(2)
        player.check_layout()
        player.wait_until(lambda: saved(server, token, key) != json.dumps(record),
                          f"{game} to put right {how}", 60)
        sound(saved(server, token, key))
        player.restart(scene=start.MAIN_ISLAND)
        island.wait_until_free(player)

    carpet = sound(saved(server, token, "MagicCarpetRidePlayer"))
    assert [result["level"] for result in carpet["levelResults"]] == [0], "what fitted is kept"
    collider = sound(saved(server, token, "SuperColliderPlayer"))
    assert [look["type"] for look in collider["characterCustomisationSettings"]] == [0, 1]
    assert player.text_of("Tokens/Label") == tokens, "the tokens are as they were"
    assert {key: saved(server, token, key) for key in kept} == kept, \
        "the items owned and the home are as they were"

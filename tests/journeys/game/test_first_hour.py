"""A family's first hour, as a new player plays it from the title: alone, and then with a friend."""

import json

from lumtree import ROOT, island, map_games, rewards, shopping, start, tutorial
from lumtree.newsfeed import choose_filter, pick_brand
from lumtree.shopping import HOME

STORE_ITEM = "Avatar.Play_Store_Item"
TRIVIA_ISLAND = "BRKW_island"
TRIVIA = json.loads((ROOT / "content/Data/MapGames/Trivia.json").read_text())
LETTERS = "ABCD"


def saved(server, name, key):
    """The value that the server keeps for an account's key, or None."""
    _, reply = server.request("POST", "api/v1/auth/login", {"username": name, "password": start.PASSWORD})
    token = json.loads(reply)["access"]
    _, text = server.request("GET", f"api/v1/storage/attribute/allForUser/{name}", token=token)
    return next((record["value"] for record in json.loads(text) if record["name"] == key), None)


def tokens(player):
    return int(player.text_of("Tokens/Label"))


def buy_in_the_tour(player):
    """The tour's shop step: the first thing on offer is bought and worn. Returns its id."""
    player.tap("Shop Tutorial")
    tutorial.wait_for_step(player, 7)
    item = player.objects(component=STORE_ITEM)[0]
    player.tap(item.point)
    tutorial.wait_for_step(player, 8)
    player.tap("Buy")
    tutorial.wait_for_step(player, 9)
    player.tap("Yes")
    tutorial.wait_for_step(player, 10)
    player.tap("Store (OPEN)/Safe Area/Back")
    tutorial.wait_for_step(player, 11)
    return item.name


def furnish(player):
    """From the main island to the home island, through its tour, and a lamp saved in the room."""
    player.tap("Home")
    player.wait_for_scene(HOME, timeout=40)
    player.wait_for_text("Keep your home!")
    player.tap("Ask Me Later")
    shopping.take_home_tour(player)
    player.tap("Decor", under="Tabs")
    player.tap("FUR_LMTR_0120")
    player.tap("Place")
    player.tap("Confirm")
    player.tap("Save")
    player.wait_for_text("Saved!")
    player.object("little_lamp")


def test_a_guest_plays_the_first_hour_registers_and_finds_it_all_after_a_restart(stage):
    server = stage.start_server()
    player = stage.player()
    start.open_sign_in(player, "Play as Guest")
    start.finish_creator(player)
    tutorial.arrive(player)
    tutorial.meet_pip(player)
    tutorial.emote(player)
    tutorial.play_at_gate(player, "Dragon Gate", tutorial.race_the_demo)
    tutorial.collect_level_up(player)
    outfit = buy_in_the_tour(player)
    tutorial.travel(player)
    player.wait_for_scene(start.MAIN_ISLAND, timeout=60)
    tutorial.close_farewell(player)
    island.wait_until_free(player)
    player.check_layout()
    assert tokens(player) > 0, "the level paid more than the outfit cost"

    furnish(player)
    player.tap("Leave")
    player.tap("Map")
    player.tap("Picture/Main")
    player.tap("Go!")
    player.wait_for_scene(start.MAIN_ISLAND, timeout=40)
    island.wait_until_free(player)
    balance = tokens(player)

    player.tap("Sign Up")
    player.wait_for_text("Join Lumtree!")
    player.tap("Register")
    player.wait_for_scene("MainMenu")
    name = start.fill_in_registration(player)
    player.tap("Let's Go!")
    start.arrive(player)
    player.wait_until(lambda: (saved(server, name, "home_island") or "").find("little_lamp") >= 0,
                      "the room on the server", 60)
    player.wait_until(lambda: outfit in (saved(server, name, "appearance_data") or ""), "the look on the server", 60)
    player.quit()

    player.start()
    start.press_play(player)
    island.wait_until_free(player)
    assert tokens(player) == balance
    assert saved(server, name, "completedbasictutorial") == "true", "the tour is not given twice"
    furnishings = "Avatar.HomeIslandFurnishingManager"
    player.tap("Home")
    player.wait_for_scene(HOME, timeout=40)
    player.wait_until(lambda: player.objects(component=furnishings), "the room")
    player.object("little_lamp")
    assert not player.sees("Your Home Island"), "the home tour is not given twice"
    player.restart(scene="AvatarCreator")
    player.wait_for(outfit)


def tap_avatar(player, name):
    x, y, z = island.position(player, name)
    player.tap_world((x, y + 0.8, z))


def right_letter(question):
    entry = next(entry for entry in TRIVIA["m_Questions"] if entry["m_Question"] == question)
    return LETTERS[entry["m_CorrectAnswer"]]


def test_two_players_meet_chat_become_friends_post_a_comic_and_play_a_map_game(stage):
    stage.start_server()
    # They meet at 10:18, as Vorpuff Mania starts and a little before Falling Cheese calls for
    # players, and are on Survivor Shore in time for trivia's call at 10:22:40.
    stage.skip(minutes=18)
    pip = island.member(stage, "bluefox1")
    kit = island.member(stage, "redcat1")
    pip.wait_until(lambda: "redcat1" in island.names(pip), "the friend to come", 40)

    # They talk in the room.
    island.open_chat(pip)
    pip.fill("Say something nice...", "Hi Kit! Shall we be friends?")
    pip.tap("Send")
    kit.wait_for_text("bluefox1: Hi Kit! Shall we be friends?")
    pip.tap("Chat Area/Chat")

    # Kit asks through the menu around Pip, and Pip accepts in the profile.
    x, y, z = island.position(pip)
    island.walk_to(pip, (x + 3, y, z))
    kit.wait(2)
    tap_avatar(kit, "bluefox1")
    kit.tap("Their Profile")
    kit.tap("Add Friend")
    kit.wait_for_text("Request sent")
    kit.tap("Safe Area/Back")
    island.wait_until_free(kit)
    pip.wait_until(lambda: pip.objects("Friend Requests"), "the request", timeout=70)
    pip.tap("Profile Area/Portrait/Profile")
    pip.wait_for_text("My Profile")
    pip.tap("Requests")
    pip.tap("Accept")
    pip.wait(1)
    pip.tap("Your Friends")
    pip.wait_for_text("redcat1 LVL")
    pip.tap("Safe Area/Back")
    island.wait_until_free(pip)

    # Pip makes a one-panel comic, and Kit finds it in the newsfeed.
    pip.tap("News")
    pip.wait_for_text("Welcome to Lumtree!")
    pip.tap("Create")
    pip.tap("Comic")
    pip.wait_for("Add")
    pip.tap("Add")
    pip.tap("Places")
    pip.tap("Asset 2")
    pip.fill("Title", "Friends Forever")
    pick_brand(pip, "Ember Sky Dragons", "Editor/Brand")
    pip.tap("Finish")
    pip.wait_for("Finished Panel")
    pip.tap("Post it!")
    pip.wait_for_no_text("Your comic")
    pip.tap("OK", under="Sending")
    kit.tap("News")
    kit.wait_for_text("Welcome to Lumtree!")
    choose_filter(kit, "Order", "Latest")
    choose_filter(kit, "Type", "Comic")
    kit.wait_for_text("Friends Forever", timeout=30)
    kit.tap("Friends Forever")
    kit.wait_for("Detail/Close Detail")
    kit.tap("Detail/Close Detail")
    for player in (pip, kit):
        player.tap("Safe Area/Back")
        island.wait_until_free(player)

    # Both fly to Survivor Shore for trivia, which opens its circle at 10:22:40, a few minutes on.
    for player in (pip, kit):
        player.tap("Map")
        player.tap("Picture/Survivor")
        player.tap("Go!")
    for player in (pip, kit):
        player.wait_for_scene(TRIVIA_ISLAND, timeout=60)
        island.wait_until_free(player)
    for player in (pip, kit):
        island.walk_to(player, "Trivia/Host", near=3)
    for player in (pip, kit):
        player.wait_for_text("Step onto the glowing circle", timeout=5 * 60)
        island.walk_to(player, "Trivia/Join Circle")
        player.wait_for_text("Starts in")
    pip.wait_for_text("?", under="Question Card", timeout=100)
    # Kit stands by D and stays there.
    island.walk_to(kit, "Zone D", near=0.8)
    question_card = "Trivia HUD/In Game/Playing/Question Card/Question"
    asked = []
    for _ in range(TRIVIA["m_QuestionCount"]):
        question = pip.wait_until(lambda: pip.sees("?", under="Question Card")
                                  and pip.text_of(question_card) not in asked and pip.text_of(question_card),
                                  "the next question", 60)
        asked.append(question)
        island.walk_to(pip, f"Zone {right_letter(question)}", near=0.8)
        pip.wait_for_text("The answer is", timeout=60)
    scores = {pip: len(asked), kit: sum(right_letter(question) == "D" for question in asked)}
    for player, score in scores.items():
        paid = rewards.pays(map_games.results(player, 60))
        assert bool(paid) == bool(score), "a right answer is paid, and only then"
        assert player.text_of("Summary/Score") == str(score)
        assert player.sees(f"Score: {scores[pip]}") and player.sees(f"Score: {scores[kit]}"), "one result"
        map_games.close(player)

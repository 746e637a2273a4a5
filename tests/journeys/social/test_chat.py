"""Two registered players talk on an island and across the game."""

from lumtree import island

SEND_WAIT = 3.5


def open_chat(player):
    player.tap("Chat Area/Chat")
    player.wait_for_text("Say something nice...")


def say(player, text):
    player.fill("Say something nice...", text)
    player.tap("Send")


def test_two_players_chat_in_the_room_and_across_the_game(stage):
    pip = island.member(stage, "bluefox1")
    pip.wait_for_text("bluefox1 joined")
    kit = island.member(stage, "bluefox2")
    pip.wait_for_text("bluefox2 joined")

    open_chat(pip)
    pip.tap("Open/Scope")
    kit.tap("Closed/Scope")
    say(pip, "Hello island \u201cfriends\u201d!")
    kit.wait_for_text('bluefox1: Hello island "friends"!')
    pip.wait_for_text('Hello island "friends"!')

    pip.expect_error("Preventing spam now")
    say(pip, "Me again")
    pip.wait_for_text("Wait a few seconds before sending another message...")
    assert pip.control("Message Input").value == "Me again"
    pip.wait(SEND_WAIT)
    pip.tap("Send")
    kit.wait_for_text("bluefox1: Me again")

    open_chat(kit)
    kit.tap("Open/Scope")
    say(kit, "Hi everyone")
    pip.tap("Open/Scope")
    pip.wait_for_text("bluefox2: Hi everyone")
    pip.check_layout()

    pip.tap("Close Chat")
    pip.tap("Map")
    pip.tap("Picture/Dragon")
    pip.tap("Go!")
    pip.wait_for_scene("SKRL_island", timeout=60)
    island.wait_until_free(pip)
    open_chat(pip)
    pip.wait_for_text("bluefox2: Hi everyone")
    assert not pip.sees("Me again"), "room lines stay in their room"
    pip.wait(1)
    pip.check_layout()
    pip.shot("/tmp/cc_next_island.png")

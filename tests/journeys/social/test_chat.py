"""Two registered players talk on an island and across the game."""

import math

from lumtree import island, shopping, start
from lumtree.shopping import HOME
from lumtree.view import overlap

SEND_WAIT = 3.5


def say(player, text):
    player.fill("Say something nice...", text)
    player.tap("Send")


# Where the player menu's Wave lies from the point tapped on a player's head, in pixels, at first
# guess; the menu keeps to the screen, so it is measured again where it opens.
WAVE_FROM_HEAD = (-159, -17)
HEAD = 0.8


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def spot_for_wave(pip, kit, wave_from_head):
    """A place near Kit from which Pip's menu around her puts Wave on the chat's scope button."""
    x, y, z = island.position(kit)
    scope_x, scope_y = centre(pip.control("Closed/Scope").rect)
    head = (scope_x - wave_from_head[0], scope_y - wave_from_head[1])
    spots = [(x + dx / 8, y, z + dz / 8) for dx in range(-16, 17) for dz in range(-16, 17)]
    return min(spots, key=lambda spot: math.dist(
        pip.project((spot[0], spot[1] + HEAD, spot[2])).point, head))


def wave_over_the_chat_buttons(pip, kit):
    """Kit steps aside so that Pip's menu around her puts Wave on the chat's scope button."""
    wave_from_head = WAVE_FROM_HEAD
    for _ in range(3):
        island.walk_to(kit, spot_for_wave(pip, kit, wave_from_head), near=0.1)
        pip.wait(2)
        x, y, z = island.position(pip, "bluefox2")
        head = pip.project((x, y + HEAD, z)).point
        pip.tap_world((x, y + HEAD, z))
        wave = pip.wait_for("Wave")
        point = overlap(wave.rect, pip.control("Closed/Scope").rect)
        if point:
            break
        wave_x, wave_y = centre(wave.rect)
        wave_from_head = (wave_x - head[0], wave_y - head[1])
        pip.tap("Menu/Outside")
        pip.wait_until(lambda: not pip.can_tap("Wave"), "the menu to close")
    assert point, "the menu's Wave lies on the chat's scope button"
    assert "Player Menu" in (pip.control("Emoji Button").behind or ""), "the menu covers the chat"
    pip.tap(point)
    pip.wait_until(lambda: not island.is_free(pip), "the wave")
    assert not pip.sees("Dance")


def test_two_players_chat_in_the_room_and_across_the_game(stage):
    pip = island.member(stage, "bluefox1")
    pip.wait_for_text("bluefox1 joined")
    kit = island.member(stage, "bluefox2")
    pip.wait_for_text("bluefox2 joined")
    wave_over_the_chat_buttons(pip, kit)
    island.wait_until_free(pip)

    island.open_chat(pip)
    # The room's chat goes by the island's name, as the map shows it.
    pip.wait_for_text("Joined Lumtree Island 1 Chat")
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

    island.open_chat(kit)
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
    island.open_chat(pip)
    pip.wait_for_text("bluefox2: Hi everyone")
    assert not pip.sees("Me again"), "room lines stay in their room"
    # The rules carried with the lines come back as the rules, not as a line that nobody said.
    assert pip.objects("Rules Line"), "the rules are not carried"
    assert not any(text.text.startswith(":") for text in pip.look().texts), "a line from nobody"
    pip.wait(1)
    pip.check_layout()


def test_a_join_notice_stands_beside_the_open_list_of_emoji_at_every_size(stage):
    pip = island.member(stage, "bluefox1")
    pip.wait_for_text("bluefox1 joined")
    pip.wait_for_no_text("bluefox1 joined")
    island.open_chat(pip)
    pip.tap("Open/Emoji Button")
    pip.wait_for("Open/Emoji List/Emoji Template")
    island.member(stage, "bluefox2")
    pip.wait_for_text("bluefox2 joined")

    def whole(size):
        notices = [text for text in pip.look().texts if text.text == "bluefox2 joined"]
        if not notices or any(text.veiled for text in notices):
            pip.fail(f"the notice is dimmed under the list's backdrop at {size}")

    pip.check_layout_at_every_size(apart=[("Joined Entry/Mask/Pill", "Open/Emoji List")],
                                   also=whole)
    assert pip.sees("bluefox2 joined"), "the notice is still up"


def test_the_chat_buttons_show_only_where_the_chat_can_be_used(stage):
    guest = island.guest(stage)
    guest.wait(2)
    assert not guest.sees("🙂"), "a guest has no chat"
    guest.quit()

    pip = island.member(stage, "bluefox1", scene="ZQVU_island")
    pip.wait_for("Closed/Scope")
    island.use(pip, "Boxley", until=lambda: pip.sees("Show me some books"))
    assert not pip.sees("🙂"), "the chat hides while a character talks"
    pip.tap("Maybe later")
    island.wait_until_free(pip)
    pip.wait_for("Closed/Scope")

    pip.restart(scene=HOME)
    island.wait_until_free(pip)
    shopping.take_home_tour(pip)
    assert not pip.sees("🙂"), "the home island has no chat, nor its edit mode"
    assert not pip.can_tap("Closed/Scope")


def test_the_chat_asks_once_whether_to_chat_and_no_turns_it_off(stage):
    pip = island.member(stage, "bluefox1")
    pip.wait_for("Closed/Scope")
    pip.tap("Chat Area/Chat")
    pip.wait_for_text("Chat Kindly")
    assert not pip.sees("Say something nice..."), "the question covers the talk"
    pip.check_layout()
    pip.tap("No Chat")
    pip.wait_until(lambda: not pip.can_tap("Closed/Scope"), "the chat to go")

    pip.tap("Options")
    pip.wait_for("Chat Switch")
    assert not pip.get("Toggle", "isOn", of="Chat Switch")
    pip.tap("Chat Switch")
    pip.tap("Close")
    pip.wait_until(lambda: pip.can_tap("Closed/Scope") or pip.can_tap("Open/Scope"),
                   "the chat to come back")

    pip.restart()
    island.wait_until_free(pip)
    pip.wait_for("Closed/Scope")
    pip.tap("Chat Area/Chat")
    pip.wait_for_text("Say something nice...")
    assert not pip.sees("Chat Kindly"), "the question is asked only once"


def test_escape_closes_the_question_and_folds_the_emoji_list_before_the_chat(stage):
    pip = island.member(stage, "bluefox1")
    pip.wait_for("Closed/Scope")
    pip.tap("Chat Area/Chat")
    pip.wait_for_text("Chat Kindly")
    pip.key("Escape")
    pip.wait_for_no_text("Chat Kindly")
    assert not pip.sees("Say something nice..."), "the chat closes with its question"
    # Unanswered, the question comes again.
    pip.tap("Chat Area/Chat")
    pip.wait_for_text("Chat Kindly")
    pip.tap("Let's Chat!")

    pip.tap("Open/Emoji Button")
    pip.wait_until(lambda: pip.text_of("Open/Emoji Button/Face") == "😃", "the emoji list")
    pip.key("Escape")
    pip.wait_until(lambda: pip.text_of("Open/Emoji Button/Face") == "🙂", "the list to fold")
    assert pip.sees("Say something nice..."), "the chat stays open"
    pip.key("Escape")
    pip.wait_for_no_text("Say something nice...")
    assert pip.text_of("Closed/Emoji Button/Face") == "🙂", "no list stands over the closed chat"


def test_an_events_notice_stands_beside_the_emoji_list_and_escape_closes_the_notice_first(stage):
    """The notice comes up beside the open chat's list, clear of it at every size: Escape is the
    notice's, as its close button, and the list stays open until the next."""
    # The author's visit begins at 17:00, and its notice comes five minutes before.
    stage.skip(hours=6, minutes=54)
    pip = island.member(stage, "bluefox1")
    start.close_game_of_the_day(pip)
    island.open_chat(pip)
    pip.tap("Open/Emoji Button")
    pip.wait_for("Open/Emoji List/Emoji Template")
    pip.wait_for_text("Meet Marisol Quill", timeout=60)
    pip.wait_until_still("the notice to come in")
    pip.check_layout_at_every_size(apart=[("Safe Area/Offer", "Open/Emoji List")])
    pip.key("Escape")
    pip.wait_for_no_text("Meet Marisol Quill")
    assert pip.text_of("Open/Emoji Button/Face") == "😃", "the list beside the notice stays open"
    pip.key("Escape")
    pip.wait_until(lambda: pip.text_of("Open/Emoji Button/Face") == "🙂", "the list to fold")
    assert pip.sees("Say something nice..."), "the chat stays open"


def test_a_list_that_opens_over_the_closed_chat_hides_its_lines_meanwhile(stage):
    pip = island.member(stage, "bluefox1")
    island.open_chat(pip)
    say(pip, "I love the islands and I play on them with my friends after school every day")
    line = "bluefox1: I love the islands and I play on them with my friends after school every day"
    pip.wait_for_text(line)
    pip.tap("Chat Area/Chat")
    pip.wait_for_no_text("Say something nice...")
    for opener, button in (("Closed/Emoji Button", "Emoji Template"), ("Emotes", "Wave")):
        pip.wait_for_text(line)
        pip.tap(opener)
        pip.wait_for(button)
        assert not pip.sees(line), f"the closed chat's line shows under the list of {opener}"
        pip.check_layout_at_every_size()
        pip.key("Escape")
        pip.wait_until(lambda: not pip.can_tap(button), "the list to fold away")
    pip.wait_for_text(line)


def test_the_lists_of_emoji_dim_the_rest_and_fold_away_at_a_tap_beside_them(stage):
    """As the HUD's list of emotes does: the island, the HUD and the chat behind dim, and a tap
    there only folds the list away, leaving the player where they stand and the chat as it was."""
    pip = island.member(stage, "bluefox1")
    island.open_chat(pip)
    start_at = island.position(pip)
    for view, covered in (("Open", ["Send", "Close Chat"]), ("Closed", ["Chat Area/Chat"])):
        if view == "Closed":
            pip.tap("Close Chat")
            pip.wait_for_no_text("Say something nice...")
        pip.tap(f"{view}/Emoji Button")
        pip.wait_for(f"{view}/Emoji List/Emoji Template")
        assert not pip.reads("Options") and not pip.reads("Games"), f"the {view} chat's list"
        for button in ["Emotes", "Options", *covered]:
            assert not pip.can_tap(button), f"{button} takes a tap beside the {view} chat's list"
        pip.check_layout_at_every_size()
        pip.tap((640, 560))
        pip.wait_until(lambda: not pip.can_tap("Emoji Template"), "the list to fold away")
        assert pip.text_of(f"{view}/Emoji Button/Face") == "🙂"
        assert pip.sees("Say something nice...") == (view == "Open"), "the chat stays as it was"
        assert island.position(pip) == start_at, "the tap beside the list walked the player"


def test_the_chat_rules_line_shows_the_rules_whole_when_tapped(stage):
    pip = island.member(stage, "bluefox1")
    island.open_chat(pip)
    pip.tap("Rules Line")
    rules = "Our helpers read the chat to keep Lumtree a friendly place."
    pip.wait_for_text(rules)
    pip.check_layout_at_every_size()
    pip.wait_for("Buttons/Answer")
    pip.key("Escape")
    pip.wait_for_no_text(rules)
    pip.check_layout()
    assert pip.sees("Say something nice..."), "the chat stays open under the rules"


def test_a_message_of_only_spaces_is_not_sent(stage):
    pip = island.member(stage, "bluefox1")
    island.open_chat(pip)
    say(pip, "   ")
    # Nothing went, so the next line is not held back as too soon.
    say(pip, "Hi")
    pip.wait_for_text("bluefox1: Hi")
    assert not pip.sees("Wait a few seconds before sending another message...")
    assert not any(text.startswith("bluefox1:") and text != "bluefox1: Hi" for text in pip.texts())


def test_the_open_chat_follows_its_newest_line_unless_scrolled_back(stage):
    pip = island.member(stage, "bluefox1")
    island.open_chat(pip)
    lines = [f"Line number {number}" for number in range(1, 7)]
    for line in lines:
        say(pip, line)
        pip.wait_for_text(f"bluefox1: {line}")
        pip.wait(SEND_WAIT)
    assert not pip.sees("bluefox1: Line number 1"), "the talk is longer than its window"
    # Scrolled back to the first lines, the talk stays there while a new one comes in.
    pip.wheel("Open/Talk", 20)
    pip.wait_for_text("bluefox1: Line number 1")
    say(pip, "One more")
    pip.wait(1)
    assert pip.sees("bluefox1: Line number 1")
    pip.check_layout()

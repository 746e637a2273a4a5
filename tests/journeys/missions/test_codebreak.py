"""The code-breaking game from the hub: every challenge rated in stars, and a daily mission's clue."""

import pytest
from lumtree import minigames, rewards
from lumtree.view import overlap
from missions import codebreak, hub


def see_after_any_story(player, text):
    """Reads a story that may come first, once, and then sees the text."""
    player.wait_until(lambda: player.sees(text) or minigames.is_story_playing(player), text, 60)
    if not player.sees(text):
        hub.read_until(player, text)


def see_stars(player, text):
    """The menu comes back scrolled down to the game's levels, with the count of its stars just
    above them out of sight: once it has come to rest, the player scrolls up a little to read it."""
    player.wait(1)
    player.wheel("Clue Hunt Menu/Body/List", 3)
    player.wait_for_text(text)


def test_every_challenge_is_rated_by_the_code_filled_and_opens_the_next(stage):
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Level 1", under="Code Break")
    player.wait_for_text("80% OR MORE")
    player.tap("Got it!")
    player.wait_for_text("Tries left")
    player.check_layout()
    codebreak.solve(player, mistakes=2)
    player.wait_for_text("ACCESS GRANTED")
    player.wait_for_text("3")
    hub.read_until(player, "3 Stars!")
    minigames.settle_result(player)
    player.check_layout_at_every_size()
    player.tap("Next")
    player.wait_for_text("Today's Mission")
    see_stars(player, "3/9")
    assert player.control("Level 2", under="Code Break").enabled

    for number in (2, 3):  # the third draws its codes as coloured symbols
        player.tap(f"Level {number}", under="Code Break")
        player.wait_for_text("80% OR MORE")
        player.tap("Got it!")
        codebreak.solve(player)
        see_after_any_story(player, "3 Stars!")
        player.tap("Next")
        player.wait_for_text("Today's Mission")
        see_stars(player, "6/9" if number == 2 else "All stars!")  # in place of 9/9

    hub.quit_hub(player)
    paid = rewards.pays(rewards.settle(player, clear=lambda: minigames.is_on_island(player)))
    assert len(paid) == 1, f"one card pays the whole visit: {paid}"
    tokens, experience = paid[0]
    assert tokens > 0 and experience > 0


def test_the_share_of_the_code_broken_reads_as_one_number_with_its_percent_sign(stage):
    """The bar's count and its "%" are two texts: at every size the sign stands right after the
    number, as "0%" and "12%" read on the results, never a wide gap apart."""
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Level 1", under="Code Break")
    player.tap("Got it!")
    player.wait_until(lambda: is_started(player), "the game to start")
    for letters in (0, 1):
        if letters:
            codebreak.place_first_letter(player)
            player.wait_until(lambda: player.text_of("Progress/Value") != "0", "the share to grow")
        for size in ("1024x768", "2560x1080", "1280x720"):
            player.ask("resize", size)
            player.wait(0.2)
            view = player.look()
            number = next(text for text in view.texts if text.is_under("Progress/Value"))
            sign = next(text for text in view.texts if text.is_under("Progress/Percent"))
            gap = sign.rect[0] - (number.rect[0] + number.rect[2])
            assert -1 <= gap <= sign.rect[2] / 4, (
                f"{number.text!r} and its % stand {gap:.0f} px apart at {size}")
    player.check_layout()


def test_todays_mission_wins_its_clue_and_the_next_waits_a_day(stage):
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Play", under="Available")
    hub.read_until(player, "CLUE #1")
    player.wait_for_text("Marrowick, Vellundia")
    player.wait(1.5)
    player.check_layout()
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    codebreak.solve(player)
    hub.read_until(player, "New clue found!")
    player.wait_for_text("Brass Key")
    player.wait_until_still("the clue's award to come in")
    player.check_layout_at_every_size()
    # Escape takes the award's one answer, as a tap on OK does, once it has come in.
    player.wait(1)
    player.key("Escape")
    player.wait_for_text("Today's Mission")
    player.wait_for_text("1/39")
    player.wait_for_text("23h 59m")

    player.tap("Clues")
    player.wait_for_text("My Clues")
    player.wait_until_still("the clues to come in")
    player.check_layout_at_every_size()
    player.tap("Brass Key")
    player.wait_for_text("It opens the smallest door in the castle's clock tower.")
    player.wait_for_text("Marrowick, Vellundia")
    player.wait_until_still("the clue to come in")
    player.check_layout_at_every_size()
    # An enlarged picture goes back at a tap on it, or by Escape, before the card under it.
    for picture, put_back in [("Icon", "tap"), ("Photo Frame", "Escape")]:
        player.tap(picture, under="Clue Info")
        player.wait_until(lambda: player.objects("Image Preview"), "the picture to be enlarged")
        player.wait(1)
        if put_back == "tap":
            player.tap(player.object("Image Preview/Holder").point)  # on the enlarged picture
        else:
            player.key("Escape")
        player.wait_until(lambda: not player.objects("Image Preview"), "the picture to go back")
        assert player.objects("Clue Info") and not player.sees("Keep playing")
    assert player.objects("Clue Info/Card/Photo Frame/Photo"), "the photo is back in its frame"
    # P over an enlarged picture opens the options in front of it; Escape closes them first.
    player.tap("Photo Frame", under="Clue Info")
    player.wait_until(lambda: player.objects("Image Preview"), "the picture to be enlarged")
    player.wait(1)
    player.key("P")
    player.wait_for_text("Keep playing")
    player.check_layout()
    player.key("Escape")
    player.wait_for_no_text("Keep playing")
    player.wait(1)
    assert player.objects("Image Preview"), "Escape closed the options, not the picture"
    player.key("Escape")
    player.wait_until(lambda: not player.objects("Image Preview"), "the picture to go back")
    assert player.objects("Clue Info") and not player.sees("Keep playing")
    # Escape closes the clue's card, then the clues, as their Close buttons do.
    for window in ("Clue Info", "Progress Menu"):
        player.wait_until(lambda: player.can_tap("Close", under=window), f"{window} to settle")
        player.key("Escape")
        player.wait_until(lambda: not player.objects(window), f"Escape to close {window}")
    player.wait_for_no_text("My Clues")

    player.quit()
    stage.skip(days=1)
    player.start()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)
    player.wait_for_text("Today's Mission")
    assert player.control("Play", under="Available").enabled


def is_started(player):
    return player.get("Dudu.Codebreak.CodebreakGameManager", "sessionData")["isStarted"]


def open_letters(player):
    return {letter for letter, _ in codebreak.open_slots(player)}


def test_a_challenge_is_broken_by_touch_and_a_minute_idle_places_a_letter(stage):
    player = hub.reach_the_clue_hunt(stage, platform="android")
    player.tap("Level 1", under="Code Break")
    player.tap("Got it!")
    player.wait_until(lambda: is_started(player), "the game to start")
    before = open_letters(player)
    player.wait(55)
    assert open_letters(player) == before, "no hint before its minute"
    player.wait(6)
    after = open_letters(player)
    assert len(after) == len(before) - 1 and after < before, "the hint places one letter"
    player.wait_for_text("Tries left")
    codebreak.solve(player)
    player.wait_for_text("ACCESS GRANTED")
    see_after_any_story(player, "Stars!")


def test_a_restart_waits_behind_its_panel_and_running_out_of_tries_fails(stage):
    player = hub.reach_the_clue_hunt(stage)
    player.tap("Level 1", under="Code Break")
    player.tap("Got it!")
    player.wait_until(lambda: is_started(player), "the game to start")
    player.key("Escape")
    player.tap("Restart")
    player.wait_for_text("80% OR MORE")
    player.wait(2)
    assert not is_started(player), "the game waits behind its objectives"
    assert not player.get("Dudu.Codebreak.CodebreakManagerActiveState", "enabled"), (
        "and stays paused there")
    player.tap("Got it!")
    player.wait_until(lambda: is_started(player), "the game to start")
    codebreak.make_mistakes(player, 4)
    player.wait_for_text("Last chance!")
    # The warning stands clear of the code that the player is breaking, at every size.
    player.wait(0.5)
    player.check_layout_at_every_size()
    codebreak.make_mistakes(player, 1)
    player.wait_for_text("Try Again")
    # The lost level is played again from its start.
    player.tap("Replay")
    player.wait_for_text("80% OR MORE")
    player.tap("Got it!")
    player.wait_until(lambda: is_started(player), "the game to start again")
    codebreak.make_mistakes(player, 5)
    player.wait_for_text("Try Again")
    player.tap("Quit")
    minigames.wait_until_back(player)


def test_the_training_lesson_teaches_and_counts_towards_the_training(stage):
    player = hub.reach_the_training(stage)
    player.tap("Code Break")
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    hub.read_until(player, "Drag this letter into any of the spaces highlighted below")
    assert player.objects(component="Dudu.Codebreak.CodebreakEntryTargetEffect"), "its places glow"
    # The lesson's words stand clear of the bar's share broken and tries left.
    player.wait(1)
    bubble = "Tutorial Message/Content/Bubble"
    player.check_layout_at_every_size(apart=[(bubble, "Hud/Progress"), (bubble, "Hud/Mistakes")])
    codebreak.place_first_letter(player)
    hub.read_until(player, "Every place with that number is filled in at once.")
    assert not player.objects(component="Dudu.Codebreak.CodebreakEntryTargetEffect")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    codebreak.make_mistakes(player, 1)
    hub.read_until(player, "that letter does not fit there")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    codebreak.solve(player)
    hub.read_until(player, "You are a natural code breaker.")
    minigames.read_story(player, until=lambda: player.sees("Agent Training"))
    player.wait_for_text("1/3")
    player.wait_for_text("Done!")
    player.tap("Code Break")
    player.wait_for_text("This game tutorial is complete.")
    player.check_layout()
    player.tap("OK")
    player.wait_for_no_text("This game tutorial is complete.")
    player.wait(1)
    assert player.scene == "QVRX_GAM_CHUN_MainMenu", "a finished lesson does not start again"
    player.tap("Laser Room")
    player.wait_for_scene("QVRX_GAM_CHUN_MissionLaserScene")


# Mr Quellan's message: his face, his name, his words and the arrow that reads on.
QUELLAN = "story/Canvas/Messages/Left/Character Message/Content"
QUELLAN_PARTS = ("Portrait", "Name Tag", "Holder/Bubble", "Holder/Bubble/Next")


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_mr_quellans_lessons_leave_the_code_in_sight(stage, size):
    checked = []

    def in_sight(player):
        if not player.objects(f"{QUELLAN}/Portrait"):
            return  # the story's last line has gone
        parts = [player.object(f"{QUELLAN}/{part}").rect for part in QUELLAN_PARTS]
        for tile in (text for text in player.look().texts if text.is_under("Game/Board")):
            assert not any(overlap(part, tile.rect) for part in parts), (
                f"Mr Quellan hides the code's {tile.text!r} at {size[0]}x{size[1]}: "
                f"{player.text_of(f'{QUELLAN}/Holder/Bubble/Words')!r}")
        checked.append(1)

    player = hub.reach_the_training(stage, size=size)
    player.tap("Code Break")
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player, each_line=in_sight)
    player.wait_for_text("Drag this letter into any of the spaces highlighted below")
    codebreak.place_first_letter(player)
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player),
                         each_line=in_sight)
    codebreak.make_mistakes(player, 1)
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player),
                         each_line=in_sight)
    assert len(checked) == 7, "his lessons and his word on a mistake"

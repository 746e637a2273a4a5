"""Grimbo's Catch, the catching game of the haunted hall, from its portal on the main island and
from the launcher."""

import json

import pytest

from lumtree import island, minigames, start
from arcade_runners.catcher_bot import CATCHER, GAME, ITEM, Catcher

GOLD = 1000
DIALOG = "Dialog (OPEN)"


def wait_for_game_over(player):
    """"Game Over!" and the score: the meter has run over."""
    player.wait_for_text("Game Over!", timeout=400)
    assert not player.get(GAME, "GameIsRunning")
    player.wait_for_text("your score", timeout=10)


def falling(player):
    return sorted(tuple(round(v, 3) for v in item.position) for item in player.objects(component=ITEM))


def the_menus_pictures_stand_clear_below_its_buttons(player):
    """Once the buttons have bounced in, a gap parts the last of them, its shadow and all, from
    the sign's row of pictures."""
    gap = 12

    def clear():
        quit_bottom = player.control("Quit", under="Main Menu").rect[1]
        pictures = player.object("Menu Sign/Pictures").rect
        return quit_bottom - (pictures[1] + pictures[3]) >= gap
    player.wait_until(clear, "the Quit button to stand clear above the row of pictures", 10)


MENU_BUTTONS = ("Play Button", "High Scores Button", "Options Button", "Quit Button")


def test_on_a_squarer_screen_the_menus_buttons_wait_out_of_sight_to_drop_in(stage):
    """A button at rest stands on the sign or waits wholly above the screen's top edge."""
    player = island.guest(stage, size=(1024, 768))
    minigames.launch(player, "Grimbo's Catch")
    height = player.look().size[1]
    before = {}
    for _ in range(50):
        sign = player.object("Main Menu/Menu Sign").rect
        for name in MENU_BUTTONS:
            found = player.objects(f"Main Menu/{name}")
            rect = found[0].rect if found else None
            if rect and rect == before.get(name) and rect[1] < height:
                assert rect[1] + rect[3] <= sign[1] + sign[3], f"{name} waits in sight at {rect}"
            before[name] = rect
        player.wait(0.1)
    player.check_layout()
    the_menus_pictures_stand_clear_below_its_buttons(player)


def overlap(a, b):
    """The area that two screen rects, as (x, y, width, height), share."""
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(width, 0) * max(height, 0)


@pytest.mark.parametrize("size", minigames.SIZES, ids=minigames.SIZE_IDS)
def test_the_lesson_card_hides_the_hud_panels_behind_it_whole_or_leaves_them_whole(stage, size):
    """No sliver of the score or the Spook-O-Meter's panel peeks out past the How to play card."""
    player = island.guest(stage, size=size)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    player.wait_for_text("How to play", timeout=40)
    player.wait_until_still("the lesson card to come to rest")
    card = player.object("Tutorial Panel/Tutorial Window").rect
    for panel in ("HUD/Score Panel", "HUD/Spook Panel"):
        rect = player.object(panel).rect
        shared = overlap(rect, card)
        assert shared in (0, rect[2] * rect[3]), f"{panel} at {rect} peeks out past the card {card}"


def test_grimbos_words_between_rounds_stand_clear_of_the_counters_on_every_screen(stage):
    """Grimbo's words at a round's end stand beside him in the hall, where above his head they
    went under the Spook-O-Meter's panel."""
    player = island.guest(stage)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    catcher = Catcher(player)
    player.wait_until(lambda: catcher.play(0.25) and player.sees("Not bad"),
                      "Grimbo's words at the end of the first round", 120)
    player.check_layout_at_every_size()


EMPTY_BOARD = "No best catchers yet!"


def test_an_empty_board_of_best_catchers_says_so_and_offers_nothing_to_clear(stage):
    player = island.guest(stage)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Best Catchers")
    player.wait_for_text(EMPTY_BOARD)
    assert not player.sees("Clear")
    player.check_layout()
    player.tap("Back")
    player.wait_for_text("Best Catchers")


def test_a_short_board_of_best_catchers_lists_them_from_its_top(stage):
    """Two catchers on the device stand in the board's first two rows, at its top and each one
    row high, where the one row stretched over the board's whole height."""
    player = stage.player(scene=start.MAIN_ISLAND, start=False)
    player.data.mkdir(parents=True, exist_ok=True)
    (player.data / "settings.json").write_text(json.dumps(
        {"HighScore1name": "Dot", "HighScore1score": 420, "HighScore2name": "Bo",
         "HighScore2score": 300}))
    player.start()
    island.wait_until_free(player)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Best Catchers")
    player.wait_for_text("Dot")
    player.wait_until_still("the board to come in")
    x, y, width, height = player.object("Board Rows").rect
    first, second = (player.object(f"Board Rows/Row {place}").rect for place in (1, 2))
    assert abs(first[1] + first[3] - (y + height)) < 2, "the first row stands at the board's top"
    assert first[3] <= height / 9, f"a row of {first[3]:.0f} px in a board of {height:.0f} px"
    assert second[1] + second[3] <= first[1], "the second row stands below the first"
    assert player.texts(under="Board Rows/Row 2")[1:] == ["Bo", "300"]
    player.check_layout_at_every_size()


def test_a_quick_catcher_wins_gold_and_the_board_keeps_the_name_after_a_restart(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Grimbo's Catch Portal")
    player.wait_for_text("Best Catchers")
    # The buttons drop in past the sign's title before they come to rest on the sign.
    player.wait_until_still("the menu's buttons to drop in")
    player.check_layout()
    the_menus_pictures_stand_clear_below_its_buttons(player)
    player.tap("Play")
    # Grimbo's intro: the camera flies to him and to the coffin, and back to the hall.
    player.wait_for_text("Welcome to my house", timeout=20)
    catcher = Catcher(player)
    while player.get(GAME, "GameIsRunning") and player.get(GAME, "CurrentGameScore") < GOLD:
        catcher.play(5)
    score = player.get(GAME, "CurrentGameScore")
    assert score >= GOLD
    player.check_layout()

    # Tired, the catcher stands still until the ghost gets out; a best score asks for a name.
    wait_for_game_over(player)
    player.wait_for_text("A new best score!", timeout=20)
    player.check_layout()
    player.fill("Name Field", "Pip")
    player.tap("Save Name")
    player.wait_for("Replay", timeout=10)
    # The result tells the score earned; the game behind it is back at its menu with its own count
    # cleared, so it is read here and not from the game.
    final = int(player.text_of("Stats/Score"))
    assert final >= score
    assert player.sees("GOLD")
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    # The board of the device keeps the name with its score.
    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Best Catchers")
    player.wait_for_text("Pip")
    assert player.texts(under="Board Rows/Row 1")[1:] == ["Pip", str(final)]
    assert player.sees("Clear") and not player.sees(EMPTY_BOARD)
    player.check_layout()
    # Clearing the board asks first: "Cancel", or Escape as it does, keeps it, and "Clear" empties
    # it for good.
    for decline in (lambda: player.tap("Cancel"), lambda: player.wait(1) or player.key("Escape")):
        player.tap("Clear Board")
        player.wait_for_text("Clear the board?")
        player.check_layout()
        decline()
        player.wait_for_no_text("Clear the board?")
        player.wait(1)
        assert player.sees("Pip") and player.can_tap("Close Board"), "the board stays"
    player.tap("Clear Board")
    player.wait_for_text("Clear the board?")
    player.tap("Clear", under=DIALOG)
    player.wait_for_no_text("Pip")
    player.tap("Close Board")
    player.tap("Best Catchers")
    player.wait(1)
    assert not player.sees("Pip"), "the board stays empty"
    player.tap("Close Board")
    # Opened from the main menu, the options have only the volumes and a way back.
    player.tap("Options")
    player.wait_for("Close Options Button")
    assert player.sees("Music") and not player.objects("Resume Button")
    player.tap("Close")
    player.wait_for_no_text("Music")
    player.tap("Quit")
    minigames.wait_until_back(player)


def test_a_game_pauses_restarts_afresh_and_is_lost(stage):
    player = island.guest(stage)
    minigames.launch(player, "Grimbo's Catch")
    player.tap("Play")
    # The first throw since the program started opens the tutorial's five pages.
    player.wait_for_text("How to play", timeout=40)
    player.check_layout()
    for page in range(4):
        player.tap("Next")
        player.wait(0.4)
    player.tap("Play!")
    player.wait_for_no_text("How to play")

    player.wait(2)
    player.tap("Pause Button")
    player.wait_for("Resume Button")
    player.check_layout()
    still = falling(player)
    player.wait(2)
    assert falling(player) == still
    player.tap("Resume")
    player.wait(1)
    assert falling(player) != still

    # A restart loads the hall afresh, and the new game starts at once.
    level = player.get(GAME, "CurrentPlayingLevel")
    player.tap("Pause Button")
    player.tap("Restart")
    player.wait_until(lambda: player.get(GAME, "GameIsRunning") and
                      player.get(GAME, "CurrentGameScore") == 0 and
                      player.get(GAME, "CurrentPlayingLevel") == 1, "a new game")
    assert not player.sees("Best Catchers") and not player.sees("Welcome to my house")
    assert level >= 1

    # Standing still, most treats land on the floor and the ghost gets out.
    player.wait_for_text("The ghost is out!", timeout=400)
    wait_for_game_over(player)
    # A best score asks for a name; Escape saves it without one, as the panel's Save does.
    nameless = player.get(GAME, "CurrentGameScore") > 0
    if nameless:
        player.wait_for_text("A new best score!", timeout=20)
        player.wait_until_still("the name's panel to come to rest")
        player.key("Escape")
    player.wait_for("Replay", timeout=20)
    player.check_layout()

    # Replay loads the hall afresh with a new game at once, which plays and leaves by its own quit.
    player.tap("Replay")
    player.wait_until(lambda: player.get(GAME, "GameIsRunning") and
                      player.get(GAME, "CurrentPlayingLevel") == 1 and
                      player.get(GAME, "CurrentGameScore") == 0, "a second game")
    assert not player.sees("Best Catchers") and not player.sees("How to play")
    player.wait_until(lambda: player.objects(component=ITEM), "a throw in the second game")
    player.tap("Pause Button")
    player.tap("Quit", under="Options Panel")
    minigames.wait_until_back(player)
    if nameless:
        minigames.collect_rewards(player)
        minigames.launch(player, "Grimbo's Catch")
        player.tap("Best Catchers")
        player.wait_for_text("Mystery Catcher")
        player.check_layout()


def test_a_game_goes_alike_however_long_the_island_ran_before_it(stage):
    def game(player):
        minigames.enter_portal(player, "Grimbo's Catch Portal")
        player.tap("Play")
        player.wait_for_text("Welcome to my house", timeout=20)
        player.wait_until(lambda: not player.get(GAME, "IntroIsRunning"), "the intro to end", 30)
        player.key("Left", hold=1.51)
        return player.objects(component=CATCHER)[0].position, falling(player)

    minigames.check_alike_however_long_the_island_ran(stage, game)

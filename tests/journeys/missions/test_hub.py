"""A first visit to the mission hub: the intro, a family branch, training, and the clue hunt."""

from missions import hub, laser, submarine
from lumtree import minigames
from lumtree.view import overlap


# The pictures on the hub's wall, behind its menus.
WALL = ("Room/Window", "Room/Map")


def wall_clear_of_words(player, under, size):
    """No letters of the menu under `under` lie over the wall's window or map."""
    walls = [player.object(name).rect for name in WALL]
    for text in player.look().texts:
        if under in text.path and any(overlap(text.rect, wall) for wall in walls):
            player.fail(f"{text.text!r} lies over a picture on the wall at {size}")


def test_a_first_visit_gives_a_branch_trains_and_keeps_the_clue_hunt(stage):
    player = hub.guest(stage)
    hub.enter(player)
    assert not player.sees("Agent Training"), "the intro comes before any menu"
    player.wait_for_text("Welcome to the agency")
    for key in ("Escape", "P"):
        player.key(key)
        player.wait(1)
        assert not player.sees("Paused"), f"{key} leaves the intro's lines unpaused under them"
    hub.answer_intro(player)
    player.wait_for_text("Selwic")
    # The branch's message holds the story with its lines in front: the options wait as well.
    for key in ("P", "Escape"):
        player.key(key)
        player.wait(1)
        assert not player.sees("Keep playing"), f"{key} opens the options under the branch"
    player.wait_until_still("the branch's message to come in")
    player.check_layout_at_every_size()
    player.tap("Great!")
    hub.read_until(player, "Agent Training")
    player.wait_for_text("0/3")
    player.wait_for_text("SELWIC")
    assert not player.sees("Paused")
    # The wall's window and map stand clear of the training's heading, words and games.
    player.wait_until_still("the training's menu to come in")
    player.check_layout_at_every_size(
        apart=[(wall, "Training Menu/Content/Games") for wall in WALL],
        also=lambda size: wall_clear_of_words(player, "Training Menu/Content/", size))
    # On the hub's menus Escape opens the options as P does, and closes them again, and after
    # closing they open again, once the training's words have gone.
    player.wait_until(lambda: not minigames.is_story_playing(player), "the words to end")
    for key in ("Escape", "P", "Escape"):
        player.key(key)
        player.wait_for_text("Keep playing")
        player.check_layout()
        player.key("Escape")
        player.wait_until(lambda: not player.objects("Options Menu"), "the options to close")
        player.wait_for_text("Agent Training")

    player.tap("Back")
    player.wait_for_text("Join the agency and collect every clue!")
    player.wait_for_no_text("Agent Training")
    player.wait_until_still("the hub's title to come in")
    player.check_layout_at_every_size(apart=[(wall, "Main Menu/Content/Sign") for wall in WALL])
    player.tap("Start")
    player.wait_for_text("Agent Training")
    player.tap("Skip")
    player.wait_for_text("Are you sure you want to skip training?")
    player.wait_until_still("the question to come in")
    player.check_layout_at_every_size()
    assert not player.can_tap("Options"), "the pause button stands bright over the question's veil"
    player.tap("No")
    player.wait_for_no_text("Are you sure you want to skip training?")
    player.tap("Skip")
    player.tap("Yes")
    hub.read_until(player, "Today's Mission")
    for text in ["0/39", "SELWIC", "Play", "Challenges", "0/9"]:
        player.wait_for_text(text)
    player.check_layout()

    player.tap("Back", under="Hunt Hud")
    player.wait_for_text("Join the agency and collect every clue!")
    player.wait_for_no_text("Today's Mission")
    player.tap("Start")
    player.wait_for_text("Today's Mission")
    assert not minigames.is_story_playing(player), "the training's closing words play once"

    player.tap("Clues")
    player.wait_for_text("My Clues")
    player.tap("Locked Clue", index=1)
    player.wait_for_text("You must complete this mission first to uncover the details of Clue #2")
    player.tap("OK")
    player.tap("Close", under="Progress Menu")
    player.wait_for_no_text("My Clues")
    player.wait_until(lambda: not player.objects("Progress Menu"), "the clues to have gone")
    # With the clues closed, Escape on the clue hunt's menu opens the options.
    player.key("Escape")
    player.wait_for_text("Keep playing")
    player.tap("Keep playing")
    player.wait_for_no_text("Keep playing")

    hub.quit_hub(player)
    player.restart()
    player.wait_until(lambda: minigames.is_on_island(player), "the island", 60)
    hub.enter(player)
    player.wait_for_text("Today's Mission")
    assert not minigames.is_story_playing(player)
    player.wait_for_text("SELWIC")


def test_the_launcher_card_opens_the_hub_at_its_intro(stage):
    player = hub.guest(stage)
    minigames.launch(player, "Clue Hunt")
    minigames.read_story(player)
    assert minigames.is_story_playing(player), "a first visit begins with the intro"
    assert not player.sees("Agent Training")


def test_each_games_button_stands_whole_in_the_list_while_pointed_at(stage):
    """A button under the pointer grows a little: the row of the three games leaves it room in
    the list on the squarest screen too, where an end one's edge was cut by the list's side. The
    check judges the hub's texts as they stand, with no empty layer over the hub taken for a
    veil that puts them out of play."""
    player = hub.reach_the_clue_hunt(stage)
    player.wait(2)
    # Nothing lies over the menus as a veil would, so that the check judges every text of them.
    assert not [text.text for text in player.look().texts if text.veiled]
    for game in ("Code Break Game", "Laser Room Game", "Mine Dive Game"):
        player.ask("resize", "1024x768")
        player.wait(0.5)
        player.move(game)
        player.wait(0.5)
        player.check_layout_at_every_size(settle=0.5)


# Each game from the clue hunt: its button, a text of its objectives, and a wait until play.
GAMES = [("Code Break", "80% OR MORE", lambda player: player.wait_for_text("Tries left")),
         ("Laser Room", "ALL ROOMS", laser.wait_for_control),
         ("Mine Dive", "OR FEWER", submarine.wait_to_program)]


def test_each_games_play_is_judged_by_the_check_at_every_size(stage):
    """In play, no empty layer of a game's bar over the whole screen counts as a veil that puts
    the board and the bar out of the layout check's reach: every text is judged, at each size."""
    player = hub.reach_the_clue_hunt(stage)
    for game, objective, playing in GAMES:
        player.tap("Level 1", under=game)
        player.wait_for_text(objective)
        player.tap("Got it!")
        playing(player)
        player.wait(1)
        assert not [text.text for text in player.look().texts if text.veiled], game
        player.check_layout_at_every_size()
        player.key("Escape")
        player.tap("Quit")
        player.wait_for_text("Are you sure you want to quit?")
        player.tap("QUIT")
        player.wait_for_text("Today's Mission", timeout=40)
        player.wait(1)

"""Steps through the mission hub."""

from lumtree import island, minigames

PORTAL = "Clue Hunt Portal"
SELWIC_ANSWERS = ["A map and a compass.", "Look for a hidden code.", "Seeing new places."]


def guest(stage, **options):
    return island.guest(stage, **options)


def enter(player):
    minigames.enter_portal(player, PORTAL)


def answer_intro(player, answers=SELWIC_ANSWERS):
    """Reads the intro and answers its three questions; ends on the branch's message."""
    for answer in answers:
        minigames.read_story(player)
        player.tap(answer)
    minigames.read_story(player, until=lambda: player.sees("Your family branch"))


def read_until(player, text):
    minigames.read_story(player, until=lambda: player.sees(text))


def quit_hub(player):
    """Leaves the hub from its menu by the options button and its Quit."""
    player.tap("Options", under="Clue Hud")
    player.tap("Quit")
    minigames.wait_until_back(player)


def reach_the_training(stage, **options):
    """A first visit that answers the intro and comes to the training's three games."""
    player = guest(stage, **options)
    enter(player)
    answer_intro(player)
    player.tap("Great!")
    read_until(player, "Agent Training")
    return player


def reach_the_clue_hunt(stage, **options):
    """A first visit that answers the intro and skips the training."""
    player = reach_the_training(stage, **options)
    player.tap("Skip")
    player.tap("Yes")
    read_until(player, "Today's Mission")
    return player

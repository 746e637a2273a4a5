"""Steps through the traps and stones game: its menus, its stories and its pits, by taps."""

from lumtree import minigames

GAME = "TrapsAndStones.VavavARevozsGameManager"
STONE = "TrapsAndStones.MapLetterStone"
PLAYER = "TrapsAndStones.LocalPlayer"
SAVE = "vavavarevozsplayer"


def session(player):
    return player.get(GAME, "sessionData")


def read_story(player):
    """Reads a story to its end, waiting through the scenes that it plays out."""
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player), presses=300)


def read_stories(player, seconds=4):
    """Reads every story that starts within a few seconds."""
    for _ in range(int(seconds * 4)):
        if minigames.is_story_playing(player):
            read_story(player)
        player.wait(0.25)


def close_clue(player):
    if player.can_tap("Got it!"):
        player.wait(1.1)
        player.tap("Got it!")
        player.wait_for_no_text("Got it!")


def stones(player, area=None):
    """The paths of the map's stones, of one word's area or of all."""
    found = [thing.path for thing in player.objects(component=STONE)]
    return [path for path in found if area is None or path.split("/")[-1].startswith(f"W{area}")]


def offered(player, area, letter, right=True):
    """An offered stone of the word's area that carries the letter, or that does not."""
    for path in stones(player, area):
        if (player.get(STONE, "isInteractionEnabled", of=path) and player.get(STONE, "isAvailable", of=path)
                and not player.get(STONE, "isUsed", of=path)):
            if (player.text_of(f"{path}/Label") == letter.upper()) == right:
                return path
    return None


def ready(player):
    return (player.objects(component=PLAYER) and player.get(PLAYER, "isInteractionEnabled")
            and not minigames.is_story_playing(player))


def is_over(data):
    return data["isCompleted"] or len(data["completedWords"]) == data["wordsCount"]


def wait_to_pick(player):
    """Until a stone can be picked, or the level is over."""
    def can_pick():
        read_stories(player, 0.25)
        close_clue(player)
        return is_over(session(player)) or ready(player) and any(
            player.get(STONE, "isInteractionEnabled", of=path) for path in stones(player))
    player.wait_until(can_pick, "a stone to pick", 60)


def pick(player, stone):
    player.tap_world(stone)
    player.wait_until(lambda: not ready(player) or not player.get(STONE, "isInteractionEnabled", of=stone),
                      "the pick to be taken")


def spell_level(player):
    """Spells every word of the level on screen, reading the stories that come on the way."""
    while True:
        wait_to_pick(player)
        data = session(player)
        if is_over(data):
            return
        word, placed = data["currentWord"], len(data["completedLetters"])
        stone = offered(player, len(data["completedWords"]), word[placed])
        assert stone, f"no stone offers '{word[placed]}' of '{word}'"
        pick(player, stone)


def miss(player):
    """Picks a wrong stone, and waits for the fall."""
    wait_to_pick(player)
    data = session(player)
    word, placed = data["currentWord"], len(data["completedLetters"])
    stone = offered(player, len(data["completedWords"]), word[placed], right=False)
    assert stone, "there is no wrong stone to pick"
    used = data["attemptsUsed"]
    pick(player, stone)
    player.wait_until(lambda: session(player)["attemptsUsed"] > used, "the hero to fall", 30)


def start_from_title(player):
    """From the title through the difficulty menu and, when it opens, the level menu."""
    player.tap("Play")
    player.tap("Next", under="Difficulty Menu")


def finish_tutorial(player):
    """The tutorial's instructions, its story and its two words."""
    player.tap("Screens/Instructions/Panel/Close")
    read_story(player)
    spell_level(player)


def wait_for_results(player):
    """Reads the stories at a level's end until the post-game screen offers its buttons."""
    def shown():
        read_stories(player, 0.25)
        return player.can_tap("Next", under="Post Game (OPEN)")
    player.wait_until(shown, "the results", 90)


def go_on(player):
    """From the post-game screen's Next through whichever menus open, into the next level."""
    player.tap("Next", under="Post Game (OPEN)")
    through_menus(player)


def replay(player):
    """From the post-game screen's Replay through the menus that it opens, at the level that they
    offer."""
    player.tap("Replay", under="Post Game (OPEN)")
    through_menus(player)


def through_menus(player):
    """Through whichever of the difficulty and level menus open, each as it offers, into play."""
    def started():
        for menu, label in (("Difficulty Menu", "Next"), ("Level Menu", "Play")):
            if player.can_tap(label, under=menu):
                player.tap(label, under=menu)
                player.wait_until(lambda: not player.objects(menu), f"the {menu} to close")
                return False
        data = session(player)
        return data["isStarted"] and not is_over(data)
    player.wait_until(started, "the next level", 60)


def wait_for_level(player, difficulty, num):
    """Until that level is being played."""
    def playing():
        level = player.get(GAME, "levelData")
        data = session(player)
        return ((level["difficulty"], level["num"]) == (difficulty, num) and data["isStarted"]
                and not data["isTutorial"] and not is_over(data))
    player.wait_until(playing, f"level {num} at difficulty {difficulty}", 60)


def quit_from_results(player):
    """Leaves by the post-game screen's Quit, past the book advert, back to the island."""
    player.tap("Quit", under="Post Game (OPEN)")
    player.tap("Done", under="Book Advert (OPEN)")
    minigames.wait_until_back(player)

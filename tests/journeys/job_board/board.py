"""Steps through the job board by pointer: its menus, its stories, and dragging sitters and kid
kits onto the families' job cards as a child does, following what the game shows."""

import re

from lumtree import minigames, start
from lumtree.view import overlap

GAME = "Tullova.BabysitterHeroesGameManager"
CARD = "Tullova.JobItem"
ITEM = "Tullova.ResourceItem"
PLACE = "Tullova.ResourceSlot"
# The numbers of the game's enumerations.
WAITING = 0
RUNNING = 1
CHARACTER = 0
TAVINA = 3
AVAILABLE = 3


def session(player):
    return player.get(GAME, "sessionData")


def level(player):
    return player.get(GAME, "levelData")


def first_visit_through_tutorial(stage, **options):
    """A new player comes through the portal, the title and the level menu, and does the tutorial."""
    player = start.guest_on_island(stage, **options)
    minigames.enter_portal(player, "Babysitter Heroes Portal")
    start_from_title(player)
    pick_first_level(player)
    through_tutorial(player)
    return player


def start_from_title(player):
    player.wait_for_text("Find the right sitter for every family!")
    player.tap("Play", under="Title Screen")


def pick_first_level(player):
    player.wait_for_text("Pick a level")
    player.tap("Play", under="Level Menu")


def story_talks(player):
    return minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning") \
        and player.get(minigames.STORY, "lockCount") == 0


def _wanted(player, place):
    kind = player.get(PLACE, "resourceType", of=place.path)
    field = "characterType" if kind == CHARACTER else "kidKitType"
    component = "Tullova.ResourceCharacterSlot" if kind == CHARACTER else "Tullova.ResourceKidKitSlot"
    return kind, field, player.get(component, field, of=place.path)


def _free_item(player, kind, field, wanted):
    component = "Tullova.ResourceCharacterItem" if kind == CHARACTER else "Tullova.ResourceKidKitItem"
    for item in player.objects(component=component):
        if "Side Panel" not in item.path:
            continue
        if player.get(ITEM, "statusOption", of=item.path) == AVAILABLE \
                and player.get(component, field, of=item.path) == wanted:
            return item
    return None


def staff(player, card):
    """Drags onto each empty place of the card a free sitter or kit of the type it asks for."""
    for place in player.objects(component=PLACE):
        if not place.path.startswith(card.path + "/") or not player.objects(place.path) \
                or player.get(PLACE, "isAllocated", of=place.path):
            continue
        kind, field, wanted = _wanted(player, place)
        item = _free_item(player, kind, field, wanted)
        if item:
            player.drag(item.point, place.point, seconds=0.6, rest=0.4)
            player.wait(0.5)


def press_through_new_family(player):
    """A new family's card waits for a press once it has shown itself, its "New family!" banner
    read whole beside it."""
    player.wait_for_text("To Continue")
    player.wait_until(lambda: player.get("Tullova.JobItemPromptNewFamilyState", "isInteractionEnabled"),
                      "the card to show itself")
    banner = [text for text in player.look().texts if text.text == "New family!"]
    assert banner and not banner[0].covered and not banner[0].partlyCovered, \
        f"the card hides its banner: {banner}"
    player.tap(re.compile("To Continue"))
    player.wait_until(lambda: not player.objects(component="Tullova.JobItemPromptNewFamilyState"),
                      "the card to settle")


def check_cards_in_sight(player):
    """While the sitters talk, their bubbles and names cover no word of the job cards: a word that
    something hides within a bubble's padding of the sitters' words is hidden by them."""
    width, height = (int(n) for n in player.options["size"].split("x"))
    pad = 60 * min(width / 1280, height / 720)
    texts = player.look().texts
    spoken = [[x - pad, y - pad, w + 2 * pad, h + 2 * pad] for x, y, w, h in
              (text.rect for text in texts if "/Messages/" in text.path)]
    hidden = [text.text for text in texts if "/Jobs List/" in text.path
              and ("/Messages/" in str(text.partlyCovered)
                   or (text.covered and any(overlap(text.rect, area) for area in spoken)))]
    assert not hidden, f"the story covers the cards' words {hidden}"


def check_places_told(player):
    """Where the sitters tell how many of them the Quantrells' job needs, they speak of what its
    card shows, a place for each, and count them rightly: the card shows one child, not two."""
    said = [text.text for text in player.look().texts
            if "/Messages/" in text.path and "Quantrells" in text.text and text.text.endswith("job.")]
    if not said:
        return
    cards = [card for card in player.objects(component=CARD) if "Quantrells" in card.path]
    assert cards, "the line tells of a card that is not on the board"
    places = [place for place in player.objects(component=PLACE)
              if place.path.startswith(cards[0].path + "/")]
    counted = {1: "one empty circle", 2: "two empty circles", 3: "three empty circles"}
    assert counted[len(places)] in said[0], f"{said[0]!r} for a card with {len(places)} places"


def check_tavina_shown(player):
    """Tavina's "Here I am!" comes as her place shows in the sitters' list, not after it."""
    if not any("/Messages/" in text.path and text.text.endswith("Here I am!")
               for text in player.look().texts):
        return
    shown = [place for place in player.objects(component="Tullova.ResourceCharacterSlot")
             if "Side Panel" in place.path and player.get(PLACE, "isVisible", of=place.path)
             and player.get("Tullova.ResourceCharacterSlot", "characterType", of=place.path) == TAVINA]
    assert shown, "Tavina says here she is with no place of hers in the list"


# The sitters who teach the lesson, by the name under their story face and the name of their
# picture in the sitters' list.
TEACHERS = {"Jovette Arndell": "jovette", "Tavina Merlowe": "tavina"}


def check_speaker_pictured(player):
    """A sitter who speaks while her place is in the sitters' list wears there the face she speaks
    with, so that "drag me" and "here I am" lead the child to her: where her place stands in the
    list, the story's face and the list's picture are one picture."""
    speaker = next((name for name in TEACHERS if player.sees(name, under="story")), None)
    faces = player.objects(component="Decisions.Story.DialogueCharacterExpression")
    places = [place for place in player.objects(f"Side Panel/{TEACHERS.get(speaker)}/Picture")]
    if not speaker or not faces or not places:
        return
    face = player.get("Image", "sprite", of=faces[-1].path)
    picture = player.get("Image", "sprite", of=places[0].path)
    assert face == picture, f"{speaker} speaks as {face} beside her place pictured as {picture}"


def play_a_moment(player, may_act=lambda: True):
    """Reads on while the story talks, the cards left in sight; else staffs the waiting cards and
    taps the running ones."""
    if story_talks(player):
        check_cards_in_sight(player)
        check_places_told(player)
        check_tavina_shown(player)
        check_speaker_pictured(player)
        player.key("Space")
        player.wait(0.3)
        return
    if not may_act():
        player.wait(0.3)
        return
    for card in player.objects(component=CARD):
        if player.get(CARD, "isPrompted", of=card.path):
            press_through_new_family(player)
            return
    for card in player.objects(component=CARD):
        if not player.objects(card.path):
            continue
        status = player.get(CARD, "status", of=card.path)
        if status == WAITING:
            staff(player, card)
        elif status == RUNNING:
            player.tap(card.point)
    player.wait(0.3)


def follows_help(player):
    """A child in the tutorial does what the help message says, once it says it."""
    return bool(player.objects("Hud/Messages/Help Message"))


def through_tutorial(player, moments=400):
    player.wait_until(lambda: level(player)["isTutorial"], "the tutorial")
    for _ in range(moments):
        if not level(player)["isTutorial"]:
            return
        play_a_moment(player, lambda: follows_help(player))
    player.fail("the tutorial did not end")


def play_day(player, moments=400, may_act=lambda: True):
    """Plays the day that has begun until its result shows; a player who may not act only reads."""
    player.wait_until(lambda: session(player)["isStarted"], "the day to start")
    for _ in range(moments):
        if player.objects("Screens/Result"):
            return
        play_a_moment(player, may_act)
    player.fail("the day did not end")

"""The dragon race: from the portal on the dragons' island through Vessa's tutorial race to the
first real race, won in first place by the recorded flight."""

import json

import pytest
from PIL import Image

from lumtree import island, minigames
from lumtree.view import overlap

from dragon import race

MEMBER = "bluefox1"
# The bits of the camouflage, fruit and dart games in the brand's medal and gold masks.
QUEENS_OTHER_GAMES = 0x1011
MARKER = "DragonRacing.DragonRacingPlayerScreenLocationItem"


@pytest.mark.parametrize("touch", [False, True], ids=["keys", "touch"])
def test_a_first_visit_flies_the_tutorial_and_wins_the_first_race(stage, touch):
    player = island.guest(stage, scene="SKRL_island", **({"platform": "android"} if touch else {}))
    minigames.enter_portal(player, "Dragon Race Portal")
    player.wait_for_text("Fly the fastest dragon in the sky!")
    player.check_layout()
    player.tap("Play")
    player.wait_for_text("Choose your dragon")
    player.check_layout()
    player.tap("Fly!")
    flights = race.flights()

    minigames.read_story(player)
    # The practice lap's hint, its bulb clear of its words.
    player.wait_until(lambda: player.objects("Help/Content/Text"), "the practice lap's hint")
    player.wait_until_still("the hint to come to rest")
    player.check_layout_at_every_size(apart=[("Help/Content/Bulb", "Help/Content/Text")])
    race.Flight(player, flights[0], touch).fly_until(lambda: player.sees("How to play"))

    def ready():
        # The track's name, risen in, stands clear of the touch buttons' captions at every size.
        player.wait_for_text("Mossback Rainforest")
        player.wait(1)
        player.check_layout_at_every_size()
    race.start_race(player, touch=touch, ready=ready,
                    locked=lambda: flames_stay_in_their_bar(player, f"perfect-{touch}.png"))
    shown = set()
    skimmed = []

    def finished():
        flags_stand_clear(player, shown)
        if not skimmed:
            earth_reaches_the_foot(player, skimmed, flights[1])
        return race.finished(player)
    race.Flight(player, flights[1], touch).fly_until(finished)
    assert skimmed, "the dragon never flew as low as its flight goes"
    player.wait_until(lambda: flags_stand_clear(player, shown) == {"Final Lap", "Race Complete"},
                      "the final lap's and the finish's messages")
    assert race.session(player)["position"] == 1
    player.wait_until(lambda: race.story_talks(player) or player.sees("NEXT LEVEL"), "the gold story")
    race.read_talking(player)
    player.wait_for("NEXT LEVEL")  # the result panel has risen into place
    player.check_layout()
    # The finished race's buttons went with it.
    kept = [button for button in [*race.BUTTONS.values(), *race.HELP_AND_PAUSE]
            if player.objects(button)]
    assert not kept, f"{kept} stay beside the result"


def earth_reaches_the_foot(player, skimmed, flight):
    """Once the dragon flies as low as its flight goes, where the view is at its lowest, the earth
    under the meadow runs on below the foot of a 4:3 screen, the tallest, with no sky under it."""
    dragon = race.dragon(player)
    if not dragon or dragon.position[1] > min(y for _, y in flight["points"]) + 0.5:
        return
    skimmed.append(True)
    player.ask("resize", "1024x768")
    player.wait(0.05)
    x, _, z = race.dragon(player).position
    for dx in (-12, 0, 12):
        foot = player.project((x + dx, race.earth_foot(), z)).point
        assert foot[1] < 0, f"sky under the earth {foot[1]:.0f} pixels above the screen's foot"
    player.ask("resize", "1280x720")
    player.wait(0.05)


def flames_stay_in_their_bar(player, file):
    """The flames that run along the bar of a perfect start stay inside it, and none runs on past
    the card onto the sky beside it."""
    player.wait_for_text("Perfect start!")
    player.wait(0.4)
    card = player.object("Get Ready/Container").rect
    bar = player.object("Get Ready/Container/Bar").rect
    picture = Image.open(player.shot(player.data / file)).convert("RGB")
    width, height = picture.size
    # Screen rects stand from their lower left corner, and the picture's rows from its top.
    rows = range(height - int(bar[1] + bar[3]), height - int(bar[1]), 4)
    # The flames' orange, not the red of the course's flags, which may stand beside the card.
    flames = sum(1 for y in rows for x in range(int(card[0] + card[2]) + 4, width, 4)
                 if (lambda r, g, b: r > 200 and 80 <= g < 170 and b < 60)(*picture.getpixel((x, y))))
    assert flames == 0, f"{flames} spots of flame beside the start's card"


def luminance(color):
    def channel(value):
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(color["r"]) + 0.7152 * channel(color["g"]) + 0.0722 * channel(color["b"])


def own_row_reads(player):
    """The child's own name in the result stands out from the gold of its row, dark on light as
    the other names are on theirs."""
    highlight = player.object(component="DragonRacing.DragonRacingCurrentPlayerHighlight")
    path = highlight.path.rsplit("/", 1)[0] + "/Name"
    names = player.objects(path, "Text")
    index = min(range(len(names)), key=lambda at: abs(names[at].y - highlight.y))
    name = luminance(player.get("Text", "color", of=path, index=index))
    back = luminance(player.get("Image", "color", of=highlight.path))
    ratio = (max(name, back) + 0.05) / (min(name, back) + 0.05)
    assert ratio >= 4.5, f"the child's name reads {ratio:.1f} to 1 against its row"


# Half a ring's width and height, and half the tutorial arrow's side at the top of its pulse, in
# metres.
RING = (1.5, 2.5)
ARROW = (1.2 * 1.12, 1.2 * 1.12)


def screen_box(player, thing, half):
    """Where `thing`, `half` wide and high each way from its centre, stands on the screen."""
    x, y, z = thing.position
    left, bottom = player.project((x - half[0], y - half[1], z)).point
    right, top = player.project((x + half[0], y + half[1], z)).point
    return [left, bottom, right - left, top - bottom]


def rings_stand_clear_of_vessa(player, size):
    """Each ring on the screen, and the arrow that points at one, shows whole there and clear of
    Vessa's words, portrait and name; the arrow stands just over a ring it points down at."""
    width, height = (int(side) for side in size.split("x"))
    story = [player.object(f"Character Message/Content/{part}").rect
             for part in ("Holder/Bubble", "Portrait", "Name Tag")]

    def in_sight(things, half):
        boxes = [(thing.name, screen_box(player, thing, half)) for thing in things]
        boxes = [(name, box) for name, box in boxes if box[0] < width and box[0] + box[2] > 0]
        for name, (left, bottom, wide, high) in boxes:
            assert 0 <= left and left + wide <= width and 0 <= bottom and bottom + high <= height, \
                f"{name} is cut by the screen's edge at {size}"
            assert not any(overlap([left, bottom, wide, high], part) for part in story), \
                f"Vessa's words cover {name} at {size}"
        return boxes
    rings = in_sight(player.objects(component="DragonRacing.SpeedBoostArea"), RING)
    assert rings, f"no ring in sight as Vessa speaks of them at {size}"
    arrows = in_sight(player.objects(component="DragonRacing.SceneTutorialArrow"), ARROW)
    assert arrows, f"no arrow in sight as Vessa speaks of the rings at {size}"
    for name, (left, bottom, wide, _) in arrows:
        middle = left + wide / 2
        below = [ring for _, ring in rings if ring[0] <= middle <= ring[0] + ring[2]
                 and 0 <= bottom - (ring[1] + ring[3]) <= wide]
        assert below, f"{name} points at no ring at {size}"


def test_vessa_speaks_of_the_golden_rings_with_them_in_sight(stage):
    player = island.guest(stage, scene="SKRL_island")
    minigames.launch(player, "Dragon Race")
    player.tap("Play")
    player.tap("Fly!")
    minigames.read_story(player)
    flight = race.Flight(player, race.flights()[0])
    flight.fly_until(lambda: race.story_talks(player))
    player.wait_for_text("Rocks ahead!")
    race.read_talking(player)
    flight.fly_until(lambda: race.story_talks(player))
    player.wait_for_text("See the golden rings?")
    player.check_layout_at_every_size(
        settle=0.3, also=lambda size: rings_stand_clear_of_vessa(player, size))


def test_a_race_flown_into_the_rocks_is_lost_and_its_place_is_kept_after_a_restart(stage):
    player = island.guest(stage, scene="SKRL_island")
    race.learn(player)
    race.start_race(player, perfect=False, escape=True)
    # The rivals ahead are marked at the screen's right side, over none of the HUD's top.
    place = race.dive_to_the_end(player, watch=lambda: marker_stands_clear(player))
    assert place > 3
    player.wait_for_text("Play again", timeout=30)
    assert not player.sees("NEXT LEVEL")
    # No medal is said kindly, as the hub's result says it.
    assert player.text_of("Race Result/Panel/Body/Medal/Label") == "Not this time"
    player.wait(1)
    # The race's panels slide away from under the result, and the result closes up around its
    # four racers, with no empty band between the table and the times.
    for panel in ("Left", "Right", "Middle"):
        x, y, width, height = player.object(f"Hud/Panels/{panel}").rect
        assert x + width <= 0 or x >= player.look().size[0] or y >= player.look().size[1], \
            f"the {panel} panel stands under the result"
    x, table_y, width, height = player.object("Race Result/Table").rect
    x, y, width, times_height = player.object("Race Result/Times").rect
    assert 0 <= table_y - (y + times_height) < 20, "an empty band under the racers"
    own_row_reads(player)
    player.check_layout()
    player.tap("Play again")

    # The same level again, its name and best times shown before it, their pictures clear of
    # their words, and the best times whole above the start's card; the pause menu restarts it,
    # and quits.
    player.tap("How to play")
    player.wait_until(lambda: player.objects("Intro/Content/Best Lap/Word")
                      and player.objects("Track Name/Container/Name"), "the best times")
    player.wait(1)  # the start's card has come in
    player.check_layout_at_every_size(apart=[
        ("Intro/Content/Best Lap/Stopwatch", "Intro/Content/Best Lap/Word"),
        ("Intro/Content/Best Race/Trophy", "Intro/Content/Best Race/Word"),
        ("Track Name/Container/Map", "Track Name/Container/Name"),
        ("Intro/Content", "Get Ready/Container")])
    race.lock_start_boost(player)
    player.wait_until(lambda: race.session(player)["isStarted"], "the start", 20)
    player.key("P")
    player.wait_for_text("Paused")
    player.tap("Restart")
    player.wait_for_text("Are you sure you want to restart this level?")
    player.tap("Yes")
    race.start_race(player)
    place_stands_inside_its_panel(player)
    lap_reads_as_one(player)
    # The lap's flag and the clock's stopwatch stand clear of the words beside them.
    player.check_layout_at_every_size(apart=[("Laps/Flag", "Laps/Lap"),
                                             ("Clock/Stopwatch", "Clock/Digits")])
    player.tap("Hud/Panels/Help")
    player.wait_for_text("Climb and dive")
    # The help stands whole at every size, and "You!" stays whole at the screen's side over a
    # dragon that the narrower screen leaves past it, as the camera holds still under the help.
    player.check_layout_at_every_size()
    player.tap("Screens/Instructions/Panel/Close")
    player.wait_for_no_text("Climb and dive")
    player.wait(0.5)
    player.key("Escape")
    player.tap("Quit", under="Options Menu")
    player.wait_for_text("Are you sure you want to quit?")
    player.tap("QUIT")
    minigames.wait_until_back(player)

    player.restart()
    island.wait_until_free(player)
    minigames.enter_portal(player, "Dragon Race Portal")
    player.tap("Play")
    player.wait_for_text("Pick a level")
    player.wait_for_text(f"{place}TH")
    player.check_layout()
    minigames.check_one_row_of_levels(player, "Level 1")


def test_every_level_is_won_in_first_place_by_its_recorded_flight(stage):
    # A seed on which the rivals of the canyon race and the grand race outfly a dragon left alone.
    player = island.guest(stage, scene="SKRL_island", seed=2)
    race.learn(player)
    flights = race.flights()
    for level in (1, 2, 3, 4):
        if level in (3, 4):
            # The canyon race and the grand race are lost by a dragon that is never steered.
            race.start_race(player)
            player.wait_until(lambda: race.finished(player), "the finish", 240)
            assert race.session(player)["position"] > 3, f"level {level} without steering"
            player.wait_for_text("Play again", timeout=30)
            player.tap("Play again")
        race.start_race(player)
        # The help and pause buttons, gone with the last race's result, are back for this one.
        assert all(player.objects(button) for button in race.HELP_AND_PAUSE), f"level {level}"
        race.Flight(player, flights[level]).fly_until(lambda: race.finished(player))
        assert race.session(player)["position"] == 1, f"level {level}"
        player.wait_until(lambda: race.story_talks(player) or player.sees("Play again")
                          or player.sees("NEXT LEVEL"), "the result")
        race.read_talking(player)
        player.wait_for_text("NEXT LEVEL")
        if level < 4:
            player.tap("NEXT LEVEL")
    assert player.get(race.GAME, "currentLevel") == 4, "the last level stays selected"
    player.wait(1)  # the result panel rises into place
    player.check_layout()


def saved_medals(server, token):
    """The member's saved trophy record, as the server keeps it."""
    _, text = server.request("GET", f"api/v1/storage/attribute/allForUser/{MEMBER}", token=token)
    return next((record["value"] for record in json.loads(text) if record["name"] == "medals"), "")


def test_gold_in_the_last_of_the_queens_games_wins_both_of_her_trophies(stage):
    # A member who has won gold in the queen's three other games, and a medal in each.
    server = stage.start_server()
    token = server.register(MEMBER)
    for key in ("mossback_challenge", "mossback_challenge_gold"):
        server.keep(token, MEMBER, key, str(QUEENS_OTHER_GAMES))
    player = island.member(stage, MEMBER, scene="SKRL_island", register=False)
    race.learn(player)
    race.start_race(player)
    race.Flight(player, race.flights()[1]).fly_until(lambda: race.finished(player))
    assert race.session(player)["position"] == 1
    player.wait_until(lambda: race.story_talks(player) or player.sees("NEXT LEVEL"), "the result")
    race.read_talking(player)
    player.wait_for("NEXT LEVEL")
    player.tap("Quit", under="Race Result")
    player.tap("QUIT")
    minigames.wait_until_back(player)
    minigames.collect_rewards(player)

    # Both trophies are in the member's saved medals, and their cards greet the member.
    player.wait_until(lambda: all(trophy in saved_medals(server, token)
                                  for trophy in ("SKRL_QUEEN_CHALLENGE", "SKRL_QUEEN_CHALLENGE_GOLD")),
                      "both queen trophies to be saved", 60)
    player.tap("Profile Area/Portrait/Profile")
    player.wait_for_text("My Profile")
    player.tap("Trophies")
    cards = set()
    while player.sees("New Trophy!"):
        cards.update(player.texts())
        player.tap("Hooray!")
    assert {"Queen's Challenge", "Queen's Champion"} <= cards, cards


def flags_stand_clear(player, shown):
    """The final lap's and the finish's chequered flags stand clear of their words whenever
    either message shows, and the words end as far inside their banner's round end as the flag
    begins inside the other; `shown` gathers the messages seen."""
    for message, box, banner in (("Final Lap", "Final Lap/Container", "Final Lap/Container"),
                                 ("Race Complete", "Race Complete", "Race Complete/Banner")):
        if player.objects(f"{box}/Flag"):
            flag, words = (player.object(f"{box}/{part}").rect for part in ("Flag", "Words"))
            assert not overlap(flag, words), f"the flag of {message!r} lies over its words"
            left, _, width, _ = player.object(banner).rect
            letters = next((text.rect for text in player.look().texts
                            if text.path.endswith(f"{box}/Words")), None)
            if letters:
                assert left + width - (letters[0] + letters[2]) >= flag[0] - left - 1, \
                    f"the words of {message!r} crowd the end of their banner"
            shown.add(message)
    return shown


# What the race's screen keeps in sight at the top, clear of the marker of a rival off the screen.
TOP_OF_THE_HUD = ("Hud/Panels/Left/Laps", "Hud/Panels/Left/Clock", "Hud/Panels/Middle/Places",
                  "Hud/Panels/Right/Place", "Hud/Panels/Options", "Hud/Panels/Help")


def marker_stands_clear(player):
    """The marker of a rival off the screen lies over none of the panels or buttons at the top."""
    for marker in player.objects(component=MARKER):
        for name in TOP_OF_THE_HUD:
            for thing in player.objects(name):
                assert not overlap(marker.rect, thing.rect), f"the rival's marker lies over {name}"


def place_stands_inside_its_panel(player):
    """The place's number and its letters stand inside the panel's border at every size."""
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.2)
        scale = int(size.split("x")[1]) / 768
        px, py, pw, ph = player.object("Hud/Panels/Right/Place").rect
        for part in ("Number", "Suffix"):
            text = next(t for t in player.look().texts if t.path.endswith(f"Right/Place/{part}"))
            tx, ty, tw, th = text.rect
            assert tx - px >= 12 * scale and (px + pw) - (tx + tw) >= 12 * scale, \
                f"the place's {part} {text.text!r} meets the panel's border at {size}"


def lap_reads_as_one(player):
    """The lap's count and total stand a like way either side of their slash, as "1 / 2"."""
    parts = sorted((t for t in player.look().texts if "/Laps/" in t.path and t.text != "Lap"),
                   key=lambda t: t.rect[0])
    assert [t.text for t in parts][1] == "/", [t.text for t in parts]
    count, slash, total = (t.rect for t in parts)
    before = slash[0] - (count[0] + count[2])
    after = total[0] - (slash[0] + slash[2])
    assert before >= 2 and after >= 2 and abs(before - after) <= 3, (before, after)

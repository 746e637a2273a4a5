"""lumtree-drive and the verbs of the harness, on the playground scene."""

import pytest
from PIL import Image

from lumtree import DriverError, JourneyFailure, driver


@pytest.fixture
def player(stage, playground):
    return stage.player(**playground)


@pytest.mark.parametrize("platform, size", [("desktop", (1280, 720)), ("android", (1024, 768))])
def test_every_widget_is_played_through_real_hit_testing(stage, playground, platform, size):
    player = stage.player(**playground, platform=platform, size=size)
    player.check_layout()
    player.tap("Say hello")
    player.wait_for_text("Hello there")

    player.fill("Your name", "wrong")
    player.fill("Name Field", 'Zoë "Z" 🍎', submit=True)
    assert player.text_of("Status") == 'Zoë "Z" 🍎'

    player.tap("Music")
    assert player.get("Toggle", "isOn", of="Music") is True
    player.choose("Fruit", "Mango")
    assert player.control("Fruit").value == "Mango"
    player.drag("Volume", (size[0], 0))
    assert player.control("Volume").value == 1

    assert not player.sees("Last")
    player.tap("Last")
    player.wait_for_text("Reached the end")
    player.tap_world("Rock")
    player.wait_for_text("Rock tapped")


def test_look_tells_what_is_hidden_disabled_or_cut(player):
    assert not player.can_tap("Locked")
    assert (player.look().find_text("Fading in").alpha, player.look().find_text("Welcome").alpha) \
        == (0.5, 1)
    assert not player.look().find_text("Welcome").veiled
    player.tap("Open")
    assert player.control("Say hello").behind == "Screen/Popup"
    assert not player.sees("Welcome")
    look = player.look()
    # The popup spreads over the whole screen: what lies under it is out of play, what is on it not.
    assert [text.veiled for text in look.texts if text.text == "Welcome"] == ["Screen/Popup"]
    # So is a sign in the world of which only a part stands on the screen.
    assert [text.veiled for text in look.texts if text.text == "To the beach"] == ["Screen/Popup"]
    assert not look.find_text("Under a sticker").veiled
    faults = {text.name: (text.cut, text.offScreen, bool(text.partlyCovered))
              for text in look.faults()}
    assert faults == {"Cramped": (True, False, False), "Astray": (False, True, False),
                      "Squeezed": (True, False, False), "Overlong": (True, False, False),
                      "Stuck": (False, False, True), "Wide Words": (True, False, False)}
    assert [picture.name for picture in look.cut_pictures] == ["Wide Tile"]
    assert look.find_text("Under a sticker").partlyCovered.endswith("Stuck/Sticker")
    assert not player.sees("Behind the lid"), "a lid over all of a line that shows hides it"
    assert player.sees("News today"), "a line that runs through its window is readable"

    with pytest.raises(JourneyFailure, match=r"(?s)Say hello.*behind Screen/Popup"):
        player.tap("Say hello", timeout=0.5)
    player.tap("Close")
    assert player.can_tap("Say hello")


def test_a_shot_shows_the_screen(player, tmp_path):
    picture = Image.open(player.shot(tmp_path / "shot.png")).convert("RGB")
    assert picture.size == (1280, 720)
    assert picture.getpixel((640, 440)) == (0xFF, 0xF8, 0xE7)


def test_a_faulty_command_is_refused_and_the_game_goes_on(player):
    for command, complaint in [(["dance"], "no command"), (["tap", 1], "y is missing"),
                               (["tap", 1, 2, 11], "not a finger"), (["wait", "soon"], "number"),
                               (["key", "Any"], "no key"), (["get", "Nothing", "x"], "no component"),
                               (["get", "Toggle", "x"], "declares no field"),
                               (["shot", "/proc/none/a.png"], "none")]:
        with pytest.raises(DriverError, match=complaint):
            player.ask(*command)
    assert player.clock == 0
    assert player.scene == "Playground"


def test_players_and_a_server_share_one_clock_across_a_restart(stage, playground):
    stage.start_server()
    ann, ben = stage.player(**playground), stage.player(**playground)
    ann.tap("Say hello")
    ann.wait(60)
    ben.restart()
    ben.wait(1)
    assert ann.clock == pytest.approx(ben.clock, abs=0.02) and ann.clock > 61
    assert ann.sees("Hello there") and ben.sees("Welcome")


def test_a_field_is_read_from_each_of_several_objects_of_one_name(player):
    rows = player.objects("Row", component="Button")
    assert len(rows) == 9
    heights = [player.get("RectTransform", "anchoredPosition", of="Row", index=place)["y"]
               for place in range(len(rows))]
    assert len(set(heights)) == 9, "each place reads its own row"
    by_screen = sorted(range(9), key=lambda place: -rows[place].y)
    assert by_screen == sorted(range(9), key=lambda place: -heights[place]), \
        "in the order that objects() lists them"
    with pytest.raises(DriverError, match="not 10 active objects"):
        player.get("Button", "interactable", of="Row", index=9)


@pytest.mark.parametrize("server", [False, True], ids=["alone", "with a server"])
def test_a_watched_wait_ends_after_the_first_step_that_shows_a_watch(stage, playground, server):
    if server:
        stage.start_server()
    player = stage.player(**playground)
    music = ("field", "Toggle", "isOn", "is", True)
    rock_lifted = ("place", "Rock", "y", "atleast", -2.5)
    start = player.clock
    assert player.wait_watching(5, 0.1, music, rock_lifted) == 5
    assert player.clock == pytest.approx(start + 0.5, abs=0.02)
    player.tap("Music")
    start = player.clock
    assert player.wait_watching(5, 0.1, rock_lifted, music) == 1, "a watch that holds already"
    assert player.clock == pytest.approx(start + 0.1, abs=0.02)
    assert player.wait_watching(3, 0.1, ("place", "Nowhere", "x", "atleast", -1e9)) == 3
    assert player.wait_watching(3, 0.1, ("place", "Rock", "y", "is", -3)) == 1
    key = ("field", "RectTransform", "anchoredPosition.y", "atleast", -1e9)
    assert player.wait_watching(3, 0.1, key) == 1, "a key of what a field holds"
    hello = ("text", " HELLO   there")
    assert player.wait_watching(3, 0.1, hello) == 3, "before any text says it"
    player.tap("Say hello")
    assert player.wait_watching(3, 0.1, hello) == 1, "a text, case and spaces aside"
    player.fill("Name Field", "Zoë 🙂 Bo", submit=True)
    assert player.wait_watching(3, 0.1, ("text", "ZO")) == 1, "the letters beside one beyond ASCII"
    assert player.wait_watching(3, 0.1, ("text", "zoe")) == 3, "an e with two dots is no e"
    assert player.wait_watching(3, 0.1, ("text", "Nobody says this")) == 3, \
        "an emoji or a letter that stays itself says none of it"
    assert player.wait_watching(3, 0.1, ("text", "zoë 🙂")) == 1, "words beyond ASCII count"
    player.fill("Name Field", "Straße", submit=True)
    assert player.wait_watching(3, 0.1, ("text", "strasse")) == 1, "a sharp s reads as ss"
    assert player.wait_watching(3, 0.1, ("text", "Nobody says this")) == 1, \
        "a letter that may read as ASCII may say anything, for the journey to read"


def test_a_wait_for_a_text_ends_or_fails_at_the_glance_at_which_a_look_after_each_would(stage,
                                                                                      playground):
    # Between its looks the game runs on at full speed, glance by glance; under a panel the words
    # stand elsewhere from the start too, so that the watch holds at every glance before them.
    late = {**playground, "scene": "Late"}
    for text, under, timeout in [("here at LAST", "Late", 20), ("Never said", None, 1)]:
        moments = []
        for wait in ("watching", "looking"):
            player = stage.player(**late)
            start = player.clock
            try:
                if wait == "watching":
                    player.wait_for_text(text, under=under, timeout=timeout)
                else:
                    player.wait_until(lambda: player.look().find_text(text, under), text, timeout)
            except JourneyFailure as failure:
                assert f"waited {timeout} s for " in str(failure)
                moments.append(("failed", player.clock - start))
            else:
                moments.append(("found", player.clock - start))
            player.quit()
        (watched, after), (looked, looked_after) = moments
        assert watched == looked and after == pytest.approx(looked_after, abs=0.01), text
        assert after > 1, "the words come late, and the waits take their time"


@pytest.mark.parametrize("checked", [False, True])
def test_a_text_watch_passes_over_a_hidden_text(stage, playground, monkeypatch, checked):
    # Checked, each glance reads the screen afresh as well, and a watch fails where the two part.
    monkeypatch.setattr(driver, "CHECKS", ["--check-survey"] if checked else [])
    player = stage.player(**{**playground, "scene": "Covers"})
    assert player.wait_watching(2, 0.1, ("text", "one sliver")) == 1
    assert player.wait_watching(2, 0.1, ("text", "Under two panels")) == 2


def test_a_faulty_watch_is_refused(player):
    for watch, complaint in [(("field", "Nothing", "x", "is", 1), "no component type"),
                             (("field", "Toggle", "isOn.deep", "is", 1), "holds no 'deep'"),
                             (("field", "Toggle", "isOn", "over", 1), "neither 'is' nor 'atleast'"),
                             (("field", "Toggle", "isOn", "atleast", True), "needs a number"),
                             (("place", "Rock", "w", "is", 1), "not x, y or z")]:
        with pytest.raises(DriverError, match=complaint):
            player.wait_watching(2, 0.1, watch)
    with pytest.raises(DriverError, match="not a whole number of steps"):
        player.ask("wait", 0.25, "every", 0.1, "until", "place", "Rock", "x", "is", "0")
    assert player.clock == 0


def judge_covers(look, by="name"):
    """Each text of a look, by its name or what it says, with what hides it in part, or whether
    it is hidden or read."""
    return {getattr(text, by): "hidden" if text.covered else text.partlyCovered or "read"
            for text in look.texts}


def test_what_lies_in_front_of_a_text_is_judged_together(stage, playground):
    assert judge_covers(stage.player(**{**playground, "scene": "Covers"}).look()) == {
        "Between Slivers": "Screen/Between Slivers/Left Sliver and Screen/Between Slivers/Right Sliver",
        "Doubled Sliver": "read",
        "Between Panels": "hidden",
        "Through A Gap": "Screen/Through A Gap/Left Panel and Screen/Through A Gap/Right Panel",
        "Behind A Button": "Screen/Behind A Button/Button Box",
        "Tinted": "read",
        "Half Tinted": "Screen/Half Tinted/Tint",
        "Cut Line": "read",
        "Cut Away Line": "hidden",
        "Inside A Frame": "Screen/Inside A Frame/Button Box",
        "Under Empty Layers": "Screen/Under Empty Layers/Button Box",
        "Under A Clear Picture": "Screen/Under A Clear Picture/Button Box",
        "Label": "read",
        "Caption": "read",
        "Hint": "read",
        "Word": "read",
        "Stray Word": "read",
        "Long Caption": "read",
    }


def test_what_lies_in_front_of_a_control_covers_it_unless_it_is_its_own(stage, playground):
    player = stage.player(**{**playground, "scene": "Covers"})

    def judged():
        return {target.path.split("/")[1]: target.partlyCovered or "shows"
                for target in player.look().targets if target.name == "Close"}

    at_rest = {
        "Beside A Panel": "Screen/Beside A Panel/Panel",
        "With A Badge": "shows",
        "Over Its Shadow": "shows",
        "Veiled": "Screen/Veiled/Panel",
        # Where it peeks out, the panel's own layer takes the tap unseen: no tap reaches it at all.
        "Under A Panel": "Screen/Under A Panel/Panel and Screen/Under A Panel/Panel/Picture",
        "Under A Lid": "shows",
        "Beside A Ring": "shows",
        "Above A Window": "shows",
        "Under A Hint": "Screen/Hints/Hint",
        "Under A Word": "Screen/Hints/Word",
        "Close": "Screen/Hints/Stray Word",
        "Under Its Long Caption": "Screen/Under Its Long Caption/Long Caption",
        "Under A Button": "Screen/Under A Button/Go",
        "Under A Bare Layer": "Screen/Under A Bare Layer/Layer",
        "Under A Bare Lid": "Screen/Under A Bare Lid/Lid",
        "Under A Sticker": "Screen/Under A Sticker/Sticker",
    }
    assert judged() == at_rest
    assert not player.can_tap("Close", under="Under A Panel")
    assert not player.can_tap("Close", under="Under A Lid")
    with pytest.raises(JourneyFailure, match=r"the button Screen/Beside A Panel/Close under "
                                             r"Screen/Beside A Panel/Panel"):
        player.check_layout()
    # The ring's buttons lie over the one it came from, and its layer takes every tap around them:
    # they fold away at a tap, but the panels that lie over the others still cover them.
    player.tap("Close", under="Beside A Ring")
    assert not player.can_tap("Close", under="Beside A Ring")
    assert judged() == at_rest
    player.tap("Outside")
    # A window is no ring: the layer that takes the taps beside it leaves the button peeking out
    # above it.
    player.tap("Close", under="Above A Window")
    assert not player.can_tap("Close", under="Above A Window")
    assert judged() == {**at_rest, "Above A Window": "Screen/Window Layer/Window"}
    player.restart()
    # Nor is a button of the screen that holds the layer: it stays when the layer goes.
    player.tap("Close", under="Under A Button")
    assert not player.can_tap("Close", under="Under A Button")
    assert judged() == at_rest
    player.restart()
    # A veil that only dims the screen leaves what lies under it to be seen: the screen's own
    # panels and the veil's window lie over it as they may, and another screen over it covers it.
    player.tap("Close", under="Veiled")
    assert {path: cover for path, cover in judged().items() if cover != "shows"} == {
        "Over Its Shadow": "Toast/Tag"}
    assert {name: cover for name, cover in judge_covers(player.look()).items()
            if cover != "read"} == {"Doubled Sliver": "Toast/Banner", "Between Panels": "hidden",
                                    "Cut Away Line": "hidden"}
    with pytest.raises(JourneyFailure, match=r"(?s)One sliver twice.*under Toast/Banner"):
        player.check_layout()


def test_another_screen_under_a_dimming_veil_still_covers_what_it_dims(stage, playground):
    player = stage.player(**{**playground, "scene": "Dimmed"})

    def judged():
        look = player.look()
        return ({text.text: "hidden" if text.covered else text.partlyCovered or "read"
                 for text in look.texts},
                {target.path: target.partlyCovered or "shows" for target in look.targets
                 if target.name == "Close"})

    at_rest = {"A dimmed title": "read", "Coins under a notice": "read",
               "Gems under a corner": "read", "Open": "read", "Open three": "read", "Dim": "read"}
    assert judged() == (at_rest, {"Screen/Shop/Close": "shows"})
    # The notice is drawn before the popup's veil, yet it is no part of the dimmed screen: a child
    # sees it over the coins and the button. The popup's own close button lies over the title.
    player.tap("Open")
    assert judged() == ({**at_rest, "Coins under a notice": "Notice/Panel"},
                        {"Screen/Shop/Close": "Notice/Tag", "Popup/Close": "shows"})
    with pytest.raises(JourneyFailure, match=r"(?s)Coins under a notice.*under Notice/Panel"):
        player.check_layout()
    # Three veils one over another hide the screen as one darker veil would: nobody reads it, and
    # nothing covers it. The first popup's button, under the two others, is only dimmed.
    player.restart()
    player.tap("Open three")
    assert judged() == ({text: "hidden" for text in at_rest},
                        {"Screen/Shop/Close": "shows", "Popup/Close": "shows"})
    assert not player.sees("Coins under a notice")
    player.check_layout()
    # Another screen that spreads a veil of its own dims its own corner with the rest, and the
    # corner still lies over the gems, as it would without the veil.
    player.restart()
    player.tap("Dim")
    assert judged()[0] == {**at_rest, "Gems under a corner": "Sheet/Corner"}


def test_what_lies_in_front_covers_where_it_hides_a_part_of_the_shape_it_draws(stage, playground):
    player = stage.player(**{**playground, "scene": "Round Covers"})
    look = player.look()
    assert {target.path.removeprefix("Screen/"): target.partlyCovered or "shows"
            for target in look.targets} == {
        "Corner To Corner/Close": "shows",
        "Corner To Corner/Other": "shows",
        "On A Rounded Corner/Go": "shows",
        "On A Rounded Corner/Close": "shows",
        "Round Over Round/Close": "Screen/Round Over Round/Other",
        "Round Over Round/Other": "shows",
        "Across A Bar/Close": "Screen/Across A Bar/Bar",
        "Beside A Line/Close": "shows",
        "Under A Round Lid/Plain": "shows",
        "Over A Square/Plain": "Screen/Over A Square/Close and Screen/Over A Square/Close/Icon",
        "Over A Square/Close": "shows",
        "Across Its Circle/Close": "Screen/Across Its Circle/Bar",
        "Across Its Top/Close": "Screen/Across Its Top/Bar",
        "Under A Portrait/Plain": "Screen/Under A Portrait/Portrait",
        "Beside A Portrait/Plain": "shows",
        "Under A Clear Picture/Close": "Screen/Under A Clear Picture/Picture",
        "Under A Blank Text/Close": "Screen/Under A Blank Text/Blank",
        "Under A Clear Margin/Close": "Screen/Under A Clear Margin/Picture",
        "Under A Sliced Corner/Plain": "Screen/Under A Sliced Corner/Panel",
        "Under A Round Photo/Plain": "Screen/Under A Round Photo/Photo",
        "Under A Tiled Strip/Plain": "Screen/Under A Tiled Strip/Strip",
        "Under A Tiled Corner/Plain": "Screen/Under A Tiled Corner/Strip",
        "Under A Sliced Round Corner/Plain": "Screen/Under A Sliced Round Corner/Panel",
        "Over A Tiled Gap/Plain": "shows",
        "Under A Tiled Border/Plain": "Screen/Under A Tiled Border/Strip",
        "Under A Sliced Edge/Plain": "Screen/Under A Sliced Edge/Panel",
    }
    # A text is judged by the same shapes.
    assert not look.find_text("Beside a round one").partlyCovered


def test_a_text_in_the_world_is_judged_under_what_the_screen_draws_unless_it_fades(stage,
                                                                                   playground):
    player = stage.player(**{**playground, "scene": "Bubbles"})
    # A moment for the names that fade under the interface to find it over them.
    player.wait(0.1)
    # The bell's name came into sight under its icon and fades there: it never shows, and is not
    # among the texts at all.
    judged = {
        # A speech bubble with the screen's icon over some of its letters is covered in part.
        "Come and play with me": "Icons/Talk Icon",
        # An icon over the bubble's tail alone leaves every letter to be read.
        "Over here": "read",
        # A sign that stays as it is under the screen's icon is covered in part.
        "Over the gate": "Icons/Gate Icon",
        # A name that fades under the interface, with nothing over it yet, is read.
        "Behind the lid": "read",
        # Of two names in the world, the nearer stands in front, and its letters over the end of
        # the farther cover that; so does a bubble over the end of a sign behind it, and the plate
        # of a name that slid off its box at the screen's edge over the sign beside it.
        "Nearer name": "read",
        "Farther name": "Nearer/Canvas/Name",
        "By the kiosk": "Speaker/Canvas/Bubble/Bubble and Speaker/Canvas/Bubble/Label",
        "By the edge": "read",
        "By the stall": "Edge Portal/Name",
        # So is a name of the world's own size, as a portal's, under the screen's icon, and one
        # that a panel of the screen hides whole is not read.
        "Past the portal": "Icons/Portal Icon",
        "Inside the shed": "hidden",
        "Under the arch": "read",
        # A toast that stands clear of the names fades none: one that it lies over is covered.
        "Under a toast": "Toast/Banner",
        # The screen's own button, over nothing in the world.
        "Cover": "read",
    }
    assert judge_covers(player.look(), by="text") == judged
    player.tap("Cover")
    player.wait(0.1)
    # The lids' names are on their way out under them, and out of play meanwhile.
    assert player.look().find_text("Behind the lid").alpha < 1
    assert player.look().find_text("Under the arch").alpha < 1
    assert judge_covers(player.look(), by="text") == judged


def test_names_in_the_world_that_read_as_one_line_fail_the_layout_check(stage, playground):
    player = stage.player(**{**playground, "scene": "One Line"})
    player.wait(0.1)
    assert {text.text: text.runsInto for text in player.look().texts} == {
        # Two names so close on one line that nobody can tell whose each is, and two of which the
        # nearer lies over the end of the farther there.
        "redowl2": "Pink Cat/Canvas/Name",
        "pinkcat3": "Red Owl/Canvas/Name",
        "greyhen9": "Far Yak/Canvas/Name",
        "tanyak10": "Near Hen/Canvas/Name",
        # And two names of the world's own size, as two portals' side by side, close on one line.
        "Hill Quest": "Camp Gate/Name",
        "Camp Games": "Quest Gate/Name",
        # Two with room between them, two a line over each other, a name beside what another
        # says in a face of its own, the two words of a sign over nobody, close on purpose, and a
        # player's name passing close by a sign's word.
        **dict.fromkeys(["bluefox4", "greencat5", "goldbee6", "tealfrog7", "lilacowl8",
                         "Hello there", "Open", "Today", "Games", "violetbat11"], False),
    }
    with pytest.raises(JourneyFailure, match="'redowl2' .* read as one line with .*Pink Cat"):
        player.check_layout()


def test_a_toast_covers_what_another_screen_must_keep_in_sight_wherever_it_lies_over_it(
        stage, playground):
    player = stage.player(**{**playground, "scene": "Toasts"})
    # Words, a button and a marked picture, all under it or a part: a toast is there for a few
    # seconds, so nothing it hides is tucked away on purpose. A picture of no mark, words that the
    # screen's own lid hides and the counter beside it are not judged.
    assert {thing.path: thing.toast for thing in player.look().under_toasts} == {
        "Screen/Score": "Toast/Banner", "Screen/Pause": "Toast/Banner",
        "Screen/Clock": "Toast/Banner", "Screen/Edge": "Toast/Banner"}
    with pytest.raises(JourneyFailure, match=r"Screen/Score under the toast Toast/Banner"):
        player.check_layout()


def test_what_is_drawn_in_front_of_a_world_point_hides_it_and_a_shape_that_takes_taps_does_not(
        stage, playground):
    """`hiddenBy` goes by the meshes drawn, a bent figure's as it is posed, each slot with its
    material and picture and only on the sides that it draws, and by sprites where their pictures
    are drawn; `over` by the shapes that take taps, which may draw nothing, as an area round a
    prop, or stand behind the point."""
    player = stage.player(**{**playground, "scene": "Depths"})

    def seen(x, y, z=4.9):
        point = player.project((x, y, z))
        return point.hiddenBy, point.over

    assert seen(-4.5, 0) == ("Crate", "Crate")
    assert seen(4.5, 0) == (None, "Tap Area"), "a shape that draws nothing hides nothing"
    assert seen(0, 3.75) == (None, None), "a pane of glass lets the wall show"
    assert seen(0, -3.5)[0] == "Figure"
    assert seen(0, 0) == (None, None), "the wall itself does not hide a point on it"
    assert seen(-3, 0, -1) == (None, "Crate"), "what stands behind a point does not hide it"
    assert seen(-4.5, 2.5)[0] == "Card"
    assert seen(-1.5, 2.5)[0] == "Painted Pane", "a slot drawn again over the pane of glass"
    assert [seen(*place)[0] for place in ((4.5, 2.5), (-4.5, -2.5), (4.5, -2.5))] == [None] * 3, \
        "the back of a card is not drawn, a blot only darkens, and a veil is faint"
    assert [seen(2, 2.5)[0], seen(2.46, 2.96)[0]] == ["Disc", None], "a sprite's clear corner"
    assert [seen(-2.5, -2.5)[0], seen(-2.96, -2.96)[0]] == ["Painted Card", None], \
        "the clear corner of a picture on a mesh"
    assert seen(1.49, 1.49)[0] is None, "an overlay's sprite is drawn over the screen, not there"


def test_what_a_player_says_over_the_figure_of_one_behind_fails_the_layout_check(stage, playground):
    player = stage.player(**{**playground, "scene": "Figures"})
    player.wait(0.1)
    # Only the figure behind the speaker's bubble: one nearer stands in front of it, one beside it
    # is clear of it, and a name covers nobody's figure.
    assert {(figure.path, figure.coveredBy) for figure in player.look().covered_figures} == {
        ("Behind", "Speaker/Body/Bubble Anchor/Canvas/Bubble")}
    with pytest.raises(JourneyFailure, match="the figure of Behind under Speaker/"):
        player.check_layout()

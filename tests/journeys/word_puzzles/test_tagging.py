"""The tagging game on Crooked Manor's island, and the owl's quiz beside it."""

from lumtree import island, minigames

MASTER = "WordPuzzles.Tagging.GameMaster"
GUI = "WordPuzzles.Tagging.GUI"
SLOTS = [(f"Slot {i}", "WordPuzzles.Tagging.Buddie") for i in range(1, 8)] + \
        [(f"Special {i}", "WordPuzzles.Tagging.SpecialBuddie") for i in (1, 2)]


MASK = b"zobo_buddies_tagged_buddies"


def saved(player):
    save = player.data / "Saves" / "profileData.vyxsf"
    return save.read_bytes() if save.exists() else b""


def pick(player, buddy):
    player.wait_for_text("Who will you tag?")
    assert not player.control("Play").enabled
    player.tap(buddy)
    player.tap("Play")
    player.wait_until(lambda: player.get(MASTER, "GameOn"), "the game to start")


def showing_target(player):
    """The slots that show the target, and can be tapped."""
    for name, component in SLOTS:
        if player.objects(name) and player.object(name).onScreen \
                and player.get(component, "target", of=name) and not player.get(component, "empty", of=name):
            yield name


def tag_until_over(player):
    """Taps every target as it pops up; gives the highest combo bonus and whether a frenzy came."""
    best_combo, frenzy = 0, False
    while player.get(MASTER, "GameOn"):
        for name in list(showing_target(player)):
            player.tap(player.object(name).point)
        best_combo = max(best_combo, player.get(MASTER, "comboAdd"))
        frenzy = frenzy or player.get(MASTER, "frenzyRunning")
        player.wait(0.05)
    return best_combo, frenzy


def test_tagging_from_its_portal_wins_gold_through_combos_and_a_frenzy(stage):
    player = island.guest(stage, scene="ZQVU_island")
    minigames.enter_portal(player, "Tagging Buddies Portal")
    player.check_layout()
    pick(player, "Zonk")
    assert player.sees("Zonk") and player.sees("Tag me!")
    player.check_layout()
    best_combo, frenzy = tag_until_over(player)
    assert frenzy and best_combo >= 3
    player.wait_for("Replay")
    score = int(player.text_of("Stats/Score"))
    assert score >= 101 and player.objects("Stats/Gold")
    player.tap("Quit")
    minigames.wait_until_back(player)
    player.wait_until(lambda: MASK in saved(player), "the tagged buddies to be saved")


def test_tagging_every_buddy_once_by_touch_earns_the_trophy(stage):
    player = island.guest(stage, scene="ZQVU_island", platform="android")
    minigames.launch(player, "Tagging Buddies")
    buddies = ["Pip", "Blib", "Fuzzle", "Tumbo", "Wiggy", "Zonk", "Miko", "Bop"]
    for buddy in buddies:
        pick(player, buddy)
        player.wait_until(lambda: any(showing_target(player)), f"{buddy} to pop up")
        player.tap(player.object(next(showing_target(player))).point)
        player.wait_until(lambda: player.get(GUI, "points") > 0, f"{buddy} to be tagged")
        player.tap("Pause")
        player.tap("New game" if buddy != buddies[-1] else "Quit")
    minigames.wait_until_back(player)
    minigames.wait_for_trophy(player, "You're It!", timeout=60)


def test_a_lost_game_can_be_paused_restarted_and_left_and_is_remembered(stage):
    player = island.guest(stage, scene="ZQVU_island")
    minigames.launch(player, "Tagging Buddies")
    pick(player, "Pip")
    player.wait_until(lambda: not player.get(MASTER, "GameOn"), "the clock to run out", 90)
    player.wait_for("Replay")
    assert player.text_of("Stats/Score") == "Good try!"
    player.tap("Replay")

    pick(player, "Miko")
    player.tap("Pause")
    player.wait_for_text("Keep playing")
    player.check_layout()
    left = player.get("WordPuzzles.Tagging.GameTimer", "countdown")
    player.wait(5)
    assert player.get("WordPuzzles.Tagging.GameTimer", "countdown") == left
    player.tap("Keep playing")
    player.wait(2)
    assert player.get("WordPuzzles.Tagging.GameTimer", "countdown") < left
    for name in showing_target(player):
        player.tap(player.object(name).point)
        break
    player.tap("Pause")
    player.tap("New game")
    player.wait_for_text("Who will you tag?")
    player.tap("Leave")
    minigames.wait_until_back(player)

    player.restart(scene="ZQVU_island")
    island.wait_until_free(player)
    assert b"QTRN_GHOX_TaggingBuddies" in saved(player)
    minigames.launch(player, "Tagging Buddies")
    player.wait_for_text("Who will you tag?")
    player.tap("Settings")
    player.wait_for_text("How to play")
    player.tap("How to play")
    # The help stands whole in front of the buddies' menu, at every size.
    # The buddies' menu says "Pick a buddy" too: only the help's own heading shows it is up.
    player.wait_for_text("Pick a buddy", under="Help Dialog")
    player.wait_until_still("the help to come to rest")
    player.check_layout_at_every_size()
    player.tap("Next")
    player.tap("Next")
    player.wait(2.5)
    # The combo example keeps popping up with its number, long after its first rise.
    assert player.get("Text", "color", of="Help Combo 1/Score")["a"] > 0
    for _ in range(4):
        player.tap("Next")
    assert not player.objects("Help Dialog/Window/Body/Next") or not player.control("Next").enabled \
        or not player.sees("Next")
    player.tap("Close", under="Help Dialog")
    pick(player, "Bop")
    player.tap("Pause")
    player.tap("Quit")
    minigames.wait_until_back(player)


def test_the_owls_quiz_says_how_each_answer_went(stage):
    player = island.guest(stage, scene="ZQVU_island")
    island.use(player, "Quiz Owl")
    player.wait_for_text("Owl's Quiz")
    player.check_layout()
    player.tap("Start")
    for answer in ("Cow", "10", "Green", "Earth", "Honey", "7", "Banana", "Sand"):
        player.wait_for_text(answer)
        player.tap(answer)
    details = player.text_of("Result Details")
    assert details.startswith("1. Correct\n2. Incorrect\n3. Correct")
    assert details.endswith("7. Correct\n8. Incorrect\n")
    player.check_layout()
    player.tap("Play again")
    player.wait_for_text("Which animal says")
    player.tap("Close", under="Trivia Window")
    player.wait_for_no_text("Owl's Quiz")


def test_escape_closes_the_owls_quiz_as_its_close_button_does(stage):
    """On the welcome, on a question and on the answers, Escape closes the quiz's window and the
    player walks on."""
    player = island.guest(stage, scene="ZQVU_island")
    for taps in ((), ("Start",), ("Start", "Cow", "8", "Green", "Earth", "Honey", "7", "Banana",
                                  "Water")):
        island.use(player, "Quiz Owl")
        player.wait_for_text("Owl's Quiz")
        for answer in taps:
            player.tap(answer)
        player.wait(1)
        player.key("Escape")
        player.wait_for_no_text("Owl's Quiz")
        island.wait_until_free(player)

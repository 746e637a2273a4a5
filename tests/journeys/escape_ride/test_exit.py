"""The exit of the Loading Bay for a rider who has three-starred every other level: one story, the
score rows tallied by taps to three stars, the result kept, both trophies moved and the first-time
reward paid; a second pass tells the three stars' story held back from the first and pays the
repeat reward."""

from lumtree import island, minigames, rewards

from escape_ride import ride
from escape_ride.recorded_runs import RUNS

UNHEARD = ["Level Complete Start", "Got Full Stars Start", "Beat Level Score Record Start"]
STORY_LINES = ["Great escape, Agent! You made it through the exit door.",
               "Do more wheelies, big jumps and flips next time, and you will earn more stars!"]
FULL_STARS_LINES = ["Three stars! That was the best riding I have ever seen!",
                    "Grr! How does that rider do all those flips?"]
TOKENS = "Rewards (OPEN)/Content/Window/Body/Main/Tokens/Number"
LEVELS = 11
ROW = "Trophies/Trophy List/Viewport/Content/Trophy"


def progress_shown(player):
    """The progress labels of the profile's trophy list, in its order, scrolled into view or
    not; trophies of a single step show none."""
    return [player.get("Text", "text", of=ROW + "/Bar/Label", index=index)
            for index in range(len(player.objects(ROW + "/Bar/Label")))]


def open_trophies(player):
    if player.sees("Having fun?"):
        player.tap("Later")
    minigames.open_trophies(player)
    player.wait_until(lambda: len(player.objects(ROW + "/Name")) > 1, "the trophy list", 10)


def close_trophies(player):
    player.tap("Safe Area/Back")
    player.wait_for_no_text("My Trophies")
    island.wait_until_free(player)


def earned(player, name):
    """Whether the trophy of that name stands among the earned ones, which the list shows first."""
    count = int(next(t.text for t in player.look().texts if t.text.endswith(" Trophies"))
                .split("/")[0])
    shown = [player.get("Text", "text", of=ROW + "/Name", index=index)
             for index in range(len(player.objects(ROW + "/Name")))]
    return name in shown[:count]


def pass_level_one(player):
    ride.through_menus(player, level=1)
    ride.start_level(player, escape=True)
    ride.ride(player, RUNS[1])
    assert ride.session(player)["isCompleted"]


def back_to_the_island(player):
    player.tap("Quit")
    player.wait_until(lambda: minigames.is_on_island(player) or player.sees("Collect"),
                      "the island", 40)
    return [int(card.get(TOKENS, 0)) for card in rewards.settle(player)]


def test_the_exit_tells_one_story_tallies_to_stars_and_pays_first_and_repeat_rewards(stage):
    heard = [story for story in ride.STORIES if story not in UNHEARD]
    player = ride.rider_past_levels(stage, 0, stories=heard, levels=range(1, LEVELS),
                                    best_score=999999, stars=3, selected=0)
    open_trophies(player)
    assert not earned(player, "Great Escape")
    before = progress_shown(player)
    close_trophies(player)
    ride.open_from_launcher(player)
    pass_level_one(player)

    for line in STORY_LINES:
        player.wait_for_text(line, timeout=15)
        player.key("Space")
    player.wait_for_text("You Passed Level 1", timeout=15)
    assert not player.sees(FULL_STARS_LINES[0]), "one story at most after a ride"
    # The panel rises from below the screen for its first second.
    player.wait(1)
    player.check_layout()
    ride.tally_by_taps(player, 3)
    for caption in ("Time bonus", "Back flips", "Front flips", "Wheelie", "Air time", "Crashes"):
        assert player.sees(caption), caption
    played = ride.record(player, "GorvanePlayer")["storysPlayed"]
    assert "ZV_EscapeQuelmont Level Complete Start" in played
    assert not any(f"ZV_EscapeQuelmont {story}" in played for story in UNHEARD[1:])
    [result] = [r for r in ride.record(player)["levelResults"] if r["level"] == 0]
    assert result["hasPassed"] and result["statusScore"] == 3

    first = back_to_the_island(player)
    assert 100 in first, f"the first three stars pay 5 + 15 + 30 + 50 tokens: {first}"
    # Every level of Easy now stands at three stars, and the ride held a flip.
    open_trophies(player)
    player.wait_for_text("Great Escape", timeout=10)
    assert earned(player, "Great Escape"), "the all-levels trophy is earned"
    after = progress_shown(player)
    moved = [(was, now) for was, now in zip(before, after) if was != now]
    # Besides the island's own counts of games played, the flip trophy counts the ride's flip.
    assert ("0/5", "1/5") in moved, f"the flip trophy counts the ride's one flip: {moved}"
    close_trophies(player)

    ride.open_from_launcher(player)
    pass_level_one(player)
    # The three stars' own story waited for a ride that told no other.
    for line in FULL_STARS_LINES:
        player.wait_for_text(line, timeout=15)
        assert not any(player.sees(told) for told in STORY_LINES), "each story is told once"
        player.key("Space")
    player.wait_for_text("You Passed Level 1", timeout=15)
    ride.tally_by_taps(player, 3)
    repeat = back_to_the_island(player)
    assert 15 in repeat, f"a repeat of three stars pays 15 tokens: {repeat}"

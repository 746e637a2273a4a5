"""The fruit game: from the portal on the dragons' island, through the lesson, to a full bar."""

from lumtree import island, minigames

from dragon import fruit


def open_game(player):
    minigames.enter_portal(player, "Finding Fruit Portal")
    player.wait_for_text("Swap the fruit and fill the juice bar!")
    player.check_layout()
    player.tap("Play")


def play_to_the_end(player):
    while not (player.sees("Replay") or player.sees("Out of juice!")):
        if minigames.is_story_playing(player):
            minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
            continue
        if not fruit.is_ready(player) or not fruit.session(player)["isStarted"]:
            player.wait(0.1)
            continue
        move = fruit.find_swap(fruit.board(player))
        assert move, "the board has a move"
        fruit.swap(player, *move)
        player.wait(0.1)


def test_lines_fill_the_juice_bar_for_a_medal_by_time(stage):
    player = island.guest(stage, scene="SKRL_island")
    open_game(player)
    fruit.through_lesson(player)
    player.wait_until(lambda: fruit.session(player)["isStarted"], "play to start")
    player.wait(1)
    player.check_layout_at_every_size(apart=[("Clock/Stopwatch", "Clock/Value")])
    play_to_the_end(player)
    assert player.sees("Replay")
    assert not player.objects("Stats/None")
    assert player.text_of("Stats/Score").endswith(" s"), "the time played is the score"
    player.tap("Quit")
    minigames.wait_until_back(player)


def fruit_under_her_words(player, size):
    """Fails where the fruit that the story points at lies under the dragon's words."""
    shown = [cell for cell in player.objects(component=fruit.CELL)
             if player.get(fruit.CELL, "isHelpHighlighted", of=cell.path)]
    assert shown, "a fruit is pointed at"
    under = [cell.path for cell in shown
             if "/Messages/" in (player.project(cell.position).behind or "")]
    assert not under, f"at {size} her words lie over the fruit that she points at: {under}"


def test_an_empty_bar_fails_on_the_games_own_panel_and_plays_again(stage):
    player = island.guest(stage, scene="SKRL_island")
    open_game(player)
    fruit.through_lesson(player)
    player.wait_until(lambda: fruit.session(player)["isStarted"], "play to start")
    # No swap at all: after a while Vessa points at a line, then the juice runs out.
    player.wait_for_text("Can you find a line?", timeout=20)
    # Her words stand in front of the juice bar and the HUD's buttons, and a tap on the bar goes
    # to them.
    player.wait_for_text("to go on")
    covered = [target.path for target in player.look().targets
               if target.hittable and not target.is_under("story")]
    assert not covered, f"the story stands behind {covered}"
    bar = player.object("Hud/Left/Juice")
    assert bar.onScreen and "story/" in (bar.behind or ""), f"the juice bar lies over {bar.behind}"
    player.tap(bar.point)
    player.wait_for_text("keep matching!")
    # She speaks beside the bar, whose top and the juice box on it stay in sight while she tells
    # of the juice that drains.
    # Her words stand clear of the fruit that she points at, too, in the board's upper rows or its
    # lower ones.
    vessa = "story/Canvas/Messages/Left/Character Message/Content"
    player.check_layout_at_every_size(apart=[(f"{vessa}/{part}", "Hud/Left/Juice")
                                             for part in ("Portrait", "Name Tag")],
                                      also=lambda size: fruit_under_her_words(player, size))
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    player.wait_for_text("Out of juice!", timeout=90)
    assert not player.sees("Replay"), "a failure is not ranked on the leaderboard"
    assert player.sees("Not this time"), "no medal is said kindly, as the hub's result says it"
    assert player.sees("Time played"), "the seconds on the panel say what they count"
    player.check_layout_at_every_size()
    player.tap("Play again")
    player.wait_until(lambda: not fruit.session(player)["isCompleted"]
                      and fruit.session(player)["isStarted"], "play to start again", 30)
    assert fruit.session(player)["passedTime"] < 5
    assert not player.sees("Swap the fruit and fill the juice bar!"), "no title the second time"
    player.key("P")
    player.wait_for_text("Paused")
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)


def test_a_members_time_reads_alike_in_the_banner_and_on_the_board(stage):
    """The board under a member's time reads each time as the banner over it reads the member's
    own, with its unit, where a row read a bare number beside "23 s"."""
    player = island.member(stage, scene="SKRL_island")
    open_game(player)
    fruit.through_lesson(player)
    play_to_the_end(player)
    player.wait_for("Replay")
    minigames.settle_result(player)
    own = player.text_of("Stats/Score")
    assert own.endswith(" s"), own
    assert player.text_of("Entries/Viewport/Content/Entry/Score") == own
    player.check_layout_at_every_size()

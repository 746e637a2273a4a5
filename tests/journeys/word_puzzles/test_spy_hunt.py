"""The Karvex Hunt, from its portal and its launcher card."""

from lumtree import island, minigames

from word_puzzles.spy_hunt import (HUNT, SUSPECTS, back_to_terminal, begin_attempt, enter_puzzle,
                                   fly_after_hint, hinted_city, start_hunt, tick_suspect,
                                   wait_for_board, wait_for_medal, wait_for_verdict, win_hunt,
                                   win_puzzle)


def test_a_hunt_is_won_through_all_three_puzzles(stage):
    player = island.guest(stage, seed=7)
    minigames.enter_portal(player, "Karvex Hunt Portal")
    player.check_layout()
    # Escape declines the question that Leave asks, and the title stays.
    player.tap("Leave")
    player.wait_for_text("Are you sure you want to quit?")
    player.wait(0.5)
    player.key("Escape")
    player.wait_for_no_text("Are you sure you want to quit?")
    assert player.can_tap("Start")
    start_hunt(player)
    win_hunt(player)
    assert player.get(HUNT, "Mistakes") == 0
    # The hunt's medal first, in front of the hub's board; Play Again shows the board over the
    # hunt's first screen, and Escape there presses the board's Quit.
    wait_for_medal(player)
    player.check_layout()
    player.tap("Play Again")
    wait_for_board(player)
    player.check_layout()
    player.key("Escape")
    minigames.wait_until_back(player)

CLOCKS = {"crunchers": "CrunchersTime", "memory": "MemoryTime", "light bulbs": "LightBulbsTime"}


def test_a_lost_puzzle_is_retried_and_its_best_time_outlasts_a_restart(stage):
    player = island.member(stage, seed=6)
    minigames.launch(player, "Karvex Hunt")
    start_hunt(player)
    assert wait_for_verdict(player) == "Play"
    puzzle = enter_puzzle(player)
    player.tap("Got it!")
    player.wait_for_text("Failure", timeout=120)
    assert player.sees("You have 2 tries remaining.")
    player.check_layout()
    player.tap("Retry")
    begin_attempt(player, puzzle)

    player.tap("Pause")
    clock = player.get(HUNT, CLOCKS[puzzle])
    player.wait(3)
    assert player.get(HUNT, CLOCKS[puzzle]) == clock
    player.tap("Resume")
    win_puzzle(player, puzzle, begun=True)
    assert player.sees("Congratulations!")
    assert not player.sees("Your high score")
    back_to_terminal(player)
    minigames.quit_by_pause(player)
    assert not player.objects(component="KarvexHunt.scrAudioSequencer")

    player.restart()
    island.wait_until_free(player)
    minigames.launch(player, "Karvex Hunt")
    start_hunt(player)
    assert wait_for_verdict(player) == "Play"
    assert enter_puzzle(player) == puzzle
    win_puzzle(player, puzzle)
    assert player.sees("Your high score")
    minigames.quit_by_pause(player)


def test_a_wrong_city_and_a_wrong_tick_each_count_a_mistake(stage):
    player = island.guest(stage, seed=11)
    minigames.launch(player, "Karvex Hunt")
    start_hunt(player)
    assert wait_for_verdict(player) == "Play"
    win_puzzle(player, enter_puzzle(player))
    back_to_terminal(player)

    # The terminal's Title button goes back to the title, whose Start resumes the hunt.
    player.tap("Title", under="Terminal")
    player.wait_for_text("Leave", timeout=30)
    player.tap("Start")
    player.wait_for_text("To the globe", timeout=30)
    player.tap("To the globe")
    player.wait_for_text("Suspects", timeout=30)
    # The globe's Suspects button swings the camera back down to the terminal, whose screen comes
    # once the swing is over; the way there again is the ordinary blend.
    player.tap("Suspects", under="Destinations")
    assert player.get("ClipPlayer", "isPlaying", of="Camera")
    assert not player.sees("Suspects", under="Destinations")
    player.wait_for_text("To the globe", timeout=30)
    assert not player.get("ClipPlayer", "isPlaying", of="Camera")
    # The news runs on across its bar and out at the left end, which hides it bit by bit.
    player.wait(12)
    player.check_layout()
    player.tap("To the globe")
    player.wait_for_text("Suspects", timeout=30)
    hinted = hinted_city(player)
    wrong = next(button.labels[0] for button in player.look().targets
                 if button.path.startswith("Destinations/Bar/Choices/") and button.labels[0] != hinted)
    player.tap(wrong, under="Destinations")
    player.tap("Fly there!")
    assert wait_for_verdict(player) == "Continue"
    assert player.sees("Trail Found!")
    assert player.sees(f"They were last seen in {hinted}! Not, {wrong}!")
    player.check_layout()
    player.tap("Continue")
    player.wait_for_text("Suspects", timeout=60)
    assert player.get(HUNT, "Mistakes") == 1

    player.tap("Suspects")
    player.wait_for_text("To the globe", timeout=30)
    gender, hair = SUSPECTS[player.get(HUNT, "TargetKarvexIndex")]
    other_hair = next(colour for _, colour in SUSPECTS if colour != hair)
    player.tap(other_hair, under="Terminal")
    fly_after_hint(player)
    assert wait_for_verdict(player) == "Continue"
    assert player.sees(f"The suspect doesn't have {other_hair} hair, they have {hair}.")
    player.tap("Continue")
    player.wait_for_text("Suspects", timeout=60)
    assert player.get(HUNT, "Mistakes") == 2
    minigames.quit_by_pause(player)

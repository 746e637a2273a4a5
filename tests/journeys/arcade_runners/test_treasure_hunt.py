"""The treasure hunt from its launcher card: help, a level found through to its way out and the
next season's longer one, the options' end, a replay, and a run that the rats end."""

from lumtree import island, minigames

LEVEL = "QNBY_GAM_THUN_TreasureHunt"
BUILDER = "ArcadeRunners.TreasureHunt.LevelBuilder"
HEALTH = "ArcadeRunners.TreasureHunt.PlayerHealth"
KEEPER = "ArcadeRunners.TreasureHunt.TreasurePointsKeeper"
STEP = 0.05
# The runs are built from this seed, whatever the island drew before.
RUN_SEED = 3


def start_level(player):
    player.wait_for_scene(LEVEL)
    player.wait_until(lambda: player.objects("Explorer") and player.objects("Door"), "the level")
    player.wait(1)


def explorer(player):
    return player.object("Explorer").position


def walk_to_the_way_out(player, timeout=40):
    """Walks to the glowing door along its row, jumping back up whenever the explorer has fallen
    below it."""
    door = player.object("Door").position
    key = "Left" if door[0] < explorer(player)[0] else "Right"
    player.ask("key", key, "down")
    end = player.clock + timeout
    low = 0
    while not player.sees("You found the way out!"):
        if player.clock > end:
            player.fail("the explorer never reached the way out")
        x, y, _ = explorer(player)
        low = low + 1 if y < door[1] - 1.2 else 0
        if low > 4:
            player.key("Space")
            player.wait(0.25)
            player.key("Space")
            low = 0
        player.wait(STEP)
    player.ask("key", key, "up")


def meet_the_rats(player, timeout=90):
    """Goes to the nearest rat and stays with it, jumping up to it when it is above, until the
    explorer has no hearts left."""
    end = player.clock + timeout
    while not player.get(HEALTH, "death", of="Explorer"):
        if player.clock > end:
            player.fail("the rats never caught the explorer")
        x, y, _ = explorer(player)
        rats = sorted((r.position for r in player.objects("Rat") if -5 < r.position[1] < 12),
                      key=lambda at: abs(at[0] - x) + 2 * abs(at[1] - y))
        if not rats:
            player.wait(STEP)
            continue
        rat = rats[0]
        if y < rat[1] - 1.2:
            player.key("Space")
            player.wait(0.25)
            player.key("Space")
        elif abs(rat[0] - x) > 0.4:
            player.key("Left" if rat[0] < x else "Right", hold=0.1)
        player.wait(STEP)


def test_a_level_leads_to_the_next_and_the_options_end_a_run(stage):
    player = island.guest(stage, seed=RUN_SEED)
    minigames.launch(player, "Treasure Hunt")
    player.wait_for_text("Climb for treasure before the light goes!")
    player.check_layout()
    player.tap("Help")
    player.wait_for_text("Climb!")
    player.tap("Window/Next")
    player.wait_for_text("Find the treasure")
    player.tap("Window/Close")

    player.tap("Play")
    start_level(player)
    assert player.get(BUILDER, "levelsPlayed") == 0
    player.check_layout()
    player.key("Space")
    player.wait(0.8)
    walk_to_the_way_out(player)
    player.check_layout()
    player.tap("Next level")
    player.wait_until(lambda: player.objects(component=BUILDER)
                      and player.get(BUILDER, "levelsPlayed") == 1, "the next level")
    start_level(player)

    player.tap("Options")
    player.wait_for_text("Paused")
    player.check_layout()
    player.tap("End game")
    player.wait_for("Replay", timeout=10)
    player.tap("Replay")
    player.wait_until(lambda: player.objects(component=BUILDER)
                      and player.get(BUILDER, "levelsPlayed") == 0, "a new run")
    start_level(player)
    assert player.get(KEEPER, "m_Points") == 0

    # Up on the first row, the rat that patrols it wears the explorer's hearts away.
    player.key("Space")
    player.wait(0.8)
    meet_the_rats(player)
    player.wait_for("Replay", timeout=10)
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)

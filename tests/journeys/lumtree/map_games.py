"""Steps of a map game that every game shares."""


def results(player, timeout):
    """Waits for the results screen, collecting the reward card over it if there is one."""
    player.wait_until(lambda: player.sees("Results") or player.sees("Collect"),
                      "the results", timeout)
    for _ in range(5):
        if not player.sees("Collect"):
            break
        player.tap("Collect")
        player.wait(1)
    player.wait_for_text("Results")

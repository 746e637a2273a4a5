"""A developer opens Mine Dive by itself, and its developer menu's drag view lets a drag pan the
sections and the submarine about, then puts them back where they stood."""

from missions import submarine

ENVIRONMENT = "Dudu.Minedive.MinediveSceneEnvironmentContainer"


def test_the_mine_dive_menu_drags_the_scene_and_puts_it_back(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = stage.player(scene="QVRX_GAM_CHUN_MinediveScene")

    # Opened by itself, the scene shows its developer controls from the start.
    def open_menu(then):
        player.tap("Test Hud/Config")
        player.wait_for_text("Mine Dive levels")
        player.check_layout()
        player.tap(then)
        player.wait_until(lambda: not player.sees("Mine Dive levels"), "the menu closed")

    open_menu("Challenge 1")
    submarine.wait_to_program(player)
    start = player.object(component=ENVIRONMENT).position
    open_menu("Drag scene")
    player.drag((500, 360), (780, 450), seconds=0.5)
    player.wait(1)
    moved = player.object(component=ENVIRONMENT).position
    assert moved[0] > start[0] + 0.2 and moved[1] > start[1], (start, moved)
    open_menu("Drag scene")
    player.wait(0.5)
    assert player.object(component=ENVIRONMENT).position == start

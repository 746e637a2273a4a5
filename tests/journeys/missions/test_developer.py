"""A developer opens Mine Dive by itself, and its developer menu's drag view lets a drag pan the
sections and the submarine about, then puts them back where they stood."""

from missions import submarine

ENVIRONMENT = "Dudu.Minedive.MinediveSceneEnvironmentContainer"
HEADINGS = ("TRAINING", "CHALLENGES", "MISSIONS")


def headings_stand_alone(player):
    """Each group's heading has its row of the list to itself, over its own group's levels,
    rather than standing among the levels of the group before."""
    look = player.look()
    for heading in HEADINGS:
        _, y, _, height = next(text for text in look.texts if text.text == heading).rect
        beside = [target.path for target in look.targets if target.is_under("Levels/Viewport")
                  and target.rect[1] < y + height and y < target.rect[1] + target.rect[3]]
        assert not beside, f"{heading} stands beside {beside}"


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

    player.tap("Test Hud/Config")
    player.wait_for_text("Mine Dive levels")
    player.wait_until_still("the menu to come in")
    headings_stand_alone(player)
    player.check_layout_at_every_size()
    player.tap("Close", under="Config Menu")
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

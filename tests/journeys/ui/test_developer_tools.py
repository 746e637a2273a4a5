import pytest

from lumtree import island


@pytest.mark.parametrize("developer", [False, True])
def test_only_a_developer_gets_the_cheats(stage, monkeypatch, developer):
    monkeypatch.setenv("LUMTREE_DEVELOPER", str(int(developer)))
    player = island.guest(stage)
    player.key("F1")
    player.wait(0.5)
    assert bool(player.objects(component="Ui.vyxCheatsCanvas")) == developer
    if developer:
        player.check_layout_at_every_size()

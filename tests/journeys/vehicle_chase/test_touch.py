"""The vehicle chase played on a touch screen: taps through the menus and the story, and dives by
holding the drop button."""

from vehicle_chase import chase


def test_the_first_race_is_won_by_holding_the_drop_button(stage):
    player = chase.open_first_race(stage, "Tabbet", platform="android")
    # The card before the race, which comes once the race's story has spoken, names no key, and
    # the drop button stands on the screen.
    chase.read_to_the_help(player, touch=True)
    card = player.control(chase.CARD)
    assert "TAP TO START" in card.labels
    assert not any(word in label for label in card.labels for word in ("Space", "arrow"))
    assert player.objects(chase.DROP) and player.object(chase.DROP).onScreen
    chase.start_race(player, touch=True)
    chase.race(player, touch=True)
    chase.wait_for_result(player, touch=True)
    assert chase.session(player)["stars"] == 3
    player.check_layout()

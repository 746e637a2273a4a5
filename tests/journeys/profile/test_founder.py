"""The founder's trophy goes to those who sign in before the founder date, and to nobody after."""

from datetime import datetime, timezone

import pytest

from lumtree.shopping import Customer


@pytest.mark.parametrize("day, is_founder", [((2026, 5, 31), True), ((2026, 6, 2), False)])
def test_only_a_sign_in_before_the_founder_date_earns_the_founders_trophy(stage, day, is_founder):
    stage.start_date = datetime(*day, 10, 0, tzinfo=timezone.utc)
    player = Customer(stage, 0)
    if is_founder:
        player.wait_until_saved("Medals", "FOUNDER")
    else:
        player.player.wait(25)  # longer than a save takes
        medals = player.saved("Medals")
        assert medals is None or "FOUNDER" not in medals["value"]

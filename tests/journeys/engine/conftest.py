from pathlib import Path

import pytest


@pytest.fixture
def playground():
    """The options that start a game on the small scene kept beside these journeys."""
    return dict(scene="Playground", content=Path(__file__).parent / "content")

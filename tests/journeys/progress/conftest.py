import shutil
from pathlib import Path

import pytest

HERE = Path(__file__).parent


@pytest.fixture
def content(tmp_path):
    """The tiny minigames and their island, with short lists of trophies and goals."""
    folder = tmp_path / "content"
    for source in (HERE.parent / "hosting/content", HERE / "content"):
        shutil.copytree(source, folder, dirs_exist_ok=True)
    return folder

import re
import shutil
from pathlib import Path

import pytest

ROOT = Path(__file__).parents[3]
CATALOGUE = "minigames/host/minigame_info.asset.yaml"


@pytest.fixture
def content(tmp_path):
    """The real content, with the clue hunt's row leading into the mission hub."""
    folder = tmp_path / "content"
    (folder / CATALOGUE).parent.mkdir(parents=True)
    text = (ROOT / "content" / CATALOGUE).read_text()
    text = re.sub(r"(m_MiniGameType: QVRX_CHUN_ClueHunt\n(?:.*\n)*?    m_MinigameFirstLoadScene: )\S+",
                  r"\1QVRX_GAM_CHUN_MainMenu", text, count=1)
    (folder / CATALOGUE).write_text(text)
    return folder

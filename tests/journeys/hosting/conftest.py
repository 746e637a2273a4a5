import json
import runpy
import shutil
from pathlib import Path

import pytest

HERE = Path(__file__).parent


@pytest.fixture
def compile_script():
    return runpy.run_path(str(HERE.parents[2] / "tools/generators/stories.py"))["compile_script"]


@pytest.fixture
def content(tmp_path, compile_script):
    """The tiny game's content, with its chapter made as the build makes the real ones."""
    folder = Path(shutil.copytree(HERE / "content", tmp_path / "content"))
    chapter = folder / "RudoZadaVarod/storys/story_90.json"
    chapter.parent.mkdir(parents=True)
    chapter.write_text(json.dumps(compile_script((HERE / "tiny.story").read_text(), "tiny.story")))
    return folder

"""The quality level and the render scale. A journey runs at 60 frames a second."""

import re

import pytest

# To these settings the journey's device is a slow one.
DEMANDING = """
name: Quality
tag: Quality
components:
  Core.VyxQuality:
  Core.QualityAdaption: {LowerFPSThreshold: 90, UpperFPSThreshold: 120}
  Core.vyxDRR: {m_bHackedfpson: true}
"""


@pytest.mark.parametrize("slow, steps, scale", [(False, ["Ultra"], 1), (True, ["Medium", "Low"], 0.5)])
def test_the_level_follows_the_frame_rate_and_is_stored(stage, tmp_path, slow, steps, scale):
    content = tmp_path / "content"
    (content / "core").mkdir(parents=True)
    if slow:
        (content / "core/quality.template.yaml").write_text(DEMANDING)
    player = stage.player(content=content)
    player.wait(15)
    assert player.get("Core.QualityAdaption", "m_finishedTesting")
    assert player.get("Core.vyxDRR", "m_widthScale") == pytest.approx(scale)
    log = "\n".join(player.log())
    assert re.findall(r"(?:creaselevel setting quality to |End Quality Selector .* name\()(\w+)",
                      log) == ["High", *steps]

    player.restart()
    player.wait(1)
    assert any(f"prefs internal quality level = {steps[-1]}" in line for line in player.log())

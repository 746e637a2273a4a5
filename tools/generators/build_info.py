"""Tells the running game what it is: its version, its revision and its scenes."""

import json
import re
import subprocess

NETWORK_VERSION = "1"


def revision(root):
    found = subprocess.run(["git", "rev-parse", "--short", "HEAD"], cwd=root, capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def scene_names(root):
    for file in sorted((root / "content").rglob("*.scene.yaml")):
        name = re.search(r'^name: *"?([^"\n]+)', file.read_text(), re.MULTILINE)
        yield name[1] if name else file.name.removesuffix(".scene.yaml")


def generate(root):
    version = re.search(r"project\(Lumtree VERSION ([\d.]+)", (root / "CMakeLists.txt").read_text())[1]
    fields = {
        "class": "Core.vyxBuildInfo",
        "address": "vyxBuildInfo",
        "m_ProductName": "Lumtree",
        "m_BundleVersion": version.rsplit(".", 1)[0],
        "m_FullBuildVersion": version,
        "m_BundleIdentifier": "org.lumtree.game",
        "m_BuildTargetGroupString": "Standalone",
        "m_NetworkVersion": NETWORK_VERSION,
        "m_VersionControlRevision": revision(root),
        "m_ScenesInBuild": list(scene_names(root)),
    }
    yield "core/build_info.asset.yaml", "".join(f"{key}: {json.dumps(value)}\n" for key, value in fields.items())

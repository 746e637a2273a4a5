"""Checks that each floor includes only from itself and below, and each library only at home."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

FLOORS = {
    "floors.h": 0, "engine": 0, "core": 1, "ui": 2, "backend": 3, "network": 4,
    "world": 5, "avatar": 5, "hub": 5, "minigames/host": 5, "minigames/framework": 5,
    "minigames": 6, "app": 7,
}
GAME_FLOOR = 6

# All that the services may take from the client.
SERVICES_MAY_INCLUDE = ("services/", "floors.h", "engine/base/", "engine/content/yaml.h",
                        "engine/content/node.h", "engine/content/content_folder.h", "network/wire/")

# The start of a library's header names, and the folders that may include it.
LIBRARY_HOMES = {
    r"SDL_image|SDL2/SDL_image|stb": ("engine/render/",),
    r"SDL": ("engine/platform/",),
    r"epoxy/": ("engine/render/",),
    r"ft2build|freetype/": ("engine/render/", "engine/ui/"),
    r"imgui": ("engine/ui/",),
    r"box2d/": ("engine/physics2d/",),
    r"bt[A-Z]|Bullet|LinearMath/": ("engine/physics3d/",),
    r"Recast|Detour|recastnavigation/": ("engine/navigation/",),
    r"libav|libsw": ("engine/media/",),
    r"yaml\.h": ("engine/content/",),
    r"nlohmann/|openssl/|zlib\.h|(liblzf/)?lzf\.h": ("engine/base/",),
    r"curl/": ("engine/web/",),
    r"httplib|asio": ("engine/web/", "services/"),
    r"sqlite3|sodium": ("services/",),
}


def floor_of(path):
    parts = path.split("/")
    return FLOORS.get("/".join(parts[:2]), FLOORS.get(parts[0]))


def shares_game(path, included):
    """A game sees itself and its brand's base: minigames/<brand>/base beside minigames/<brand>/<game>."""
    own, other = path.split("/"), included.split("/")
    if own[:2] != other[:2]:
        return False
    has_brand_base = (SOURCE / own[0] / own[1] / "base").is_dir()
    return not has_brand_base or other[2] in (own[2], "base")


def project_fault(path, included):
    if path.startswith("services/"):
        return None if included.startswith(SERVICES_MAY_INCLUDE) else "the services may not include"
    if included.startswith("services/"):
        return None if path.startswith("app/") else "only the programs may include"
    if floor_of(included) is None:
        return "give the path from src/ for"
    if floor_of(included) == GAME_FLOOR and not shares_game(path, included):
        return "nothing outside a game may include"
    if floor_of(included) > floor_of(path):
        return "a lower floor may not include"
    return None


def library_fault(path, included):
    for pattern, homes in LIBRARY_HOMES.items():
        if re.match(pattern, included):
            return None if path.startswith(homes) else f"only {' and '.join(homes)} may include"
    return None


def main():
    faults = 0
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = file.relative_to(SOURCE).as_posix()
        for number, line in enumerate(file.read_text().splitlines(), 1):
            match = re.match(r'\s*#include ([<"])(.+?)[>"]', line)
            if not match:
                continue
            check = project_fault if match[1] == '"' else library_fault
            if fault := check(path, match[2]):
                print(f"src/{path}:{number}: {fault} {match[2]}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# Lays out every C++ file. With --check it only reports the files that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests cmake \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "${LUMTREE_JOBS:-$(nproc)}" -n 50 clang-format-19 "${mode[@]}"

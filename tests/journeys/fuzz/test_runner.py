"""tools/fuzz on small fuzzing programs of its own, in a copy of the tools beside a made-up build."""

import os
import shutil
import subprocess

import pytest

from lumtree.driver import ROOT

# Writes EXAMPLE as its one example and stops at once on an input that begins with CRASH_ON.
TARGET = r"""
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = getenv("LUMTREE_FUZZ_EXAMPLES")) {
        FILE* file = fopen((std::string(folder) + "/example-1").c_str(), "w");
        fputs(EXAMPLE, file);
        fclose(file);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* crash = CRASH_ON;
    if (*crash && size >= strlen(crash) && memcmp(data, crash, strlen(crash)) == 0)
        abort();
    return 0;
}
"""

# By target: its example, the start of the inputs it stops on, and the cases kept for it.
TARGETS = {
    "steady": ("fine", "", []),
    "bad_example": ("boom!", "boom!", []),
    "bad_case": ("fine", "kept!", ["kept!"]),
    "found": ("fine", "x", []),
}


@pytest.fixture
def tree(tmp_path):
    """A tree with tools/fuzz, its targets' sources and kept cases, and a build of them."""
    (tmp_path / "tools").mkdir()
    for tool in ["fuzz", "build.sh", "packages.txt"]:
        shutil.copy2(ROOT / "tools" / tool, tmp_path / "tools" / tool)
    build = tmp_path / "build-fuzz"
    build.mkdir()
    rules = ["rule fuzzer", "  command = clang++-19 -fsanitize=fuzzer $flags $in -o $out"]
    for name, (example, crash_on, cases) in TARGETS.items():
        source = tmp_path / "tests" / "fuzz" / f"{name}_fuzz.cpp"
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(TARGET)
        for number, case in enumerate(cases):
            kept = tmp_path / "tests" / "fuzz" / "cases" / name / f"case-{number}"
            kept.parent.mkdir(parents=True, exist_ok=True)
            kept.write_text(case)
        rules += [f"build fuzz/{name}_fuzz: fuzzer ../tests/fuzz/{name}_fuzz.cpp",
                  f"  flags = '-DEXAMPLE=\"{example}\"' '-DCRASH_ON=\"{crash_on}\"'",
                  f"build {name}_fuzz: phony fuzz/{name}_fuzz"]
    (build / "build.ninja").write_text("\n".join(rules) + "\n")
    return tmp_path


def fuzz(tree, *targets):
    return subprocess.run([tree / "tools" / "fuzz", "2", *targets], cwd=tree, capture_output=True,
                          text=True, stdin=subprocess.DEVNULL, timeout=120,
                          env={**os.environ, "LUMTREE_JOBS": "2"})


def test_every_failing_target_fails_the_run_with_its_input(tree):
    run = fuzz(tree)
    assert run.returncode == 1, run.stdout + run.stderr
    lines = run.stdout.splitlines()
    assert lines[-1] == "Failed: bad_case bad_example found", run.stdout
    assert any(line.startswith("steady: clean, ") for line in lines), run.stdout
    for name, (example, crash_on, _) in TARGETS.items():
        if not crash_on:
            continue
        told = [line for line in lines if line.startswith(f"{name}: FAILED")]
        assert len(told) == 1, run.stdout
        kept = told[0].split("the input is ")[1].split(";")[0]
        assert kept.startswith(f"tests/fuzz/cases/{name}/"), told
        # A found input is the crash's start and whatever bytes the fuzzer put after it.
        assert (tree / kept).read_bytes().startswith(crash_on.encode())


def test_a_lone_target_whose_example_fails_fails_the_run(tree):
    run = fuzz(tree, "bad_example")
    assert run.returncode == 1, run.stdout + run.stderr
    assert run.stdout.startswith("bad_example: FAILED on its examples or kept cases"), run.stdout

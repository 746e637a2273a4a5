"""Fixtures for every journey. docs/testing.md is the guide."""

import pytest

from lumtree import DriverError, JourneyFailure, Stage
from lumtree.gateway import Gateway
from lumtree.window import Window

pytest_plugins = ["lumtree.schedule"]


@pytest.fixture
def stage(tmp_path):
    """Starts players and a server on one clock, and ends them after the journey."""
    stage = Stage(tmp_path)
    yield stage
    stage.close()


@pytest.fixture
def player(stage):
    """The game as a new player first starts it."""
    return stage.player()


@pytest.fixture
def gateway(stage):
    """A way to the stage's server on which web requests can be watched and made to fail."""
    gateway = Gateway(stage.start_server())
    yield gateway
    gateway.close()


@pytest.fixture
def window(tmp_path):
    """The real program on a display of its own."""
    window = Window(tmp_path / "window")
    yield window
    window.kill()


@pytest.hookimpl(hookwrapper=True)
def pytest_pyfunc_call(pyfuncitem):
    """Makes the final checks part of the journey, and adds the screens to a failure's report."""
    __tracebackhide__ = True
    stage = pyfuncitem.funcargs.get("stage")
    journey = pyfuncitem.obj

    def checked(**fixtures):
        __tracebackhide__ = True
        try:
            journey(**fixtures)
        except Exception as failure:
            pyfuncitem.add_report_section("call", "screens", report(stage, failure))
            raise
        stage.finish()

    if stage:
        pyfuncitem.obj = checked
    yield
    pyfuncitem.obj = journey


def report(stage, failure):
    described = isinstance(failure, JourneyFailure) and len(stage.players) == 1
    lines = [] if described else [stage.describe()]
    for player in stage.players:
        if player.running:
            try:
                lines.append(f"picture: {player.shot(stage.folder / f'{player.name}.png')}")
            except DriverError as error:
                lines.append(str(error))
    return "\n".join([*lines, f"logs and data: {stage.folder}"])

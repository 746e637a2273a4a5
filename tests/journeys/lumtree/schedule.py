"""The order in which journeys run, and the jobs they share with the areas' tests.

Each journey's cost, the processor seconds of its games and server and of the harness, is kept in
`build/journey_costs.json` after a run, and the heaviest journeys start first, so that no worker is
left alone with a long one at the end. Before a first run the costs come from
`tests/journeys/costs.json`. Under ./test a journey takes a byte of the pipe named by
LUMTREE_JOB_TOKENS while it runs, as the areas' tests do.
"""

import json
import os
import resource
import select
import statistics

import pytest

from .driver import BUILD, ROOT

COSTS = BUILD / "journey_costs.json"
FIRST_COSTS = ROOT / "tests" / "journeys" / "costs.json"
COST_KEY = "cpu_seconds"
# What this run measured, by journey.
measured = {}


def load_costs():
    for path in (COSTS, FIRST_COSTS):
        try:
            return json.loads(path.read_text())
        except (OSError, ValueError):
            continue
    return {}


def processor_seconds():
    own = resource.getrusage(resource.RUSAGE_SELF)
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    return own.ru_utime + own.ru_stime + children.ru_utime + children.ru_stime


class JobPipe:
    """A byte of the shared pipe for as long as a journey runs."""

    def __init__(self, path):
        self.pipe = os.open(path, os.O_RDWR | os.O_NONBLOCK)

    def take(self):
        while True:
            try:
                if os.read(self.pipe, 1):
                    return
            except BlockingIOError:
                pass
            select.select([self.pipe], [], [], 1)

    def give(self):
        os.write(self.pipe, b"+")


def pytest_configure(config):
    path = os.environ.get("LUMTREE_JOB_TOKENS")
    config.job_pipe = JobPipe(path) if path else None


def pytest_collection_modifyitems(items):
    """The heaviest first; a journey not yet measured counts as a middling one."""
    costs = load_costs()
    known = [costs[item.nodeid] for item in items if item.nodeid in costs]
    middle = statistics.median(known) if known else 0
    items.sort(key=lambda item: -costs.get(item.nodeid, middle))


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_protocol(item):
    pipe = item.config.job_pipe
    if pipe:
        pipe.take()
    item.started_at = processor_seconds()
    try:
        yield
    finally:
        if pipe:
            pipe.give()


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    if call.when == "teardown" and hasattr(item, "started_at"):
        spent = processor_seconds() - item.started_at
        outcome.get_result().user_properties.append((COST_KEY, round(spent, 2)))


def pytest_runtest_logreport(report):
    """Gathers the costs where the run is reported, which with workers is the controller."""
    if report.when == "teardown":
        for key, value in report.user_properties:
            if key == COST_KEY:
                measured[report.nodeid] = value


def pytest_sessionfinish(session):
    config = session.config
    if hasattr(config, "workerinput") or not measured:
        return
    costs = {**load_costs(), **measured}
    try:
        COSTS.write_text(json.dumps(costs, indent=0, sort_keys=True) + "\n")
    except OSError:
        pass


def pytest_terminal_summary(terminalreporter):
    if measured:
        terminalreporter.write_line(
            f"{len(measured)} journeys, {sum(measured.values()):.0f} processor seconds in all")


@pytest.hookimpl(optionalhook=True)
def pytest_xdist_make_scheduler(config, log):
    """Hands the workers one journey at a time, in order, where xdist would hand out runs of them."""
    if config.getvalue("dist") != "load":
        return None
    from xdist.scheduler import LoadScheduling

    class InOrder(LoadScheduling):
        def schedule(self):
            assert self.collection_is_completed
            if self.collection is not None:
                for node in self.nodes:
                    self.check_schedule(node)
                return
            if not self._check_nodes_have_same_collection():
                self.log("**Different tests collected, aborting run**")
                return
            self.collection = list(self.node2collection.values())[0]
            self.pending[:] = range(len(self.collection))
            # A worker runs a journey once it knows the one after it: two each.
            for _ in range(2):
                for node in self.nodes:
                    if self.pending:
                        self._send_tests(node, 1)
            if not self.pending:
                for node in self.nodes:
                    node.shutdown()

        def check_schedule(self, node, duration=0):
            if node.shutting_down:
                return
            if not self.pending:
                node.shutdown()
            elif len(self.node2pending[node]) < 2:
                self._send_tests(node, 1)

    return InOrder(config, log)

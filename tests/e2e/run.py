"""Runs the end-to-end tests (called by run.sh with Debian's /usr/bin/python3).

Arguments name modules without their "test_" (viewer, installed) or cases within them
(viewer.HoverTest, viewer.HoverTest.test_...). Without arguments every module runs but
"installed", which needs TABULO_INSTALLED_VIEWER.
"""

import os
import signal
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import harness  # noqa: E402 - after the path is set

DEFAULT_EXCLUDED = {"test_installed"}


class ArtifactResult(unittest.TextTestResult):
    """Saves the screen and the viewers' output at a failure, while the case's viewers still run."""

    def _keep(self, test):
        if isinstance(test, harness.ViewerTestCase):
            try:
                saved = test.save_artifacts()
                self.stream.writeln(f"\n  saved: {', '.join(saved)}")
            except Exception as error:  # noqa: BLE001 - the failure itself is what matters
                self.stream.writeln(f"\n  (could not save artifacts: {error!r})")

    def addFailure(self, test, err):
        self._keep(test)
        super().addFailure(test, err)

    def addError(self, test, err):
        self._keep(test)
        super().addError(test, err)

    def addSubTest(self, test, subtest, err):
        if err is not None:
            self._keep(test)
        super().addSubTest(test, subtest, err)


def test_names(arguments):
    if not arguments:
        modules = sorted(p.stem for p in HERE.glob("test_*.py"))
        return [m for m in modules if m not in DEFAULT_EXCLUDED]
    return [a if a.startswith("test_") else "test_" + a for a in arguments]


def _interrupt(signum, _frame):
    raise KeyboardInterrupt(f"signal {signum}")


def main(arguments):
    if any(a in ("-h", "--help") for a in arguments):
        print(__doc__)
        return 0
    binary = harness.viewer_binary()
    if not os.access(binary, os.X_OK):
        print(f"e2e: no viewer at {binary}; build it (cmake --build build) or set TABULO_VIEWER", file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, _interrupt)
    signal.signal(signal.SIGHUP, _interrupt)
    suite = unittest.defaultTestLoader.loadTestsFromNames(test_names(arguments))
    runner = unittest.TextTestRunner(verbosity=2, resultclass=ArtifactResult)
    try:
        result = runner.run(suite)
    except KeyboardInterrupt as interrupt:
        print(f"\ne2e: interrupted ({interrupt or 'Ctrl+C'}); ending what the suite started", file=sys.stderr)
        return 130
    finally:
        # A second Ctrl+C must not cut the clean-up short.
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        if harness.Session.current is not None:
            harness.Session.current.stop()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

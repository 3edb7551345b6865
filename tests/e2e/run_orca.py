"""Starts Orca with its debug log written line by line, for the screen-reader tests.

    run_orca.py LOG PREFS

Orca's own command line buffers its debug file and looks for other Orca processes by name (and with
--replace ends them); this starts Orca's main loop directly, as a plain python3 process, with LOG
opened line-buffered in append mode (so that the test's marks and Orca's lines interleave in order)
and PREFS as a settings folder of its own.
"""

import sys


def main():
    log, prefs = sys.argv[1], sys.argv[2]
    from orca import debug

    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "a", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# End-to-end tests of the real viewer on Xvfb with openbox, driven by xdotool and read through AT-SPI.
#   tests/e2e/run.sh                   every module but "installed"
#   tests/e2e/run.sh viewer            one module; viewer.HoverTest or viewer.HoverTest.test_... for less
#   TABULO_INSTALLED_VIEWER=/usr/bin/tabuloscope tests/e2e/run.sh installed
# TABULO_VIEWER names the binary under test (default build/tabuloscope). Screenshots and logs of
# failures go to build/e2e-artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

"$here/../../scripts/install-deps.sh"
# Calc copies the rows that test_editor_bulk.py pastes; a Gtk program holds them on the clipboard.
"$here/../../scripts/install-deps.sh" libreoffice-calc-nogui gir1.2-gtk-3.0
# test_languages.py runs the viewer in a German session.
"$here/../../scripts/ensure-locales.sh" de_DE.UTF-8
# The screen reader's stage (test_orca.py, test_orca_editor.py) skips, saying so, when these cannot be installed.
"$here/../../scripts/install-deps.sh" orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 \
    || echo "run.sh: Orca could not be installed; the screen-reader tests will be skipped" >&2
# Debian's python3, which has python3-pyatspi; not whatever python3 comes first on PATH.
exec /usr/bin/python3 "$here/run.py" "$@"

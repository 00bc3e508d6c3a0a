#!/usr/bin/env bash
# The end-to-end check: the built window laid out as an installed program for a user without data, driven through
# the accessibility bus under Xvfb with a window manager and a private D-Bus session.
# usage: uctan_uca.sh BUILD_DIR SOURCE_DIR     (exit 77: the desktop pieces are missing, the test is skipped)
set -uo pipefail
build=$1
kaynak=$2
burasi=$(cd "$(dirname "$0")" && pwd)
for p in Xvfb xdotool matchbox-window-manager dbus-run-session xprop; do
    command -v "$p" >/dev/null || { echo "SKIP $p is missing: scripts/install-deps.sh installs it"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    { echo "SKIP python3-gi with gir1.2-atspi-2.0 is missing: scripts/install-deps.sh installs it"; exit 77; }

gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
mkdir -p "$gecici/kok/bin" "$gecici/kok/share/kelvarin" "$gecici/ev/Documents"
cp "$build/bin/kelvarin" "$build/bin/kelvarin-hesap" "$gecici/kok/bin/"
cp -r "$kaynak/dist/Data" "$gecici/kok/share/kelvarin/"
bash "$burasi/gui-session.sh" --wm matchbox -- /usr/bin/python3 "$burasi/uctan_uca.py" "$gecici"

# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""An IBus panel that shows nothing and writes down where the input method
would open its windows: each text cursor location that IBus tells its panel,
as "x y width height" in screen pixels, one line each, to the file named by
its argument. Started by scripts/lib/ibus.sh once the daemon answers; it writes
"ready" to the file's side file FILE.ready once it is the panel."""

import sys

import gi

gi.require_version("IBus", "1.0")
from gi.repository import GLib, IBus  # noqa: E402


class RecordingPanel(IBus.PanelService):
    def __init__(self, bus, log):
        super().__init__(connection=bus.get_connection(), object_path=IBus.PATH_PANEL)
        self.log = log

    def do_set_cursor_location(self, x, y, width, height):
        self.log.write(f"{x} {y} {width} {height}\n")
        self.log.flush()


def main():
    path = sys.argv[1]
    bus = IBus.Bus()
    if not bus.is_connected():
        sys.exit("cannot reach the IBus daemon")
    with open(path, "a", encoding="utf-8") as log:
        panel = RecordingPanel(bus, log)  # noqa: F841 (it serves while the loop runs)
        bus.request_name(IBus.SERVICE_PANEL, IBus.BusNameFlag.REPLACE_EXISTING)
        with open(path + ".ready", "w", encoding="utf-8") as ready:
            ready.write("ready\n")
        GLib.MainLoop().run()


if __name__ == "__main__":
    main()

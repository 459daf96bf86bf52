# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's windows as a screen reader does: over the accessibility bus
(AT-SPI), through libatspi (Debian: gir1.2-atspi-2.0, python3-gi, at-spi2-core,
dbus-daemon). Reading never moves the mouse, takes the focus or sends a key.

Each session gets buses of its own: a private session bus with no service folders (so
nothing else is started on it), and the accessibility bus that at-spi-bus-launcher
starts on it. Programs find them through the environment that env() gives.

Qt 6.4 registers its widgets only with QT_LINUX_ACCESSIBILITY_ALWAYS_ON (or a launcher
that says accessibility is on) and never when AT_SPI_BUS_ADDRESS is set, so that
variable is removed. libatspi caches what it reads; the cache is switched off for every
program, so each read sees the window as it is now.
"""
import os
import subprocess
import time

from xsezeni import DriveError, stop_process, wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class A11yBus:
    def __init__(self, display, folder):
        self.folder = folder
        os.makedirs(folder, mode=0o700, exist_ok=True)
        config = os.path.join(folder, "session.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(dir=folder))
        reader, writer = os.pipe()
        self.session = subprocess.Popen(
            ["dbus-daemon", "--config-file=" + config, "--nofork",
             "--print-address=%d" % writer], pass_fds=(writer,), stdout=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as pipe:
            self.address = pipe.readline().strip()
        if not self.address:
            raise DriveError("the private session bus did not start")
        self._env = {"DBUS_SESSION_BUS_ADDRESS": self.address, "XDG_RUNTIME_DIR": folder,
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "DISPLAY": display}
        env = dict(os.environ, **self._env)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.launcher = subprocess.Popen(
            [LAUNCHER, "--launch-immediately", "--a11y=1"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(os.path.join(folder, "at-spi")), 10,
                   "the accessibility bus")
        # This process reads through the same buses; libatspi picks them up at first use.
        os.environ.update(self._env)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi
        Atspi.init()

    def env(self):
        return dict(self._env, AT_SPI_BUS_ADDRESS="")

    def stop(self):
        # The launcher ends the accessibility bus it started; the registry daemon leaves
        # with that bus.
        stop_process(self.launcher)
        stop_process(self.session)

    # --- reading ---------------------------------------------------------------------

    def _apps(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None:
                app.set_cache_mask(self.Atspi.Cache.NONE)
                app.clear_cache()
                yield app

    def windows(self, pid=None):
        """[(accessible, node without children)] of the visible top-level windows."""
        found = []
        for app in self._apps():
            try:
                if pid is not None and app.get_process_id() != pid:
                    continue
                for i in range(app.get_child_count()):
                    w = app.get_child_at_index(i)
                    if w is not None and "visible" in self._states(w):
                        found.append((w, Node(self, w)))
            except Exception:
                continue  # the program went away meanwhile
        return found

    def window(self, title, pid=None):
        """The window with that title; the active one where several have it."""
        matches = [(w, n) for w, n in self.windows(pid) if n["name"] == title]
        if not matches:
            return None
        active = [m for m in matches if "active" in m[1]["states"]]
        return (active or matches)[-1][0]

    def tree(self, title, pid=None, timeout=5):
        w = wait_until(lambda: self.window(title, pid), timeout, "%s on the bus" % title)
        return Node(self, w)

    def _states(self, acc):
        return [s.value_nick for s in acc.get_state_set().get_states()]


class Node(dict):
    """One accessible object as a dict: role, name, description, states, text (of the
    Text interface, else None), actions, extents (x, y, w, h on the screen), children.
    Each field is read over the bus when it is first asked for: a window of many widgets
    is read in a fraction of the calls."""

    def __init__(self, bus, acc):
        super().__init__()
        self.bus, self.acc = bus, acc

    def __bool__(self):
        return True  # a node is there even before any of its fields is read

    def __missing__(self, key):
        value = getattr(self, "_read_" + key)()
        self[key] = value
        return value

    def _read_role(self):
        return self.acc.get_role_name()

    def _read_name(self):
        return self.acc.get_name() or ""

    def _read_description(self):
        return self.acc.get_description() or ""

    def _read_states(self):
        return self.bus._states(self.acc)

    def _read_text(self):
        text = self.acc.get_text_iface()
        return None if text is None else text.get_text(0, text.get_character_count())

    def _read_actions(self):
        action = self.acc.get_action_iface()
        if action is None:
            return []
        return [action.get_action_name(i) for i in range(action.get_n_actions())]

    def _read_extents(self):
        component = self.acc.get_component_iface()
        if component is None:
            return None
        r = component.get_extents(self.bus.Atspi.CoordType.SCREEN)
        return (r.x, r.y, r.width, r.height)

    def _read_children(self):
        found = (self.acc.get_child_at_index(i) for i in range(self.acc.get_child_count()))
        return [Node(self.bus, c) for c in found if c is not None]


def nodes(tree):
    """Every node of a tree, the root first."""
    yield tree
    for child in tree["children"]:
        yield from nodes(child)


def texts(tree):
    """What a person reads in the window, row by row from the top, left to right: names of
    labels, buttons and list items, contents of text boxes. Hidden widgets are left out."""
    found = []
    for n in nodes(tree):
        if n is tree or "showing" not in n["states"] or not n["extents"]:
            continue
        value = n["text"] if n["text"] is not None else n["name"]
        if value and n["role"] not in ("filler", "panel", "frame", "dialog"):
            x, y, w, h = n["extents"]
            found.append((y + h // 2, x, value))
    found.sort()
    rows, last = [], None
    for mid, x, value in found:
        if last is None or mid - last > 6:
            rows.append([])
        rows[-1].append((x, value))
        last = mid
    return [value for row in rows for _, value in sorted(row)]


def find(tree, role=None, name=None, description=None):
    return [n for n in nodes(tree)
            if (role is None or n["role"] == role) and (name is None or n["name"] == name)
            and (description is None or n["description"] == description)]


def text_after(tree, caption):
    """The value shown with a caption: the label that carries the caption as its
    description, else the text that follows the caption in reading order."""
    described = [n for n in find(tree, description=caption) if n["role"] == "label"]
    if described:
        return described[0]["name"]
    shown = texts(tree)
    if caption in shown and shown.index(caption) + 1 < len(shown):
        return shown[shown.index(caption) + 1]
    raise DriveError("no text after %r in %r" % (caption, shown))


def press(bus, node, action_name=None):
    """Runs a node's action (Press, Toggle, ShowMenu) as a screen reader user does."""
    names = node["actions"]
    wanted = action_name or next((a for a in ("Press", "Toggle", "ShowMenu") if a in names), None)
    if wanted not in names:
        raise DriveError("%s %r has no action %s (%s)" % (node["role"], node["name"], wanted, names))
    node.acc.get_action_iface().do_action(names.index(wanted))
    time.sleep(0.05)

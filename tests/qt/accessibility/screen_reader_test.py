#!/usr/bin/python3
"""The real program as a screen reader reads it: its tree, names, states and
actions over the AT-SPI bus, out of process, with keys typed through the X
server. Run inside run-on-atspi-bus.sh:

    run-on-atspi-bus.sh screen_reader_test.py PATH/TO/paliwex
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = None  # set from the command line
# Long enough for a program starved of the processor on a loaded machine:
# each wait ends as soon as what it waits for happens.
WAIT_LIMIT = 240.0


def pump(seconds=0.0):
    """Handles the bus's messages (events among them) for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, what, timeout=WAIT_LIMIT, seen=None):
    """Polls `condition` between the bus's messages; on timeout fails with
    what `seen()` (if given) says was there instead."""
    start = time.monotonic()
    while time.monotonic() < start + timeout:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    saw = f"; saw {seen()}" if seen else ""
    raise AssertionError(f"timed out after {time.monotonic() - start:.0f} s waiting for {what}{saw}")


def role(node):
    return node.get_role_name()


def states(node):
    state_set = node.get_state_set()
    return {s for s in (Atspi.StateType.SHOWING, Atspi.StateType.CHECKED,
                        Atspi.StateType.FOCUSED, Atspi.StateType.ACTIVE)
            if state_set.contains(s)}


def showing(node):
    return Atspi.StateType.SHOWING in states(node)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find_all(root, role_name, name=None):
    return [n for n in walk(root)
            if role(n) == role_name and (name is None or n.get_name() == name)]


def find(root, role_name, name):
    found = find_all(root, role_name, name)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} objects of role {role_name!r} named {name!r}; "
                             f"the tree:\n{describe(root)}")
    return found[0]


def describe(root):
    lines = []

    def visit(node, depth):
        lines.append("  " * depth + f"[{role(node)}] {node.get_name()!r}")
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                visit(child, depth + 1)
    visit(root, 0)
    return "\n".join(lines)


def extents(node):
    return node.get_extents(Atspi.CoordType.SCREEN)


def action_names(node):
    if "Action" not in node.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def do_action(node, name):
    names = action_names(node)
    if name not in names:
        raise AssertionError(f"{node.get_name()!r} offers {names}, not {name!r}")
    Atspi.Action.do_action(node, names.index(name))


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


# What a screen reader reads of a dialog as it opens, beside its name and
# role: Orca 43's "unrelated labels" (script_utilities.unrelatedLabels, with
# the three words its speech generator asks of a dialog or a panel).
ORCA_LABEL_ROLES = {"label", "static"}
ORCA_UNSEARCHED_ROLES = {"combo box", "list box", "menu", "menu bar", "scroll pane",
                         "split pane", "table", "tree", "tree table"}


def unrelated_labels(root, minimum_words=3):
    """The names Orca reads, in the order it reads them: labels under the root
    that show and have no relation at all, searched through showing objects
    of any role but those holding a component's own labels; but not a name
    of the root or of the label's parent, a name of fewer words, or a part of
    the root's name; each name once, the last label of it kept; sorted top
    to bottom, then left to right."""
    labels = []

    def search(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None or role(child) in ORCA_UNSEARCHED_ROLES or not showing(child):
                continue
            if role(child) in ORCA_LABEL_ROLES and not child.get_relation_set():
                labels.append(child)
            search(child)
    search(root)

    root_name = root.get_name()
    by_name = {}
    for label in labels:
        name = label.get_name() or (text_of(label) if "Text" in label.get_interfaces() else "")
        if not name or name in (root_name, label.get_parent().get_name()):
            continue
        if len(name.split()) < minimum_words or name in root_name:
            continue
        by_name[name] = label
    return [name for name, label in sorted(by_name.items(),
                                           key=lambda item: (extents(item[1]).y,
                                                             extents(item[1]).x))]


class ScreenReader(unittest.TestCase):
    """One run of the real program a test, with a stand-in for the desktop's
    opener on its PATH that records the addresses it is given."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.addCleanup(self.scratch.cleanup)
        self.opened = os.path.join(self.scratch.name, "opened")
        opener = os.path.join(self.scratch.name, "xdg-open")
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{self.opened}"\n')
        os.chmod(opener, 0o755)

        self.events = []
        self.listener = Atspi.EventListener.new(self.events.append)
        self.listener.register("object:state-changed:showing")
        self.addCleanup(self.listener.deregister, "object:state-changed:showing")

        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="pl_PL.UTF-8",
                   PATH=self.scratch.name + os.pathsep + os.environ["PATH"])
        self.process = subprocess.Popen(PROGRAM, env=env)
        self.addCleanup(self.stop)
        self.app = wait_for(self.application, "the program on the AT-SPI bus",
                            seen=self.applications_on_bus)
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = wait_for(lambda: self.window("frame", "Paliwex"), "the main window",
                              seen=lambda: "the tree:\n" + describe(self.app))
        self.x_window = wait_for(lambda: self.x_window_titled("Paliwex"), "the X window",
                                 seen=lambda: "no visible X window of the program titled Paliwex")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode}")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def applications_on_bus(self):
        desktop = Atspi.get_desktop(0)
        apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
        return "applications " + repr([(a.get_name(), a.get_process_id()) for a in apps if a]) \
            + f" (the program's process {self.process.pid}, running)"

    def window(self, role_name, name):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and role(child) == role_name and child.get_name() == name \
                    and showing(child):
                return child
        return None

    def x_window_titled(self, title):
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def keys(self, *keys):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window, "key", *keys],
                       check=True)
        pump(0.2)

    def type(self, text):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window, "type", text],
                       check=True)
        pump(0.2)

    def test_main_window_reads_every_control_in_its_true_role(self):
        frame = self.frame
        wait_for(lambda: Atspi.StateType.ACTIVE in states(frame), "the window active")
        for group in ("Podaj stosunek oleju do benzyny", "Podaj ilość komponentu",
                      "Wybierz rodzaj komponentu", "Wynik"):
            panel = find(frame, "panel", group)
            self.assertTrue(showing(panel), group)
        for text in ("1 :", "Do sporządzenia mieszanki o poda-",
                     "nym stosunku potrzebujesz jeszcze:"):
            self.assertTrue(showing(find(frame, "label", text)), text)
        for edit in ("Podaj stosunek oleju do benzyny", "Podaj ilość komponentu", "Wynik"):
            find(frame, "text", edit)
        ratio = find(frame, "text", "Podaj stosunek oleju do benzyny")
        wait_for(lambda: Atspi.StateType.FOCUSED in states(ratio), "the ratio focused")

        # Each radio button in its group's panel, with its checked state.
        radios = {
            "Podaj ilość komponentu": [("litrów", True), ("mililitrów", False)],
            "Wybierz rodzaj komponentu": [("benzyna", True), ("olej", False)],
            "Wynik": [("litrów", True), ("mililitrów", False)],
        }
        for group, expected in radios.items():
            panel = find(frame, "panel", group)
            got = [(r.get_name(), Atspi.StateType.CHECKED in states(r))
                   for r in find_all(panel, "radio button")]
            self.assertEqual(got, expected, group)
        self.assertEqual(find_all(frame, "check box"), [])

        self.assertTrue(showing(find(frame, "push button", "Oblicz")))
        warning = find(frame, "notification", "Używaj tylko cyfr!")
        self.assertFalse(showing(warning))
        separators = find_all(frame, "separator")
        self.assertEqual([s.get_name() for s in separators], [""])
        self.assertFalse(showing(separators[0]))
        menu_bar = find_all(frame, "menu bar")[0]
        self.assertEqual([find_all(menu_bar, "menu item")[i].get_name() for i in (0, 1)],
                         ["Koniec", "O Programie"])

        # Every control that shows lies inside the window, with a size.
        window = extents(frame)
        for node in walk(frame):
            if node is frame or not showing(node):
                continue
            box = extents(node)
            where = f"[{role(node)}] {node.get_name()!r} at {box.x},{box.y} {box.width}x{box.height}"
            self.assertGreater(box.width, 0, where)
            self.assertGreater(box.height, 0, where)
            self.assertGreaterEqual(box.x, window.x, where)
            self.assertGreaterEqual(box.y, window.y, where)
            self.assertLessEqual(box.x + box.width, window.x + window.width, where)
            self.assertLessEqual(box.y + box.height, window.y + window.height, where)

    def test_warning_shows_while_it_stands_in_place_of_the_button(self):
        warning = find(self.frame, "notification", "Używaj tylko cyfr!")
        button = find(self.frame, "push button", "Oblicz")

        def showing_events(detail, since):
            return [e for e in self.events[since:]
                    if e.source is not None and role(e.source) == "notification"
                    and e.detail1 == detail]

        before = len(self.events)
        self.type("5a")
        wait_for(lambda: showing(warning), "the warning to show")
        self.assertFalse(showing(button))
        wait_for(lambda: showing_events(1, before), "the event that the warning shows")

        before = len(self.events)
        self.keys("BackSpace")
        wait_for(lambda: not showing(warning), "the warning to go")
        self.assertTrue(showing(button))
        wait_for(lambda: showing_events(0, before), "the event that the warning went")

    def test_result_word_reads_after_every_calculation(self):
        self.type("50")
        self.keys("Tab")
        self.type("5")
        self.keys("Return")
        result = find(self.frame, "text", "Wynik")
        wait_for(lambda: text_of(result) == "0,1", "the result 0,1")
        word = wait_for(lambda: find_all(self.frame, "label", "oleju."), "the word oleju.")[0]
        self.assertTrue(showing(word))

        oil = find(find(self.frame, "panel", "Wybierz rodzaj komponentu"), "radio button", "olej")
        do_action(oil, "Toggle")
        wait_for(lambda: Atspi.StateType.CHECKED in states(oil), "olej checked")
        petrol = find(self.frame, "radio button", "benzyna")
        self.assertNotIn(Atspi.StateType.CHECKED, states(petrol))
        self.keys("Return")
        wait_for(lambda: text_of(result) == "250", "the result 250")
        self.assertEqual(word.get_name(), "benzyny.")

    def test_about_dialog_reads_its_texts_as_it_opens(self):
        self.keys("alt+o")
        dialog = wait_for(lambda: self.window("dialog", "O Programie..."), "the About dialog")
        read = unrelated_labels(dialog)
        starts = ["Program wspomagający dobranie", "Program jest darmowy",
                  "Po najnowszą wersję zajrzyj na"]
        self.assertEqual(len(read), len(starts), read)
        for name, start in zip(read, starts):
            self.assertTrue(name.startswith(start), (start, read))
        self.assertEqual(read[-1], starts[-1])
        # A group box labels the fields in it, both ways, and not the texts.
        def relations(node):
            return [(r.get_relation_type().value_nick, role(r.get_target(i)),
                     r.get_target(i).get_name())
                    for r in node.get_relation_set() for i in range(r.get_n_targets())]
        self.assertEqual(relations(find(dialog, "panel", "Paliwex v1.0")), [])
        group = "Podaj stosunek oleju do benzyny"
        self.assertEqual(relations(find(self.frame, "text", group)),
                         [("labelled-by", "panel", group)])
        self.assertEqual(relations(find(self.frame, "panel", group)),
                         [("label-for", "text", group)])
        self.assertEqual(relations(find(self.frame, "label", "1 :")), [])

    def test_long_result_reads_from_its_first_character(self):
        result = find(self.frame, "text", "Wynik")
        field = extents(result)
        for ratio, amount, expected in (("30", "1", "0,0333333333333333"),
                                        ("7", "1", "0,142857142857143")):
            self.keys("ctrl+a")
            self.type(ratio)
            self.keys("Tab", "ctrl+a")
            self.type(amount)
            self.keys("Return", "shift+Tab")
            wait_for(lambda: text_of(result) == expected, f"the result {expected}")
            self.assertEqual(Atspi.Text.get_caret_offset(result), 0, expected)
            first = Atspi.Text.get_character_extents(result, 0, Atspi.CoordType.SCREEN)
            self.assertGreater(first.width, 0, expected)
            self.assertTrue(field.x <= first.x and first.x + first.width <= field.x + field.width,
                            f"{expected}: its first character at {first.x}+{first.width}, "
                            f"the field at {field.x}+{field.width}")

    def recorded(self):
        """What the opener recorded so far; nothing when it was not called."""
        try:
            with open(self.opened) as recorded:
                return recorded.read()
        except FileNotFoundError:
            return ""

    def test_about_dialog_reads_its_texts_and_its_link_opens_the_address(self):
        self.keys("alt+o")
        dialog = wait_for(lambda: self.window("dialog", "O Programie..."), "the About dialog")
        self.assertTrue(showing(find(dialog, "panel", "Paliwex v1.0")))
        labels = [n.get_name() for n in find_all(dialog, "label")]
        self.assertIn("Po najnowszą wersję zajrzyj na", labels)
        self.assertEqual(len(labels), 3, labels)
        self.assertTrue(all(labels), labels)

        link = find(dialog, "link", "http://paliwex.github.io")
        self.assertTrue(showing(link))
        self.assertEqual(action_names(link), ["click"])
        do_action(link, "click")
        # The opener's script may have made the file and not yet written
        # its line: wait for a whole line, then read all it recorded.
        wait_for(lambda: self.recorded().endswith("\n"), "the opener to record an address",
                 seen=self.recorded)
        self.assertEqual(self.recorded(), "http://paliwex.github.io\n")

        do_action(find(dialog, "push button", "OK"), "Press")
        wait_for(lambda: self.window("dialog", "O Programie...") is None, "the dialog to close")
        wait_for(lambda: Atspi.StateType.ACTIVE in states(self.frame), "the main window active")


if __name__ == "__main__":
    # A cross build's program starts through its emulator, named by PALIWEX_EMULATOR.
    PROGRAM = [os.environ["PALIWEX_EMULATOR"]] if os.environ.get("PALIWEX_EMULATOR") else []
    PROGRAM.append(sys.argv.pop(1))
    unittest.main(verbosity=2)

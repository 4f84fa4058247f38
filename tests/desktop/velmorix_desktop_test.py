"""The built program driven from outside, as a screen reader or a person does it.

Controls are found over the accessibility bus by role and accessible name; keys and clicks
go through the X server (xdotool); titles are read from it (xprop). Each test starts the
program afresh, with settings of its own. What the window shows is checked against
velmorix-reading, which gives the same reading on the command line.

Run by tests/desktop/run, which gives it a desktop and an accessibility bus:
    tests/desktop/run BIN_DIR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else "build/test/bin"


SIGNS = ["", "ARIES", "TAURUS", "GEMINI", "CANCER", "LEO", "VIRGO", "LIBRA", "SCORPIO",
         "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"]


def wait_for(what, seconds=10.0, step=0.05):
    """The first true answer of what(), or None when the time runs out."""
    end = time.monotonic() + seconds
    while True:
        try:
            found = what()
        except Exception:  # a node may go away while it is looked at
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(step)


def descendants(node):
    stack = [node]
    while stack:
        current = stack.pop()
        for i in range(current.childCount):
            child = current.getChildAtIndex(i)
            if child is not None:
                yield child
                stack.append(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def text_of(node):
    return node.queryText().getText(0, -1)


class Program:
    """The program running on the test's desktop, with settings of its own."""

    def __init__(self, home):
        env = dict(os.environ, XDG_CONFIG_HOME=home)
        self.process = subprocess.Popen([os.path.join(BIN, "velmorix")], env=env)
        self.app = wait_for(self._find_app, 20)
        if self.app is None:
            raise AssertionError("velmorix did not appear on the accessibility bus")
        self.main = wait_for(lambda: self.window("Velmorix: star signs and numerology"), 20)
        if self.main is None:
            raise AssertionError("the main window did not appear")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def quit(self):
        self.process.terminate()
        self.process.wait(10)

    def window(self, name):
        """A window of the program on screen, by its accessible name."""
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.name == name and showing(child):
                return child
        return None

    def messages_shown(self):
        """The message boxes on screen."""
        return [box for box in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                if box is not None and box.getRole() == pyatspi.ROLE_ALERT and showing(box)]

    def message(self):
        """The message box on screen, if any."""
        return next(iter(self.messages_shown()), None)

    def control(self, role, name, inside=None):
        """A control by its role (None: any) and accessible name."""
        return wait_for(lambda: next(
            (n for n in descendants(inside or self.main)
             if (role is None or n.getRole() == role) and n.name == name), None))

    def type_into(self, name, text):
        """A click into the box, its text selected and replaced by typing."""
        box = self.control(pyatspi.ROLE_TEXT, name)
        self.click(box)
        xdotool("key", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "10", text)

    def choose_month(self, month):
        """A click opens the list; Home, one Down a month, and Return choose."""
        # Found by its role: once a month is chosen the list is announced by the month.
        combo = wait_for(lambda: next(n for n in descendants(self.main)
                                      if n.getRole() == pyatspi.ROLE_COMBO_BOX))
        self.click(combo)
        items = combo.getChildAtIndex(0)
        wait_for(lambda: showing(items))
        xdotool("key", "Home", *(["Down"] * month), "Return")
        wait_for(lambda: not showing(items))

    def click(self, node, dx=None, dy=None):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x = extents.x + (extents.width // 2 if dx is None else dx)
        y = extents.y + (extents.height // 2 if dy is None else dy)
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def press(self, name, inside=None):
        self.click(self.control(pyatspi.ROLE_PUSH_BUTTON, name, inside))

    def answer_message(self):
        box = wait_for(self.message)
        # A caption is read by its accessible name, which is its text.
        text = " ".join(n.name for n in descendants(box)
                        if n.getRole() == pyatspi.ROLE_LABEL and n.name)
        self.press("OK", box)
        wait_for(lambda: not self.message())
        return text

    def list_items(self, window):
        listing = self.control(pyatspi.ROLE_LIST, window.name, window)
        return listing, [listing.getChildAtIndex(i) for i in range(listing.childCount)]

    def box_text(self, name):
        return text_of(self.control(pyatspi.ROLE_TEXT, name))



def reading(*args):
    out = subprocess.run([os.path.join(BIN, "velmorix-reading"), *args, "--json"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp()
        self.program = Program(self.home)

    def tearDown(self):
        self.program.quit()
        shutil.rmtree(self.home, ignore_errors=True)

    def type_reading(self, name, day, month, year, time_text):
        p = self.program
        p.type_into("Name", name)
        p.type_into("Day of birth", day)
        p.choose_month(month)
        p.type_into("Year of birth", year)
        p.type_into("Time of birth, 24-hour clock", time_text)

    def test_a_whole_reading_shows_what_the_command_line_gives(self):
        p = self.program
        self.type_reading("John Smith", "22", 11, "1972", "11:45")
        xdotool("key", "Return")
        expected = reading("--name", "John Smith", "--day", "22", "--month", "11",
                           "--year", "1972", "--time", "11:45")["ChartResult"]
        self.assertTrue(wait_for(lambda: p.box_text("Birth number, root") != ""))
        for box, field in [("Name number, root", "NameRoot"), ("Name number, compound", "NameCompound"),
                           ("Birth number, root", "BirthNumber"),
                           ("Birth number, compound", "BirthCompound"),
                           ("Life path number, root", "LifePathRoot"),
                           ("Life path number, compound", "LifePathCompound")]:
            self.assertEqual(p.box_text(box), str(expected[field]), box)
        # Each result is read as its caption and its value.
        captions = {n.name.split(": ")[0]: n.name.split(": ", 1)[1]
                    for n in descendants(p.main)
                    if n.getRole() == pyatspi.ROLE_LABEL and ": " in n.name}
        self.assertEqual(captions.get("Sun sign"), SIGNS[expected["SunSign"]])
        self.assertIsNone(p.message())

    def test_a_rejected_date_gives_one_message_and_keeps_the_window(self):
        p = self.program
        self.type_reading("John Smith", "31", 11, "1972", "")
        p.press("Calculate")
        self.assertEqual(p.answer_message(), "Please enter a valid day")
        self.assertEqual(p.messages_shown(), [])
        self.assertEqual(p.box_text("Name number, root"), "8")
        self.assertEqual(p.box_text("Birth number, root"), "")

    def test_one_click_on_a_zone_arrow_with_a_message_pending_is_one_step(self):
        p = self.program
        self.type_reading("John Smith", "22", 11, "1972", "7:30pm")
        zone = p.control(pyatspi.ROLE_SCROLL_BAR, "Time zone: GMT +00")
        before = zone.queryValue().currentValue
        p.click(zone, dy=4)  # the upper arrow
        self.assertIn("24-hour", p.answer_message())
        time.sleep(1)  # longer than a held arrow waits before it repeats
        self.assertEqual(p.messages_shown(), [])
        self.assertEqual(zone.queryValue().currentValue, before - 1)
        self.assertEqual(zone.name, "Time zone: GMT +01")

    def save(self, name, day, month):
        self.type_reading(name, day, month, "1975", "9:05")
        self.program.press("Save this name")

    def open_picker(self):
        p = self.program
        p.press("Select a saved name")
        picker = wait_for(lambda: p.window("Saved names"))
        self.assertIsNotNone(picker)
        return picker

    def test_several_people_saved_chosen_and_one_deleted(self):
        p = self.program
        for name, day, month in [("Cy", "7", 5), ("Ann", "5", 3), ("Bob", "6", 4)]:
            self.save(name, day, month)
        picker = self.open_picker()
        listing, items = p.list_items(picker)
        self.assertEqual([i.name for i in items], ["Ann", "Bob", "Cy"])
        # Delete is off until somebody is chosen; then it deletes that one only.
        delete = p.control(pyatspi.ROLE_PUSH_BUTTON, "Delete", picker)
        self.assertFalse(delete.getState().contains(pyatspi.STATE_ENABLED))
        p.click(items[1])
        self.assertTrue(wait_for(lambda: delete.getState().contains(pyatspi.STATE_ENABLED)))
        p.click(delete)
        self.assertTrue(wait_for(lambda: [i.name for i in p.list_items(picker)[1]] == ["Ann", "Cy"]))
        self.assertFalse(delete.getState().contains(pyatspi.STATE_ENABLED))
        p.click(p.list_items(picker)[1][1])
        p.press("Ok", picker)
        self.assertTrue(wait_for(lambda: p.box_text("Name") == "Cy"))
        self.assertEqual(p.box_text("Day of birth"), "07")
        # After a restart the same two are kept.
        p.quit()
        self.program = p = Program(self.home)
        picker = self.open_picker()
        self.assertEqual([i.name for i in p.list_items(picker)[1]], ["Ann", "Cy"])
        xdotool("key", "Escape")
        self.assertTrue(wait_for(lambda: p.window("Saved names") is None))

    def test_f1_opens_the_help_of_the_window_in_use(self):
        p = self.program
        self.save("Ann", "5", 3)
        # Each window, and the heading its page begins with.
        for opener, window, heading in [
                (None, "Velmorix: star signs and numerology", "Entering a reading"),
                ("Select a saved name", "Saved names", "Saved names"),
                ("Summary of the reading", "Summary of the reading", "The summary")]:
            if opener:
                p.press(opener)
                self.assertIsNotNone(wait_for(lambda: p.window(window)), window)
            xdotool("key", "F1")
            help_window = wait_for(lambda: p.window("Velmorix Help"))
            self.assertIsNotNone(help_window, window)
            page = p.control(None, "Help page", help_window)
            self.assertTrue(wait_for(lambda: text_of(page).lstrip().startswith(heading)),
                            (window, text_of(page)[:80]))
            xdotool("key", "Escape")  # the help, then the window it was opened from
            wait_for(lambda: p.window("Velmorix Help") is None)
            if opener:
                xdotool("key", "Escape")
                wait_for(lambda: p.window(window) is None)

    def test_the_summary_shows_the_reading(self):
        p = self.program
        self.type_reading("John Smith", "22", 11, "1972", "11:45")
        xdotool("key", "Return")
        p.press("Summary of the reading")
        summary = wait_for(lambda: p.window("Summary of the reading"))
        self.assertIsNotNone(summary)
        text = text_of(p.control(pyatspi.ROLE_TEXT, "Summary text", summary))
        self.assertIn("Summary for John Smith", text)
        # Its title on the desktop is the name and a blank, nothing added.
        found = subprocess.run(["xdotool", "search", "--name", "^John Smith $"],
                               capture_output=True, text=True).stdout.split()
        self.assertEqual(len(found), 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)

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


MODALITIES = ["", "CARDINAL", "FIXED", "MUTABLE"]
ELEMENTS = ["", "FIRE", "EARTH", "AIR", "WATER"]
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
        # Ready for keys once the window manager has made it the active window.
        if not wait_for(lambda: self.main.getState().contains(pyatspi.STATE_ACTIVE), 20):
            raise AssertionError("the main window did not become active")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def has_loaded(self, library):
        """Whether the running program has a library of that name mapped."""
        with open("/proc/%d/maps" % self.process.pid) as maps:
            return any(library in line for line in maps)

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
        """A click into the box, its text selected and replaced by typing. Keys are sent once
        the box has the focus (a window just started may not take them yet), and the typing
        is done when the box shows the text."""
        box = self.control(pyatspi.ROLE_TEXT, name)
        for _ in range(3):
            self.click(box)
            if wait_for(lambda: box.getState().contains(pyatspi.STATE_FOCUSED), 5):
                break
        xdotool("key", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "10", text)
        if not wait_for(lambda: text_of(box) == text, 10):
            raise AssertionError("%r shows %r, not %r" % (name, text_of(box), text))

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


def reading_lines(*args):
    """The lines "Label:   value" of the text reading, continuation lines joined."""
    out = subprocess.run([os.path.join(BIN, "velmorix-reading"), *args],
                         check=True, capture_output=True, text=True).stdout
    fields, label = {}, None
    for line in out.splitlines():
        if line.startswith(" " * 20) and label:
            fields[label] += " " + line.strip()
        elif len(line) > 20 and line[19] == " " and line[:20].strip():
            label = line[:20].strip().rstrip(":")
            fields[label] = line[20:].strip()
        else:
            label = None
    return fields


def focused(node):
    """The control inside node that has the keyboard focus."""
    return next((n for n in descendants(node)
                 if n.getState().contains(pyatspi.STATE_FOCUSED) and showing(n)), None)


def tab_walk(window, most=80):
    """The names of the controls that Tab visits from the one focused now, until it comes
    back round to it."""
    start = wait_for(lambda: focused(window))
    names = [start.name]
    for _ in range(most):
        previous = focused(window)
        xdotool("key", "Tab")
        current = wait_for(lambda: (lambda f: f if f is not None and f != previous else None)(
            focused(window)), 2)
        if current is None or current == start:
            return names
        names.append(current.name)
    raise AssertionError("Tab never came back round: %s" % names)


class DesktopTest(unittest.TestCase):
    maxDiff = None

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

    def keys(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def tab_to(self, window, name):
        """Tab until the control of that name (or whose name starts so, for a name ending in
        "...") has the focus."""
        def matches(node):
            return node.name.startswith(name[:-3]) if name.endswith("...") else node.name == name
        for _ in range(80):
            now = wait_for(lambda: focused(window), 2)
            if now is not None and matches(now):
                return now
            self.keys("Tab")
        raise AssertionError("Tab never reached %r" % name)

    def test_a_whole_reading_typed_with_the_keys_alone_reads_as_the_command_line_gives(self):
        p = self.program
        # The name box has the focus at start; the month list is chosen by typing.
        self.assertEqual(wait_for(lambda: focused(p.main)).name, "Name")
        xdotool("type", "--delay", "10", "John Smith")
        self.keys("Tab")
        xdotool("type", "--delay", "10", "22")
        self.keys("Tab", "N", "o", "v")
        months = focused(p.main)
        self.assertEqual((months.getRole(), months.name), (pyatspi.ROLE_COMBO_BOX, "Month of birth"))
        self.keys("Tab")
        xdotool("type", "--delay", "10", "1972")
        self.keys("Tab")
        xdotool("type", "--delay", "10", "11:45")
        # Each step of a zone bar recalculates and sends the focus back to the time box.
        for _ in range(2):
            self.tab_to(p.main, "Time zone: GMT ...")
            self.keys("Up")
            wait_for(lambda: focused(p.main).name == "Time of birth, 24-hour clock")
        zone = p.control(pyatspi.ROLE_SCROLL_BAR, "Time zone: GMT +02")
        self.assertIsNotNone(zone)
        # The latitude: the map takes the focus and the keys move its guide, row by row.
        self.tab_to(p.main, "Pick the latitude of birth")
        self.keys("space")
        picker = wait_for(lambda: p.window("Latitude of birth"))
        self.assertIsNotNone(picker)
        latitude = wait_for(lambda: focused(picker))
        self.assertEqual(latitude.getRole(), pyatspi.ROLE_SLIDER)
        self.assertEqual(latitude.name, "Latitude of birth: 0 \u00b0")
        self.keys(*(["Prior"] * 6), "Up")
        self.assertTrue(wait_for(lambda: latitude.name == "Latitude of birth: 51 \u00b0"))
        self.assertEqual(latitude.queryValue().currentValue, 51.46875)
        self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, "51 \u00b0", picker))
        self.keys("Return")
        self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))
        self.assertIsNone(p.message())

        args = ["--name", "John Smith", "--day", "22", "--month", "11", "--year", "1972",
                "--time", "11:45", "--zone", "2", "--latitude", "51.46875"]
        whole = reading(*args)
        r, lines = whole["ChartResult"], reading_lines(*args)
        self.assertTrue(wait_for(lambda: p.box_text("Birth number, root") == str(r["BirthNumber"])))
        for box, field in [("Name number, root", "NameRoot"), ("Name number, compound", "NameCompound"),
                           ("Birth number, root", "BirthNumber"),
                           ("Birth number, compound", "BirthCompound"),
                           ("Life path number, root", "LifePathRoot"),
                           ("Life path number, compound", "LifePathCompound")]:
            self.assertEqual(p.box_text(box), str(r[field]), box)
        for box, line in [("Colours", "Colours"), ("Herbs for health", "Herbs for health"),
                          ("Foods for health", "Foods for health")]:
            self.assertEqual(" ".join(p.box_text(box).split()), lines[line], box)
        # Each result is read as its caption and its value.
        shown = {n.name.split(": ")[0]: n.name.split(": ", 1)[1]
                 for n in descendants(p.main)
                 if n.getRole() == pyatspi.ROLE_LABEL and ": " in n.name.rstrip()}
        sun, decan = lines["Sun sign"].rstrip(")").split(" (")
        self.assertEqual(shown, {
            "Sun sign": SIGNS[r["SunSign"]],
            "Sun sign type": decan,
            "Sun sign modality": lines["Sun sign modality"],
            "Sun sign element": lines["Sun sign element"],
            "Ascendant sign": SIGNS[whole["Ascendant"]["sign"]],
            "Ascendant sign modality": lines["Ascendant modality"],
            "Ascendant sign element": lines["Ascendant element"],
            "Primary modality": MODALITIES[r["PrimaryModality"]],
            "Primary element": ELEMENTS[r["PrimaryElement"]],
            "Ruling planet": lines["Ruling planet"].split(",")[0],
            "Number of the ruling planet": str(r["SunRulerNumber"]),
            "Stones": lines["Stones"],
            "Primary herbs": lines["Primary herbs"],
            "Cautionary months": lines["Cautionary months"],
            "Title of the birthday": "~ %s ~" % whole["Birthday"]["DayTitle"],
        })
        self.assertEqual(sun, SIGNS[r["SunSign"]])
        # Decoration is not read: the title's shadow, the captions the zone bars read out.
        labels = [n.name for n in descendants(p.main)
                  if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]
        for skipped in ["~ %s ~" % whole["Birthday"]["DayTitle"], "GMT", "+", "02", "0"]:
            self.assertNotIn(skipped, labels)
        # The pictures and bars say in their descriptions what their tooltips say.
        described = lambda name: p.control(None, name).description
        self.assertTrue(lines["Major Arcana"].startswith(described("Major Arcana card") + " "))
        self.assertEqual(described("Sun sign picture"), SIGNS[r["SunSign"]].capitalize())
        percents = dict(part.split(": ") for part in
                        lines["Elements"].replace("% ", "%|").split("|"))
        for element, percent in percents.items():
            self.assertEqual(described("%s balance" % element), percent, element)
        self.assertEqual(described("Primary modality: " + MODALITIES[r["PrimaryModality"]]),
                         lines["Primary modality"].split("(")[1].split(")")[0])
        self.assertEqual(p.control(pyatspi.ROLE_LABEL, "Latitude of birth").description, "51\u00b0N")
        self.assertIsNotNone(p.control(pyatspi.ROLE_SCROLL_BAR,
                                       "Correction towards local mean time: +0 hours"))

        # The planet signs, opened and read with the keys.
        self.tab_to(p.main, "Planet signs")
        self.keys("space")
        planets = wait_for(lambda: p.window("Signs of the planets"))
        self.assertIsNotNone(planets)
        signs = sorted(n.name for n in descendants(planets)
                       if n.getRole() == pyatspi.ROLE_LABEL and " in " in n.name)
        self.assertEqual(signs, sorted("%s %s" % (body, sign) for body, sign in lines.items()
                                       if body.endswith(" in")))
        self.assertEqual(len(signs), 11)
        self.keys("Escape")
        self.assertTrue(wait_for(lambda: p.window("Signs of the planets") is None))

    MAIN_TAB_ORDER = [
        "Name", "Day of birth", "Month of birth", "Year of birth", "Time of birth, 24-hour clock",
        "Time zone", "Correction towards local mean time", "Pick the latitude of birth",
        "Calculate", "Clear", "Planet signs", "Select a saved name", "Save this name",
        "Summary of the reading", "Birth Chart", "Help and About", "Name number, root",
        "Name number, compound",
        "Birth number, root", "Birth number, compound", "Life path number, root",
        "Life path number, compound", "Major Arcana card", "Title of the birthday", "Sun sign",
        "Sun sign modality", "Sun sign element", "Ascendant sign", "Ascendant sign modality",
        "Ascendant sign element", "Primary modality", "Primary element", "Sun sign picture",
        "Sun sign type", "Ruling planet", "About Sun Sign", "About Ascendant Sign",
        "About Sun Sign Modality", "About Ascendant Sign Modality", "About Sun Sign Element",
        "About Ascendant Sign Element", "About Primary Modality", "About Primary Element",
        "Colours", "Herbs for health", "Foods for health", "About Cautionary months",
        "Fire balance", "Air balance", "Water balance", "Earth balance"]

    def open_with_keys(self, control, window):
        """Tab to the control, open it with the keys, and wait for its window."""
        p = self.program
        self.tab_to(p.main, control)
        self.keys("Return" if control.endswith("...") else "space")
        opened = wait_for(lambda: p.window(window))
        self.assertIsNotNone(opened, window)
        return opened

    def close_with_escape(self, window):
        self.keys("Escape")
        self.assertTrue(wait_for(lambda: self.program.window(window) is None), window)

    def test_tab_walks_each_window_and_the_keys_open_and_close_them(self):
        p = self.program
        self.save("Ann", "5", 3)
        p.press("Calculate")
        self.assertTrue(wait_for(lambda: p.box_text("Birth number, root") != ""))
        # Every command is on once the reading is shown; only then is the walk complete.
        summary = p.control(pyatspi.ROLE_PUSH_BUTTON, "Summary of the reading")
        self.assertTrue(wait_for(lambda: summary.getState().contains(pyatspi.STATE_ENABLED)))
        p.click(p.control(pyatspi.ROLE_TEXT, "Name"))
        self.assertTrue(wait_for(lambda: focused(p.main).name == "Name"))
        self.assertEqual([name.split(": ")[0] for name in tab_walk(p.main)], self.MAIN_TAB_ORDER)

        # The explanations and documents of the results open from the keys; each text of a
        # popup takes the focus in turn.
        explanation = self.open_with_keys("Primary modality: ...", "Explanation")
        self.assertEqual(len(tab_walk(explanation)), 2)
        self.close_with_escape("Explanation")
        birthday = self.open_with_keys("Title of the birthday: ...", "Birthday")
        self.assertEqual([name.split(": ")[0] for name in tab_walk(birthday)],
                         ["Strengths", "Weaknesses", "Meditation"])
        self.close_with_escape("Birthday")
        note = self.open_with_keys("About Sun Sign", "Note")
        self.assertEqual(len(tab_walk(note)), 1)
        self.close_with_escape("Note")
        document = self.open_with_keys("Sun sign: ...", "Interpretation")
        self.assertEqual(tab_walk(document), ["Interpretation text"])
        self.close_with_escape("Interpretation")

        # The other windows: every command by Tab, with the access keys they carry.
        planets = self.open_with_keys("Planet signs", "Signs of the planets")
        self.assertEqual(tab_walk(planets), ["View Solar System", "Help"])
        self.keys("alt+v")
        drawing = wait_for(lambda: p.window("Solar system at the moment of birth"))
        self.assertIsNotNone(drawing)
        self.assertEqual(tab_walk(drawing), ["Show Moon", "White background", "Help"])
        self.close_with_escape("Solar system at the moment of birth")
        self.close_with_escape("Signs of the planets")
        chart = self.open_with_keys("Birth Chart", "Birth Chart")
        self.assertEqual(tab_walk(chart), [
            # The choices are read by what they hold, and labelled by "Sky" and "Houses".
            "Birth chart wheel: True sky", "True sky", "Placidus",
            "Size of a saved PNG picture, in pixels", "Bodies and angles", "Aspects",
            "Save the chart as a picture", "Preview the printed chart", "Print the chart"])
        self.close_with_escape("Birth Chart")
        summary = self.open_with_keys("Summary of the reading", "Summary of the reading")
        self.assertEqual(tab_walk(summary), ["Summary text", "Preview the printed summary",
                                             "Save the summary as a file", "Print the summary"])
        self.close_with_escape("Summary of the reading")
        saved = self.open_with_keys("Select a saved name", "Saved names")
        self.assertEqual(tab_walk(saved), ["Saved names", "Ok", "Cancel"])
        self.close_with_escape("Saved names")
        chooser = self.open_with_keys("Help and About", "Help or About")
        self.assertEqual(tab_walk(chooser), ["Help", "About"])
        self.close_with_escape("Help or About")
        picker = self.open_with_keys("Pick the latitude of birth", "Latitude of birth")
        self.assertEqual(tab_walk(picker),
                         ["Latitude of birth: 0 \u00b0", "Place of birth", "Places found"])
        self.keys("Return")  # Esc does nothing here; Enter picks the latitude it holds
        self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))

    def test_a_place_found_by_name_fills_latitude_zone_and_correction(self):
        p = self.program
        place = "G\u00f6ttingen, Lower Saxony, Germany"
        # The gazetteer's library is loaded by the first search, not at start.
        self.assertFalse(p.has_loaded("libgeonames"))
        for month, zone, correction in [(1, "+01", "+0"), (7, "+02", "-1")]:
            self.type_reading("Ada Weiss", "15", month, "1990", "08:00")
            self.tab_to(p.main, "Pick the latitude of birth")
            self.keys("space")
            picker = wait_for(lambda: p.window("Latitude of birth"))
            self.assertIsNotNone(picker)
            self.tab_to(picker, "Place of birth")
            # Typed without the accent, as on a keyboard without it; the search folds accents.
            xdotool("type", "--delay", "30", "Gott")
            self.assertTrue(wait_for(lambda: text_of(focused(picker)) == "Gott"))
            # The places found are listed beside the map; Down goes to the first, Enter
            # chooses it and the picker closes.
            found = p.control(pyatspi.ROLE_LIST_ITEM, place, picker)
            self.assertIsNotNone(found)
            self.assertTrue(p.has_loaded("libgeonames"))
            self.keys("Down")
            self.assertTrue(wait_for(lambda: found.getState().contains(pyatspi.STATE_SELECTED)))
            self.assertTrue(wait_for(lambda: p.control(pyatspi.ROLE_LABEL, "52 \u00b0", picker)))
            self.keys("Return")
            self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))
            self.assertIsNone(p.message())
            line = "Place of birth: %s \u2013 GMT %s:00" % (place, zone)
            self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, line))
            self.assertEqual(p.control(pyatspi.ROLE_LABEL, "Latitude of birth").description,
                             "52\u00b0N")
            self.assertIsNotNone(p.control(pyatspi.ROLE_SCROLL_BAR, "Time zone: GMT " + zone))
            self.assertIsNotNone(p.control(
                pyatspi.ROLE_SCROLL_BAR, "Correction towards local mean time: %s hours" % correction))
            # The ascendant is the one the command line gives for that place.
            whole = reading("--name", "Ada Weiss", "--day", "15", "--month", str(month),
                            "--year", "1990", "--time", "08:00", "--place", "G\u00f6ttingen")
            self.assertEqual(whole["Place"]["ZoneOffset"], int(zone))
            self.assertIsNotNone(p.control(
                pyatspi.ROLE_LABEL, "Ascendant sign: " + SIGNS[whole["Ascendant"]["sign"]]))

    def place_line(self):
        """The main window's place line, as a screen reader hears it."""
        return wait_for(lambda: next(
            (n.name for n in descendants(self.program.main)
             if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Place of birth: ")), None))

    def close_box(self, window, title):
        """A click on the close box that the window manager draws at the right end of the
        title bar of the window (its accessible node, and its title on the X server)."""
        wid = subprocess.run(["xdotool", "search", "--name", "^%s$" % title],
                             check=True, capture_output=True, text=True).stdout.split()[-1]
        extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], check=True,
                                 capture_output=True, text=True).stdout
        top = int(extents.split("=")[1].split(",")[2])
        # The accessible extents are those of the window's own area, under the title bar.
        area = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", str(area.x + area.width - top // 2 + 2),
                str(area.y - top // 2), "click", "1")

    def choose_gottingen(self):
        """Göttingen chosen in the picker's search, with the keys."""
        p = self.program
        self.tab_to(p.main, "Pick the latitude of birth")
        self.keys("space")
        picker = wait_for(lambda: p.window("Latitude of birth"))
        self.tab_to(picker, "Place of birth")
        xdotool("type", "--delay", "30", "Gott")
        self.assertIsNotNone(p.control(pyatspi.ROLE_LIST_ITEM,
                                       "G\u00f6ttingen, Lower Saxony, Germany", picker))
        self.keys("Return")
        self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))
        self.assertIsNotNone(self.place_line())

    def test_closing_the_picker_without_a_pick_keeps_a_saved_place(self):
        p = self.program
        self.type_reading("Ada Weiss", "15", 7, "1990", "08:00")
        self.choose_gottingen()
        p.press("Save this name")
        store = os.path.join(self.home, "Velmora", "Velmora.conf")
        self.assertTrue(wait_for(lambda: os.path.exists(store)))
        with open(store, "rb") as f:
            saved = f.read()
        # Called back after a restart, then the picker opened and closed three ways.
        p.quit()
        self.program = p = Program(self.home)
        chooser = self.open_picker()
        p.click(p.list_items(chooser)[1][0])
        p.press("Ok", chooser)
        self.assertTrue(wait_for(lambda: p.box_text("Name") == "Ada Weiss"))
        line = self.place_line()
        self.assertEqual(line, "Place of birth: G\u00f6ttingen, Lower Saxony, Germany \u2013 "
                               "GMT +02:00")
        latitude = p.control(pyatspi.ROLE_LABEL, "Latitude of birth")
        self.assertEqual(latitude.description, "52\u00b0N")
        whole = reading("--name", "Ada Weiss", "--day", "15", "--month", "7", "--year", "1990",
                        "--time", "08:00", "--place", "G\u00f6ttingen")
        ascendant = "Ascendant sign: " + SIGNS[whole["Ascendant"]["sign"]]
        self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, ascendant))
        title = "Latitide of brith - Please Select"
        for close in ["the close box", "alt+F4", "Return"]:
            self.tab_to(p.main, "Pick the latitude of birth")
            self.keys("space")
            picker = wait_for(lambda: p.window("Latitude of birth"))
            self.assertIsNotNone(picker, close)
            # It opens at the place the main window holds.
            slider = wait_for(lambda: focused(picker))
            self.assertEqual(slider.name, "Latitude of birth: 52 \u00b0, longitude 10\u00b0E",
                             close)
            self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, "52 \u00b0", picker))
            if close == "the close box":
                self.close_box(picker, title)
            else:
                self.keys(close)
            self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None), close)
            self.assertEqual(self.place_line(), line, close)
            self.assertEqual(latitude.description, "52\u00b0N", close)
            self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, ascendant), close)
        p.press("Save this name")
        time.sleep(0.5)
        with open(store, "rb") as f:
            self.assertEqual(f.read(), saved)

    def test_a_point_clicked_on_the_map_is_named_with_its_longitude(self):
        p = self.program
        self.type_reading("Ada Weiss", "15", 7, "2000", "12:00")
        self.tab_to(p.main, "Pick the latitude of birth")
        self.keys("space")
        picker = wait_for(lambda: p.window("Latitude of birth"))
        slider = wait_for(lambda: focused(picker))
        # Row 40 of the map is 44.7 degrees north, column 250 is 112.8 degrees east.
        p.click(slider, dx=250, dy=40)
        self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))
        line = "Picked on the map: 45\u00b0N, 113\u00b0E"
        self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, line))
        self.assertEqual(p.control(pyatspi.ROLE_LABEL, "Latitude of birth").description,
                         "45\u00b0N")
        # Opened again, the picker holds the point; Right moves it a column east.
        self.tab_to(p.main, "Pick the latitude of birth")
        self.keys("space")
        picker = wait_for(lambda: p.window("Latitude of birth"))
        slider = wait_for(lambda: focused(picker))
        self.assertEqual(slider.name, "Latitude of birth: 45 \u00b0, longitude 113\u00b0E")
        self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, "longitude 113\u00b0E", picker))
        self.keys("Right")
        self.assertTrue(wait_for(
            lambda: slider.name == "Latitude of birth: 45 \u00b0, longitude 114\u00b0E"))
        self.keys("Return")
        self.assertTrue(wait_for(lambda: p.window("Latitude of birth") is None))
        self.assertIsNotNone(p.control(pyatspi.ROLE_LABEL, "Picked on the map: 45\u00b0N, 114\u00b0E"))

    def test_the_lowest_pixel_of_each_zone_arrow_takes_the_click_with_a_place_shown(self):
        p = self.program
        self.type_reading("Ada Weiss", "15", 1, "1990", "08:00")
        for name, after in [("Time zone: GMT +01", "Time zone: GMT +00"),
                            ("Correction towards local mean time: +0 hours",
                             "Correction towards local mean time: -1 hours")]:
            self.choose_gottingen()
            bar = p.control(pyatspi.ROLE_SCROLL_BAR, name)
            height = bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
            p.click(bar, dy=height - 1)
            self.assertTrue(wait_for(lambda: bar.name == after), "%s: %s" % (name, bar.name))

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
        # The window can take a while under the sanitizers on a busy machine.
        picker = wait_for(lambda: p.window("Saved names"), 30)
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

    def save_as(self, title, offered, name):
        """Alt+A, then the desktop's save dialog as a person answers it: the name offered
        read, a name of the home folder typed over it, Enter. The file, written and not
        empty, once the dialog has gone without a message."""
        p = self.program
        self.keys("alt+a")
        dialog = wait_for(lambda: p.window(title))
        self.assertIsNotNone(dialog)
        name_box = wait_for(lambda: focused(dialog))
        self.assertTrue(wait_for(lambda: text_of(name_box).endswith(offered)), text_of(name_box))
        saved = os.path.join(self.home, name)
        self.keys("ctrl+a")
        xdotool("type", "--delay", "10", saved)
        self.keys("Return")
        self.assertTrue(wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0))
        self.assertTrue(wait_for(lambda: p.window(title) is None))
        self.assertIsNone(p.message())
        return saved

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
        # Saved as a PDF through the desktop's save dialog, offered under the person's name,
        # and opened.
        saved = self.save_as("Save the summary as", "John Smith - Velmorix reading.pdf",
                             "John's reading.pdf")
        pdf = subprocess.run(["pdftotext", saved, "-"], capture_output=True, text=True).stdout
        self.assertIn("Summary for John Smith", pdf)
        self.assertLess(pdf.index("STRENGTHS:"), pdf.index("SUN SIGN:"))


    def test_the_birth_chart_opened_with_the_keys_is_read_and_saved(self):
        p = self.program
        self.type_reading("Ada Weiss", "1", 1, "2000", "12:00")
        self.choose_gottingen()
        self.keys("ctrl+b")
        chart = wait_for(lambda: p.window("Birth Chart"))
        self.assertIsNotNone(chart)
        # The wheel has the focus, and a screen reader hears it whole.
        wheel = wait_for(lambda: focused(chart))
        self.assertEqual(wheel.name, "Birth chart wheel: True sky")
        sky = reading("--sky", "--name", "Ada Weiss", "--day", "1", "--month", "1",
                      "--year", "2000", "--time", "12:00", "--place", "G\u00f6ttingen")["Sky"]
        sun = sky["Bodies"][0]
        self.assertTrue(wheel.description.startswith(
            "Sun in %s, %d degrees, house %d; " % (sun["SignName"], int(sun["DegreeInSign"]),
                                                   sun["House"])), wheel.description)
        # The table of the bodies, cell by cell, as the command line gives them.
        table = p.control(pyatspi.ROLE_TABLE, "Bodies and angles", chart)
        cells = table.queryTable()
        self.assertEqual(cells.nRows, 14)
        for row, body in enumerate(sky["Bodies"]):
            seen = [cells.getAccessibleAt(row, column).name for column in range(5)]
            minutes = int(body["DegreeInSign"] * 60)
            self.assertEqual(seen, [body["Body"], body["SignName"],
                                    "%d\u00b0%02d'" % (minutes // 60, minutes % 60),
                                    str(body["House"]), "R" if body["Retrograde"] else ""])
        # Saved as a PNG through the desktop's save dialog.
        saved = self.save_as("Save the chart as", "Ada Weiss - Velmorix chart.svg",
                             "Ada's chart.png")
        with open(saved, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(int.from_bytes(head[16:20], "big"), 2000)

if __name__ == "__main__":
    unittest.main(verbosity=2)

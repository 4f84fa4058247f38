#!/usr/bin/env python3
"""Runs velmorix-reading as a user or another program would and checks what it prints."""
import json
import os
import select
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import unittest
import zipfile

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "velmorix-reading"

KEYS = [
    "InputsValid", "BirthDay", "BirthMonth", "BirthYear", "BirthHour", "BirthMinute",
    "BirthTimeText", "LocalBirthTime", "UniversalBirthTime", "SunLongitude", "SunSignPosition",
    "SunSign", "SunRulerNumber", "NameWordTotals", "NameWordCount", "NameRoot", "NameCompound",
    "BirthNumber", "BirthCompound", "LifePathRoot", "LifePathCompound", "ArcanaIndex",
    "DecanIndex", "AscendantSign", "MidheavenSign", "NorthNodeLongitude",
    "NorthNodeSignPosition", "SouthNodeLongitude", "SouthNodeSignPosition", "BodySigns",
    "ElementPercent", "ModalityPercent", "PrimaryModality", "PrimaryElement",
    "PrimaryModalityText", "PrimaryElementText",
]


def run(*args, program=PROGRAM, stdin=None):
    return subprocess.run([program, *args], capture_output=True, text=True, errors="replace",
                          input=stdin)


def reading(*args):
    done = run("--json", *args)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def answer(args, line):
    """The batch's answer for a person read from `line`: what --json prints, "line" first."""
    done = run("--json", *args)
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("{"), done.stdout
    return f'{{"line": {line}, ' + done.stdout[1:]


class ReadingCli(unittest.TestCase):
    def test_sample_reading_as_json(self):
        out = reading("--name", "John Smith", "--day", "22", "--month", "11", "--year", "1972",
                      "--time", "11:45", "--zone", "2", "--latitude", "51.5")
        self.assertEqual(list(out), ["messages", "ChartResult", "ClockTime", "Gmt", "Ascendant",
                                     "Birthday", "Place", "Sky"])
        self.assertIsNone(out["Sky"])
        self.assertIsNone(out["Place"])
        self.assertEqual(out["messages"], [])
        c = out["ChartResult"]
        self.assertEqual(list(c), KEYS)
        self.assertEqual((c["NameRoot"], c["NameCompound"]), (8, 17))
        self.assertEqual((c["BirthNumber"], c["BirthCompound"]), (4, 22))
        self.assertEqual((c["LifePathRoot"], c["LifePathCompound"], c["ArcanaIndex"]), (7, 43, 0))
        self.assertEqual(c["UniversalBirthTime"], "1972-11-22 09:45:00")
        self.assertEqual((out["ClockTime"], out["Gmt"]), ("1972-11-22 11:45:00",
                                                          "1972-11-22 09:45:00"))
        self.assertEqual(len(c["NameWordTotals"]), c["NameWordCount"])
        self.assertEqual(len(c["BodySigns"]), 9)
        self.assertEqual(c["AscendantSign"], 0)
        self.assertIn(out["Ascendant"]["sign"], range(1, 13))
        self.assertAlmostEqual(sum(c["ElementPercent"]), 12 + 1550 / 15, places=3)
        self.assertTrue(c["PrimaryElementText"])
        birthday = out["Birthday"]
        self.assertEqual(list(birthday), ["DayTitle", "DayStrengths", "DayWeaknesses", "DayMeditation"])
        self.assertTrue(birthday["DayTitle"].startswith("The Day of "))

    def test_messages_and_focus(self):
        cases = [
            (["--day", "31", "--month", "4", "--year", "2000"], "Please enter a valid day", "Text2"),
            (["--day", "5", "--month", "1", "--year", "1899"],
             "Only dates from 1900-2099 are accepted", "Text4"),
            (["--day", "29", "--month", "2", "--year", "2001"], "Please enter a valid date", None),
            (["--day", "5", "--month", "1", "--year", "2000", "--time", "23:75"],
             "Please enter a valid time", "Text12"),
        ]
        for args, text, focus in cases:
            with self.subTest(args=args):
                self.assertEqual(reading(*args)["messages"], [{"text": text, "focus": focus}])

    def test_fresh_state_without_a_date(self):
        out = reading("--name", "Ann Lee")
        c = out["ChartResult"]
        self.assertFalse(c["InputsValid"])
        self.assertEqual((c["NameRoot"], c["NameCompound"]), (6, 15))
        self.assertEqual(c["LocalBirthTime"], "1899-12-30 00:00:00")
        self.assertIsNone(out["Ascendant"])
        self.assertIsNone(out["Birthday"])

    def test_bad_options_exit_2_with_one_line(self):
        for args in (["--month", "13"], ["--zone", "x"], ["--latitude", "100"], ["--bogus"],
                     ["--time"]):
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertEqual(len(done.stderr.strip().splitlines()), 1)

    def test_help_version_and_text(self):
        usage = run("--help").stdout
        self.assertIn("--latitude", usage)
        self.assertIn("--place TEXT", usage)
        for option in ("--summary FILE", "--batch FILE", "--batch-format"):
            self.assertIn(option, usage)
        self.assertRegex(run("--version").stdout, r"^velmorix-reading \d")
        text = run("--name", "John", "--day", "1", "--month", "1", "--year", "2000").stdout
        self.assertIn("Sun sign:", text)
        self.assertIn("Capricorn", text)
        self.assertIn("~ The Day of ", text)
        self.assertIn("Meditation:", text)

    def assert_place_filled(self, place_args, date_args, place, zone, lmt):
        """The reading with the place is the reading with its latitude, zone and correction."""
        placed = reading("--place", *place_args, *date_args)
        explicit = reading("--latitude", repr(place["Latitude"]), "--zone", str(zone), "--lmt",
                           str(lmt), *date_args)
        self.assertEqual(placed["Place"], place)
        for key in ("messages", "ChartResult", "Ascendant", "Birthday"):
            self.assertEqual(placed[key], explicit[key], key)
        return placed

    def test_a_place_fills_latitude_zone_and_correction_for_the_date(self):
        sydney = {"Name": "Sydney", "Region": "New South Wales", "Country": "Australia",
                  "Latitude": -33.86785, "Longitude": 151.20732, "TimeZone": "Australia/Sydney",
                  "UtcOffsetMinutes": 660, "ZoneOffset": 11, "LmtCorrection": -1, "Note": None}
        out = self.assert_place_filled(["Sydney"], ["--day", "15", "--month", "1", "--year",
                                                    "1990", "--time", "08:00"], sydney, 11, -1)
        self.assertEqual(out["ChartResult"]["UniversalBirthTime"], "1990-01-14 20:00:00")
        self.assertIsNotNone(out["Ascendant"])

        london_summer = ["--day", "1", "--month", "7", "--year", "1980", "--time", "12:00"]
        london_winter = ["--day", "22", "--month", "11", "--year", "1972", "--time", "12:00"]
        summer = reading("--place", "London, GB", *london_summer)["Place"]
        winter = reading("--place", "London, GB", *london_winter)["Place"]
        self.assertEqual((summer["TimeZone"], summer["UtcOffsetMinutes"], summer["ZoneOffset"]),
                         ("Europe/London", 60, 1))
        self.assertEqual((winter["UtcOffsetMinutes"], winter["ZoneOffset"],
                          winter["LmtCorrection"]), (0, 0, 0))
        self.assert_place_filled(["London, GB"], london_summer, summer, 1, summer["LmtCorrection"])
        self.assert_place_filled(["London, GB"], london_winter, winter, 0, 0)

        # Half an hour ahead: the reading uses the nearest whole hour away from GMT.
        mumbai = reading("--place", "mumbai", *london_winter)["Place"]
        self.assertEqual((mumbai["UtcOffsetMinutes"], mumbai["ZoneOffset"]), (330, 6))
        self.assert_place_filled(["mumbai"], london_winter, mumbai, 6, mumbai["LmtCorrection"])

    def test_a_place_by_country_code_or_region(self):
        for text in ("Paris, US", "paris, texas"):
            with self.subTest(text=text):
                place = reading("--place", text, "--day", "4", "--month", "7", "--year",
                                "1990")["Place"]
                self.assertEqual((place["Name"], place["Region"], place["TimeZone"],
                                  place["UtcOffsetMinutes"]),
                                 ("Paris", "Texas", "America/Chicago", -300))
        self.assertEqual(reading("--place", "Paris")["Place"]["Country"], "France")

    def test_options_given_win_over_the_place_in_any_order(self):
        date = ["--day", "15", "--month", "1", "--year", "1990", "--time", "08:00"]
        for args in (["--zone", "10", "--place", "Sydney"], ["--place", "Sydney", "--zone", "10"]):
            with self.subTest(args=args):
                out = reading(*args, *date)
                # The place reports its own zone; the reading keeps the zone given, with the
                # correction for that zone.
                self.assertEqual((out["Place"]["ZoneOffset"], out["Place"]["LmtCorrection"]),
                                 (11, -1))
                explicit = reading("--zone", "10", "--lmt", "0", "--latitude", "-33.86785", *date)
                self.assertEqual(out["ChartResult"], explicit["ChartResult"])
        out = reading("--place", "Sydney", "--latitude", "10", "--lmt", "2", *date)
        explicit = reading("--zone", "11", "--lmt", "2", "--latitude", "10", *date)
        self.assertEqual(out["ChartResult"], explicit["ChartResult"])
        self.assertEqual(out["Ascendant"], explicit["Ascendant"])

    def test_a_place_without_a_valid_date_fills_only_the_latitude(self):
        out = reading("--place", "Göttingen", "--zone", "3", "--day", "31", "--month", "4",
                      "--year", "1990")
        self.assertEqual(out["messages"], [{"text": "Please enter a valid day", "focus": "Text2"}])
        self.assertEqual(out["Place"]["Latitude"], 51.53443)
        self.assertEqual([out["Place"][k] for k in ("UtcOffsetMinutes", "ZoneOffset",
                                                    "LmtCorrection", "Note")],
                         [None, None, None, None])
        text = run("--place", "Göttingen", "--name", "Ann", "--month", "2").stdout
        self.assertIn("Place: Göttingen, Lower Saxony, Germany (Europe/Berlin; the zone needs a "
                      "valid date)\n", text)

    def test_no_such_place_exits_2_with_near_names(self):
        for text, message in (
                ("Gottingn", 'velmorix-reading: no place called "Gottingn" (near: Göttingen, '
                             'Lower Saxony, Germany'),
                ("Qqqqzz, Atlantis", 'velmorix-reading: no place called "Qqqqzz, Atlantis" '
                                     '(near: Q'),
                ("@@@", 'velmorix-reading: no place called "@@@"\n')):
            with self.subTest(text=text):
                done = run("--place", text, "--day", "1", "--month", "1", "--year", "2000")
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertTrue(done.stderr.startswith(message), done.stderr)
                self.assertEqual(len(done.stderr.splitlines()), 1)
        # Up to five near names.
        self.assertEqual(run("--place", "Qqqqzz").stderr.count(";"), 4)

    def test_a_gazetteer_that_cannot_be_loaded_is_an_error_of_its_own(self):
        # A file by the gazetteer library's name that is no library comes first in the search.
        with tempfile.TemporaryDirectory() as folder:
            open(os.path.join(folder, "libgeonames.so.0"), "wb").close()
            env = dict(os.environ, LD_LIBRARY_PATH=folder)
            date = ["--day", "1", "--month", "1", "--year", "2000"]
            done = subprocess.run([PROGRAM, "--place", "Sydney", *date], capture_output=True,
                                  text=True, env=env)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(done.stdout, "")
            self.assertTrue(done.stderr.startswith(
                "velmorix-reading: the places could not be read: "), done.stderr)
            self.assertIn("libgeonames.so.0", done.stderr)
            # A reading that names no place never loads it.
            done = subprocess.run([PROGRAM, *date], capture_output=True, text=True, env=env)
            self.assertEqual(done.returncode, 0, done.stderr)

            # A batch keeps every reading worked out and goes on past the people with a place:
            # many people first, so that some readings were still waiting to be written.
            people = [{"name": f"Person {i}", "day": str(i % 28 + 1), "month": i % 12 + 1,
                       "year": "1990"} for i in range(1000)]
            people[1000:] = [{"place": "Sydney", **people[0]}, people[1],
                             {"place": "Paris", "day": "1", "month": 1, "year": "2000"}, people[2]]
            done = subprocess.run([PROGRAM, "--batch", "-"], capture_output=True, text=True,
                                  env=env, input="".join(json.dumps(p) + "\n" for p in people))
            self.assertEqual(done.returncode, 1)
            lines = done.stdout.splitlines()
            self.assertEqual(len(lines), len(people))
            for number, (person, line) in enumerate(zip(people, lines), start=1):
                out = json.loads(line)
                if "place" in person:
                    self.assertEqual(list(out), ["line", "error"])
                    self.assertEqual(out["line"], number)
                    self.assertTrue(out["error"].startswith("the places could not be read: "),
                                    out["error"])
                    self.assertIn("libgeonames.so.0", out["error"])
                else:
                    self.assertEqual(out["ChartResult"]["BirthDay"], int(person["day"]), number)
            self.assertEqual(lines[-1] + "\n", answer(["--name", "Person 2", "--day", "3",
                                                        "--month", "3", "--year", "1990"],
                                                       len(people)))

    def test_the_text_names_the_place_under_the_birth(self):
        lines = run("--place", "Sydney", "--day", "15", "--month", "1", "--year", "1990",
                    "--time", "08:00").stdout.splitlines()
        self.assertEqual(lines[1:4], [
            "Born 1990-01-15 08:00 clock time, GMT +11 (1990-01-14 21:00 GMT); the model reads it "
            "as 07:00 with the correction -1",
            "Place: Sydney, New South Wales, Australia (Australia/Sydney, GMT +11:00 on that date)",
            ""])
        text = run("--place", "Mumbai", "--day", "15", "--month", "1", "--year", "1990").stdout
        self.assertIn("Place: Mumbai, Maharashtra, India (Asia/Kolkata, GMT +05:30 on that date; "
                      "the reading uses GMT +06)\n", text)
        self.assertNotIn("Place:", run("--day", "15", "--month", "1", "--year", "1990").stdout)

    def test_the_birth_as_typed_in_the_zone_meant_and_as_the_model_reads_it(self):
        madrid = ["--place", "Madrid", "--day", "15", "--month", "7", "--year", "2000", "--time",
                  "12:00"]
        self.assertEqual(run(*madrid).stdout.splitlines()[1],
                         "Born 2000-07-15 12:00 clock time, GMT +02 (10:00 GMT); the model reads "
                         "it as 10:00 with the correction -2")
        out = reading(*madrid)
        self.assertEqual((out["ClockTime"], out["Gmt"]), ("2000-07-15 12:00:00",
                                                          "2000-07-15 10:00:00"))
        # The model's own times are its own.
        self.assertEqual((out["ChartResult"]["LocalBirthTime"],
                          out["ChartResult"]["UniversalBirthTime"]),
                         ("2000-07-15 10:00:00", "2000-07-15 08:00:00"))
        self.assertEqual(run("--day", "15", "--month", "7", "--year", "2000", "--zone", "2")
                         .stdout.splitlines()[1], "Born 2000-07-15, time not given (noon is used)")
        out = reading("--day", "15", "--month", "7", "--year", "2000", "--zone", "2")
        self.assertEqual((out["ClockTime"], out["Gmt"]), (None, None))

    def test_a_time_the_clocks_skipped_or_repeated_is_read_with_the_offset_before(self):
        cases = [
            (["Paris", "25", "3", "1990", "02:30"], 60, "1990-03-25 01:30:00",
             "02:30 did not exist in Paris on 25 March 1990 (the clocks went from 02:00 to "
             "03:00); read with GMT +01:00"),
            (["New York", "14", "3", "2021", "02:30"], -300, "2021-03-14 07:30:00",
             "02:30 did not exist in New York on 14 March 2021 (the clocks went from 02:00 to "
             "03:00); read with GMT -05:00"),
            (["London, GB", "28", "3", "2021", "01:30"], 0, "2021-03-28 01:30:00",
             "01:30 did not exist in London on 28 March 2021 (the clocks went from 01:00 to "
             "02:00); read with GMT +00:00"),
            (["London, GB", "31", "10", "2021", "01:30"], 60, "2021-10-31 00:30:00",
             "01:30 came twice in London on 31 October 2021 (the clocks went back from 02:00 to "
             "01:00); read with GMT +01:00, the first of the two"),
        ]
        for (place, day, month, year, time), offset, gmt, note in cases:
            with self.subTest(place=place, month=month):
                args = ["--place", place, "--day", day, "--month", month, "--year", year,
                        "--time", time]
                done = run(*args)
                self.assertEqual(done.returncode, 0, done.stderr)
                lines = done.stdout.splitlines()
                self.assertTrue(lines[1].startswith(
                    f"Born {year}-{int(month):02}-{int(day):02} {time} clock time, GMT "
                    f"{'+' if offset >= 0 else '-'}{abs(offset) // 60:02} ({gmt[11:16]} GMT)"),
                    lines[1])
                self.assertTrue(lines[2].startswith("Place: " + place.split(",")[0]), lines[2])
                self.assertTrue(lines[2].endswith(
                    f"GMT {'+' if offset >= 0 else '-'}{abs(offset) // 60:02}:00 on that date)"),
                    lines[2])
                self.assertEqual(lines[3], "Note: " + note)
                out = reading(*args)
                self.assertEqual((out["Place"]["UtcOffsetMinutes"], out["Place"]["Note"]),
                                 (offset, note))
                self.assertEqual((out["ClockTime"], out["Gmt"]),
                                 (f"{year}-{int(month):02}-{int(day):02} {time}:00", gmt))
                # The model reads it in that zone, as the same zone given by hand.
                self.assert_place_filled([place], args[2:], out["Place"], offset // 60,
                                         out["Place"]["LmtCorrection"])

    def test_a_place_longer_than_any_place_is_an_option_error(self):
        # An argument holds at most 128 KiB.
        for text in ("x" * 201, "a" + "\u0301\u0316" * 20000, "\ufb01" * 40000):
            with self.subTest(length=len(text)):
                done = run("--place", text, "--day", "1", "--month", "1", "--year", "2000")
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertEqual(done.stderr, "velmorix-reading: --place is longer than 200 "
                                              "characters (see --help)\n")

    def test_hostile_input_does_not_crash(self):
        for args in (["--name", "\udcff" * 3 + " " * 200 + "x" * 100000], ["--day", "9" * 5000,
                     "--month", "2", "--year", "1" * 5000], ["--time", "1" * 5000, "--day", "1",
                     "--month", "1", "--year", "2000"]):
            with self.subTest(args=[a[:20] for a in args]):
                done = subprocess.run([PROGRAM, "--json", *[a.encode("utf-8", "surrogateescape")
                                                            for a in args]], capture_output=True)
                self.assertEqual(done.returncode, 0)
                json.loads(done.stdout.decode("utf-8"))


JOHN = ["--name", "John Smith", "--day", "22", "--month", "11", "--year", "1972", "--time",
        "11:45", "--zone", "2", "--latitude", "51.5"]
# The report's headings, in order, for a reading with a time and both compounds.
HEADINGS = ["Summary for John Smith", "~ Born on The Day of ", "STRENGTHS:", "WEAKNESSES:",
            "PRIMARY MODALITY:", "PRIMARY ELEMENT:", "SUN SIGN:", "ASCENDANT SIGN:",
            "BIRTH NUMBER - BASE:", "BIRTH NUMBER - COMPOUND:", "LIFE PATH NUMBER - BASE:",
            "LIFE PATH NUMBER - COMPOUND:", "NAME (DESTINY) NUMBER - BASE:",
            "NAME (DESTINY) NUMBER - COMPOUND:", "MAJOR ARCANA - The Fool:",
            "Procuced by Velmorix"]


class SummaryFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="velmorix-summary-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def assert_in_order(self, text, parts):
        at = 0
        for part in parts:
            found = text.find(part, at)
            self.assertGreaterEqual(found, at, f"{part!r} not after {text[:at][-80:]!r}")
            at = found + len(part)

    def write(self, name, *args):
        done = run("--json", *JOHN, *args, "--summary", self.path(name))
        self.assertEqual(done.returncode, 0, done.stderr)
        # The reading is printed as ever.
        self.assertEqual(json.loads(done.stdout)["ChartResult"]["NameRoot"], 8)
        return self.path(name)

    def test_rtf_and_text_hold_the_name_and_the_headings_in_order(self):
        with open(self.write("john.rtf"), encoding="ascii") as f:
            rtf = f.read()
        self.assertTrue(rtf.startswith("{\\rtf1"), rtf[:40])
        self.assert_in_order(rtf, [h.replace("~ ", "") for h in HEADINGS])
        with open(self.write("john.TXT"), encoding="utf-8") as f:
            text = f.read()
        self.assert_in_order(text, HEADINGS)
        self.assertNotIn("\\line", text)

    def test_pdf_read_back_holds_the_name_and_headings(self):
        pdf = self.write("john.pdf")
        with open(pdf, "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        self.assert_in_order(" ".join(text.split()), HEADINGS)
        # The wheel of the true sky, alone on the last page.
        pages = int(subprocess.run(["pdfinfo", pdf], capture_output=True, text=True,
                                   check=True).stdout.split("Pages:")[1].split()[0])
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True,
                                check=True).stdout.splitlines()[2:]
        self.assertEqual([line.split()[:5] for line in images],
                         [[str(pages), "0", "image", "1600", "1600"]])
        last = subprocess.run(["pdftotext", "-f", str(pages), pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        self.assertEqual(last.split(), [str(pages)])  # the page number alone

    def test_odt_and_html_hold_the_name(self):
        with zipfile.ZipFile(self.write("john.odt")) as odt:
            self.assertIn("John Smith", odt.read("content.xml").decode("utf-8"))
        with open(self.write("john.html"), encoding="utf-8") as f:
            self.assertIn("John Smith", f.read())

    def test_a_name_in_any_script_comes_through(self):
        done = run("--name", "Zoë Müller", "--day", "1", "--month", "3", "--year", "1990",
                   "--summary", self.path("zoe.txt"))
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(self.path("zoe.txt"), encoding="utf-8") as f:
            text = f.read()
        self.assertIn("Summary for Zoë Müller", text)
        self.assertNotIn("ASCENDANT SIGN:", text)  # no time, no ascendant

    def test_a_folder_that_cannot_be_written_leaves_nothing(self):
        blocker = self.path("not-a-folder")
        with open(blocker, "w") as f:
            f.write("a file where the folder should be")
        targets = [os.path.join(blocker, "john.rtf"), self.path("missing/john.pdf")]
        if os.geteuid() != 0:  # the superuser writes anywhere
            locked = self.path("locked")
            os.mkdir(locked)
            os.chmod(locked, stat.S_IRUSR | stat.S_IXUSR)
            self.addCleanup(os.chmod, locked, stat.S_IRWXU)
            targets.append(os.path.join(locked, "john.txt"))
        for target in targets:
            with self.subTest(target=target):
                done = run(*JOHN, "--summary", target)
                self.assertEqual(done.returncode, 1)
                self.assertIn('velmorix-reading: The file "%s" could not be written: ' % target,
                              done.stderr)
                self.assertIn("Velmorix reading for John Smith", done.stdout)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(["not-a-folder"] + (["locked"] if os.geteuid() != 0 else [])))
        if os.geteuid() != 0:
            self.assertEqual(os.listdir(self.path("locked")), [])

    def test_no_summary_without_a_valid_reading_or_a_name(self):
        for args, message in (
                (["--name", "Ann", "--day", "31", "--month", "4", "--year", "2000"],
                 "Please enter a valid day"),
                (["--name", "Ann", "--month", "4"], "the summary needs the day"),
                (["--day", "1", "--month", "4", "--year", "2000"], "the summary needs a name")):
            with self.subTest(args=args):
                done = run("--json", *args, "--summary", self.path("ann.rtf"))
                self.assertEqual(done.returncode, 1)
                self.assertIn("velmorix-reading: no summary written: " + message, done.stderr)
                json.loads(done.stdout)
                self.assertEqual(os.listdir(self.folder), [])

    def test_an_unknown_extension_is_an_option_error(self):
        for name in ("ann.doc", "ann", "ann.rtf.bak"):
            with self.subTest(name=name):
                done = run(*JOHN, "--summary", self.path(name))
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertIn("--summary expects a file name ending in", done.stderr)
        self.assertEqual(os.listdir(self.folder), [])

    def test_a_document_that_cannot_be_read_leaves_its_section_empty(self):
        # The program copied beside the one document that marks the folder.
        documents = os.path.dirname(os.path.realpath(PROGRAM))
        program = self.path("velmorix-reading")
        shutil.copy(PROGRAM, program)
        shutil.copy(os.path.join(documents, "ARIES.rtf"), self.folder)
        done = run(*JOHN, "--summary", self.path("john.txt"), program=program)
        self.assertEqual(done.returncode, 0, done.stderr)
        missing = [line for line in done.stderr.splitlines() if "could not be read" in line]
        self.assertEqual(len(missing), 7)  # the decan and six numbers; the ascendant was there
        self.assertIn("the document 4.rtf could not be read from " + self.folder, done.stderr)
        with open(self.path("john.txt"), encoding="utf-8") as f:
            self.assert_in_order(f.read(), HEADINGS)


class Batch(unittest.TestCase):
    PEOPLE = [
        ["--name", "John Smith", "--day", "22", "--month", "11", "--year", "1972", "--time",
         "11:45", "--zone", "2", "--latitude", "51.5"],
        ["--name", "Zoë, \"Z\" Müller", "--day", "1", "--month", "3", "--year", "1990"],
        ["--day", "31", "--month", "4", "--year", "2000"],
        ["--place", "Sydney", "--day", "15", "--month", "1", "--year", "1990", "--time",
         "08:00"],
    ]

    @staticmethod
    def as_json_line(args):
        person = {}
        for key, value in zip(args[::2], args[1::2]):
            key = key[2:]
            person[key] = float(value) if key == "latitude" else \
                int(value) if key in ("month", "zone", "lmt") else value
        return json.dumps(person, ensure_ascii=False)

    def test_one_line_per_person_as_json_prints_it(self):
        expected = "".join(answer(args, line) for line, args in enumerate(self.PEOPLE, start=1))
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", encoding="utf-8") as f:
            f.write("\n".join(self.as_json_line(args) for args in self.PEOPLE) + "\n\n")
            f.flush()
            done = run("--batch", f.name)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, expected)

    def test_standard_input_and_a_line_that_cannot_be_read(self):
        lines = [self.as_json_line(self.PEOPLE[0]), '{"name": true}', "",
                 self.as_json_line(self.PEOPLE[1])]
        done = run("--batch", "-", stdin="\n".join(lines) + "\n")
        self.assertEqual(done.returncode, 1)
        out = done.stdout.splitlines(keepends=True)
        self.assertEqual(out, [answer(self.PEOPLE[0], 1),
                               '{"line": 2, "error": "name expects a string or a number, got '
                               'true or false"}\n',
                               answer(self.PEOPLE[1], 4)])

    def test_csv_from_standard_input(self):
        table = ('name,day,month,year,time,zone,latitude\r\n'
                 'John Smith,22,11,1972,11:45,2,51.5\r\n'
                 '"Zoë, ""Z"" Müller",1,3,1990,,,\r\n')
        done = run("--batch", "-", "--batch-format", "csv", stdin=table)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, answer(self.PEOPLE[0], 2) + answer(self.PEOPLE[1], 3))

    def test_each_answer_comes_before_the_next_person_is_read(self):
        """A program that writes a person and waits for the answer gets it."""
        with subprocess.Popen([PROGRAM, "--batch", "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
            for line, args in enumerate(self.PEOPLE[:2], start=1):
                process.stdin.write((self.as_json_line(args) + "\n").encode("utf-8"))
                process.stdin.flush()
                ready, _, _ = select.select([process.stdout], [], [], 10)
                self.assertTrue(ready, "no answer within 10 seconds")
                self.assertEqual(process.stdout.readline().decode("utf-8"), answer(args, line))
            process.stdin.close()
            self.assertEqual(process.wait(10), 0)

    def test_a_place_too_long_is_the_error_of_its_line_alone(self):
        # Text whose folding for the search grew faster than its length, within the longest
        # line.
        long_places = ["\ufb01" * 300000, "a" + "\u0301\u0316" * 200000]
        lines = [self.as_json_line(self.PEOPLE[0])]
        lines += [json.dumps({"place": text, "day": "1", "month": 1, "year": "2000"},
                             ensure_ascii=False) for text in long_places]
        lines += [self.as_json_line(self.PEOPLE[3])]
        done = run("--batch", "-", stdin="\n".join(lines) + "\n")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout.splitlines(keepends=True), [
            answer(self.PEOPLE[0], 1),
            '{"line": 2, "error": "place is longer than 200 characters"}\n',
            '{"line": 3, "error": "place is longer than 200 characters"}\n',
            answer(self.PEOPLE[3], 4)])
        table = "name,place\n" + "".join(f'Ann,"{text}"\n' for text in long_places)
        done = run("--batch", "-", "--batch-format", "csv", stdin=table)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout,
                         '{"line": 2, "error": "place is longer than 200 characters"}\n'
                         '{"line": 3, "error": "place is longer than 200 characters"}\n')

    def test_a_batch_that_cannot_be_read_or_combined(self):
        done = run("--batch", "/nonexistent/people.jsonl")
        self.assertEqual(done.returncode, 1)
        self.assertIn('cannot read "/nonexistent/people.jsonl"', done.stderr)
        self.assertEqual(run("--batch", tempfile.gettempdir()).returncode, 1)
        for args in (["--batch", "-", "--name", "Ann"], ["--batch", "-", "--summary", "a.rtf"],
                     ["--batch-format", "csv"]):
            with self.subTest(args=args):
                done = run(*args, stdin="")
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")


# The longest line (or CSV record) a batch reads, in bytes.
LIMIT = 1048576
ANN = ["--name", "Ann", "--day", "1", "--month", "3", "--year", "1990"]
ANN_JSON = b'{"name": "Ann", "day": "1", "month": 3, "year": "1990"}'
JSONL = ["--batch", "-"]
CSV = ["--batch", "-", "--batch-format", "csv"]
ANY_READING = None  # a reading whose inputs the row cannot give as options


def error(line, text):
    return json.dumps({"line": line, "error": text}, ensure_ascii=False) + "\n"


def run_bytes(args, stdin=b"", stdout=subprocess.PIPE):
    done = subprocess.run([PROGRAM, *args], input=stdin, stdout=stdout, stderr=subprocess.PIPE)
    return (done.stdout.decode("utf-8", "replace") if done.stdout is not None else None,
            done.stderr.decode("utf-8", "replace"), done.returncode)


class HostileInput(unittest.TestCase):
    """Odd and hostile input, a row each: the arguments, standard input, the lines expected on
    standard output (text, or (line, options) for the reading of those options answered from
    that line), standard error and the status."""

    ROWS = [
        # The longest line is read; a longer one is its line's error, and reading goes on.
        ("longest line", JSONL, b'{"name": "' + b"x" * (LIMIT - 12) + b'"}\n',
         [(1, ANY_READING)], "", 0),
        ("longest line, CR LF", JSONL, b'{"name": "' + b"x" * (LIMIT - 12) + b'"}\r\n{}\r\n',
         [(1, ANY_READING), (2, [])], "", 0),
        ("line too long", JSONL, b'{"name": "' + b"x" * (LIMIT - 11) + b'"}\n' + ANN_JSON,
         [error(1, "the line is longer than 1048576 bytes"), (2, ANN)], "", 1),
        ("CSV row too long", CSV, b"name\n" + b"x" * (LIMIT + 1) + b"\nAnn\n",
         [error(2, "the line is longer than 1048576 bytes"), (3, ["--name", "Ann"])], "", 1),
        # Errors quote at most 80 characters of the input.
        ("long value quoted", JSONL, b'{"month": "' + b"1" * 200 + b'"}',
         [error(1, 'month expects a whole number from 0 to 12, got "' + "1" * 80 + '"...')], "",
         1),
        ("long key quoted", JSONL, b'{"' + b"k" * 100 + b'": 1}',
         [error(1, 'unknown key "' + "k" * 80 + '"...')], "", 1),
        ("long column quoted", CSV, b"name," + b"c" * 100 + b"\nAnn,1\n",
         [error(1, 'the header row: unknown column "' + "c" * 80 + '"...'),
          error(2, "not read: the header row on line 1 is not valid")], "", 1),
        ("long token quoted", JSONL, b'{"name": "' + b"x" * 200 + b'\x01"}',
         [error(1, "malformed JSON: parse error at column 211: syntax error while parsing value "
                   "- invalid string: control character U+0001 (SOH) must be escaped to \\u0001; "
                   "last read: '\"" + "x" * 79 + "'...")], "", 1),
        ("long option quoted", ["--month", "1" * 100], b"", [],
         'velmorix-reading: --month expects a whole number from 0 to 12, got "' + "1" * 80 +
         '"... (see --help)\n', 2),
        # A quoted field left open says where it opened and how far it ran; at the limit the
        # record ends and the next line is read.
        ("field open to the end", CSV, b'name,day\nAnn,1\n"Bo,2\nCy,3\nDi,4\n',
         [(2, ["--name", "Ann", "--day", "1"]),
          error(3, "the quoted field opened on line 3 is not closed: it runs over 2 more lines "
                   "to the end of the input")], "", 1),
        ("field open on the last line", CSV, b'name\n"Bo',
         [error(2, "the quoted field opened on line 2 is not closed by the end of the input")], "",
         1),
        ("field opened on the record's second line", CSV, b'name,day,year\nAnn,"1\n2","Bo\nCy\n',
         [error(2, "the quoted field opened on line 3 is not closed: it runs over 1 more line "
                   "to the end of the input")], "", 1),
        ("field open past the limit", CSV, b'name\n"Ann\n' + (b"y" * 600000 + b"\n") * 2 + b"Bo\n",
         [error(2, "the quoted field opened on line 2 is not closed within 1048576 bytes: it "
                   "runs over 2 more lines, and the record ends on line 4"),
          (5, ["--name", "Bo"])], "", 1),
        # One rule for both: a NUL or malformed UTF-8 is the line's error; blanks around a
        # number are trimmed.
        ("NUL after the object", JSONL, b'{"name":"Ann"}\x00garbage\n' + ANN_JSON,
         [error(1, "the line holds a NUL byte (column 15)"), (2, ANN)], "", 1),
        ("malformed UTF-8 in JSON", JSONL, b'{"name": "A\xffnn"}',
         [error(1, "the line is not valid UTF-8 (column 12)")], "", 1),
        ("malformed UTF-8 in CSV", CSV, b"name\nA\xffnn\nA\xed\xa0\x80\nBo\n",
         [error(2, "the line is not valid UTF-8 (column 2)"),
          error(3, "the line is not valid UTF-8 (column 2)"), (4, ["--name", "Bo"])], "", 1),
        ("NUL in CSV", CSV, b"name\nA\x00nn\n",
         [error(2, "the line holds a NUL byte (column 2)")], "", 1),
        ("malformed UTF-8 on a record's second line", CSV,
         b'name,day\n"Ann\nL\xffee",1\nBo,2\n',
         [error(2, "line 3 is not valid UTF-8 (column 2)"), (4, ["--name", "Bo", "--day", "2"])],
         "", 1),
        ("blanks around CSV numbers", CSV, b"name, month ,zone,latitude\nAnn, 3 ,\t-2 , 51.5\n",
         [(2, ["--name", "Ann", "--month", "3", "--zone", "-2", "--latitude", "51.5"])], "", 0),
        ("blanks around JSON numbers", JSONL,
         b'{"name": "Ann", "month": " 3 ", "zone": "\\t-2", "latitude": " 51.5"}',
         [(1, ["--name", "Ann", "--month", "3", "--zone", "-2", "--latitude", "51.5"])], "", 0),
        # Every answer names the line its record starts on.
        ("lines of CSV records", CSV, b'name\n\n"Ann\nLee"\n\nBo\n',
         [(3, ["--name", "Ann\nLee"]), (6, ["--name", "Bo"])], "", 0),
        ("lines of JSON", JSONL, b'\n \n{"name": "Ann"}\n', [(3, ["--name", "Ann"])], "", 0),
        # A number or a string for every field.
        ("strings as numbers, numbers as strings", JSONL,
         b'{"name": 42, "day": 5, "month": "3", "year": 1990, "time": "11:45", "zone": 2.0, '
         b'"lmt": "-1", "latitude": "-33.5"}',
         [(1, ["--name", "42", "--day", "5", "--month", "3", "--year", "1990", "--time", "11:45",
               "--zone", "2", "--lmt", "-1", "--latitude", "-33.5"])], "", 0),
        ("whole numbers with a fraction of zero", JSONL,
         b'{"month": 3.0, "zone": -0, "lmt": "+1", "latitude": 1.25e1, "day": "5"}',
         [(1, ["--month", "3", "--zone", "0", "--lmt", "1", "--latitude", "12.5", "--day", "5"])],
         "", 0),
        ("whole numbers in CSV", CSV, b"month,zone\n3.0,-2.0\n",
         [(2, ["--month", "3", "--zone", "-2"])], "", 0),
        ("fractions and non-numbers", JSONL,
         b'{"month": 3.5}\n{"zone": "two"}\n{"lmt": "1.5"}\n{"latitude": "north"}\n'
         b'{"day": true}\n{"year": null}\n',
         [error(1, 'month expects a whole number from 0 to 12, got "3.5"'),
          error(2, 'zone expects a whole number from -12 to 12, got "two"'),
          error(3, 'lmt expects a whole number from -3 to 3, got "1.5"'),
          error(4, 'latitude expects degrees from -90 to 90, got "north"'),
          error(5, "day expects a string or a number, got true or false"),
          error(6, "year expects a string or a number, got null")], "", 1),
    ]

    def test_each_row(self):
        for name, args, stdin, expected, stderr, status in self.ROWS:
            with self.subTest(name):
                out, err, code = run_bytes(args, stdin)
                self.assertEqual((err, code), (stderr, status))
                got = out.splitlines(keepends=True)
                self.assertEqual(len(got), len(expected), out[:2000])
                for line, want in zip(got, expected):
                    if isinstance(want, str):
                        self.assertEqual(line, want)
                    elif want[1] is ANY_READING:
                        answer_ = json.loads(line)
                        self.assertEqual(list(answer_)[:3], ["line", "messages", "ChartResult"])
                        self.assertEqual(answer_["line"], want[0])
                    else:
                        self.assertEqual(line, answer(want[1], want[0]))

    def test_every_write_error_on_standard_output_is_told(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        many = b"{}\n" * 20000  # more than one piece of output
        for args, stdin in ((["--help"], b""), (["--version"], b""), (ANN, b""),
                            (["--json", *ANN], b""), (JSONL, ANN_JSON), (JSONL, many),
                            (CSV, b"name\nAnn\n")):
            with self.subTest(args=args[:3], lines=stdin.count(b"\n")):
                with open("/dev/full", "wb") as full:
                    _, err, code = run_bytes(args, stdin, stdout=full)
                self.assertEqual((err, code),
                                 ("velmorix-reading: write error: No space left on device\n", 1))

    def test_an_answer_is_not_held_back_by_a_line_half_arrived(self):
        with subprocess.Popen([PROGRAM, *JSONL], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL) as process:
            process.stdin.write(ANN_JSON + b'\n{"name": "B')
            process.stdin.flush()
            # The timeout only keeps a failure from hanging the run.
            ready, _, _ = select.select([process.stdout], [], [], 10)
            self.assertTrue(ready, "the first answer waited for the second line")
            self.assertEqual(process.stdout.readline().decode("utf-8"), answer(ANN, 1))
            process.stdin.write(b'o"}\n')
            process.stdin.close()
            self.assertEqual(process.stdout.read().decode("utf-8"), answer(["--name", "Bo"], 2))
            self.assertEqual(process.wait(10), 0)

    def peak_after_a_padded_line(self, padding):
        """The answers to a line padded with that many blanks and an empty one after it, and
        the program's peak memory (VmHWM, in bytes) once it has given them."""
        with subprocess.Popen([PROGRAM, *JSONL], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL) as process:
            def write():
                process.stdin.write(b'{"name": "Ann"}' + b" " * padding + b"\n{}\n")
                process.stdin.flush()
            writer = threading.Thread(target=write)
            writer.start()
            # Both answers come before the program waits for more, while it still runs, so its
            # peak memory can be read.
            ready, _, _ = select.select([process.stdout], [], [], 60)
            self.assertTrue(ready, "no answer")
            answers = [process.stdout.readline().decode("utf-8") for _ in range(2)]
            writer.join()
            with open(f"/proc/{process.pid}/status", encoding="ascii") as status:
                peak = next(int(line.split()[1]) for line in status
                            if line.startswith("VmHWM:"))
            process.stdin.close()
            process.wait(10)
        return answers, peak * 1024

    def test_a_line_too_long_is_passed_over_without_being_held(self):
        size = 64 << 20
        answers, peak = self.peak_after_a_padded_line(size)
        self.assertEqual(answers, [error(1, "the line is longer than 1048576 bytes"),
                                   answer([], 2)])
        # Against the same run with a short line: what the long line adds (a build with the
        # sanitizers starts larger).
        _, ordinary = self.peak_after_a_padded_line(0)
        self.assertLess(peak - ordinary, size // 8)


class TrueSky(unittest.TestCase):
    """The real sky beside the model, with --sky."""

    LONDON = ["--place", "London, GB", "--day", "1", "--month", "1", "--year", "2000"]

    def test_the_sky_of_a_moment_and_a_place(self):
        sky = reading("--sky", *self.LONDON, "--time", "12:00")["Sky"]
        self.assertEqual(list(sky), ["UniversalTime", "Latitude", "Longitude", "Ephemeris",
                                     "Bodies", "Ascendant", "Midheaven", "HouseSystem", "Houses",
                                     "Aspects", "Notes"])
        self.assertEqual(sky["UniversalTime"], "2000-01-01T12:00:00Z")
        self.assertEqual(sky["Ephemeris"], "Swiss Ephemeris files")
        self.assertAlmostEqual(sky["Longitude"], -0.12574, places=4)
        bodies = {b["Body"]: b for b in sky["Bodies"]}
        self.assertEqual(list(bodies), ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
                                        "Saturn", "Uranus", "Neptune", "Pluto", "Mean Node",
                                        "True Node"])
        # Apparent, of date (the Astronomical Almanac for 2000: the Sun 280.37 degrees, the
        # Moon 223.3 at 12:00).
        self.assertAlmostEqual(bodies["Sun"]["Longitude"], 280.37, delta=0.01)
        self.assertAlmostEqual(bodies["Moon"]["Longitude"], 223.3, delta=0.05)
        self.assertEqual((bodies["Sun"]["Sign"], bodies["Sun"]["SignName"]), (10, "Capricorn"))
        self.assertAlmostEqual(bodies["Sun"]["DegreeInSign"], bodies["Sun"]["Longitude"] - 270)
        self.assertTrue(bodies["Mean Node"]["Retrograde"])
        self.assertEqual(len(sky["Houses"]), 12)
        self.assertAlmostEqual(sky["Houses"][0], sky["Ascendant"])
        self.assertEqual(sky["HouseSystem"], "Placidus")
        self.assertTrue(all(b["House"] in range(1, 13) for b in sky["Bodies"]))
        self.assertEqual(sky["Notes"], [])
        # The text gives each body's sign, degree and minute, and its house.
        text = run("--sky", *self.LONDON, "--time", "12:00").stdout
        self.assertIn("Sun:                Capricorn 10\u00b022', house 10", text)
        self.assertIn("Ascendant:          Aries 24\u00b001'", text)

    def test_without_a_longitude_or_a_time(self):
        no_place = reading("--sky", "--day", "1", "--month", "1", "--year", "2000",
                           "--time", "12:00")["Sky"]
        self.assertIsNone(no_place["Longitude"])
        self.assertIsNone(no_place["Houses"])
        self.assertIsNone(no_place["Ascendant"])
        self.assertIn("the houses need the place of birth", no_place["Notes"])
        self.assertTrue(all(b["House"] is None for b in no_place["Bodies"]))
        given = reading("--sky", "--day", "1", "--month", "1", "--year", "2000", "--time", "12:00",
                        "--longitude", "-0.12574", "--latitude", "51.50853",
                        "--houses", "whole-sign")["Sky"]
        self.assertEqual(given["HouseSystem"], "Whole Sign")
        self.assertEqual(given["Houses"][0], 0.0)  # Aries rises: its sign is house 1
        no_time = reading("--sky", *self.LONDON)["Sky"]
        self.assertIsNone(no_time["Houses"])
        self.assertIn("the houses need the time of birth", no_time["Notes"])
        # The zone meant, not the model's correction: a half-hour zone stays half an hour.
        mumbai = reading("--sky", "--place", "Mumbai", "--day", "15", "--month", "1",
                         "--year", "1990", "--time", "12:00")["Sky"]
        self.assertEqual(mumbai["UniversalTime"], "1990-01-15T06:30:00Z")
        # Summer time: 12:00 in Paris in July is 10:00 UT (the model's correction of -2 hours
        # plays no part).
        paris = reading("--sky", "--place", "Paris", "--day", "15", "--month", "7",
                        "--year", "2000", "--time", "12:00")
        self.assertEqual(paris["Sky"]["UniversalTime"], "2000-07-15T10:00:00Z")
        self.assertEqual(paris["Place"]["LmtCorrection"], -2)
        self.assertEqual(reading("--sky", "--day", "31", "--month", "2", "--year", "2000")["Sky"],
                         {"Error": "the true sky needs a valid date of birth"})

    def test_malformed_options(self):
        for args, message in [
                (["--longitude", "181"], "--longitude expects degrees from -180 to 180, got \"181\""),
                (["--longitude", "east"], "--longitude expects degrees from -180 to 180, got \"east\""),
                (["--houses", "regiomontanus"],
                 "--houses expects placidus, koch, equal or whole-sign, got \"regiomontanus\""),
                (["--sky=yes"], "--sky takes no value")]:
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, "velmorix-reading: %s (see --help)\n" % message)

    def test_a_batch_line_with_and_without_the_sky(self):
        lines = ('{"day": "1", "month": 1, "year": "2000", "time": "12:00", "sky": true, '
                 '"latitude": 51.5, "longitude": -0.13, "houses": "equal"}\n'
                 '{"day": "1", "month": 1, "year": "2000"}\n'
                 'day,month,year,sky\n')
        done = run("--batch", "-", stdin=lines.split("day,month")[0])
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(answers[0]["Sky"]["HouseSystem"], "Equal")
        self.assertEqual(answers[0]["Sky"]["Longitude"], -0.13)
        self.assertIsNone(answers[1]["Sky"])
        csv = run("--batch", "-", "--batch-format", "csv",
                  stdin="day,month,year,sky,longitude\n1,1,2000,true,-0.13\n1,1,2000,maybe,\n")
        rows = [json.loads(line) for line in csv.stdout.splitlines()]
        self.assertEqual(rows[0]["Sky"]["Longitude"], -0.13)
        self.assertEqual(rows[1], {"line": 3, "error": "sky expects true or false, got \"maybe\""})
        self.assertEqual(csv.returncode, 1)


class Chart(unittest.TestCase):
    """The wheel of the birth chart drawn to a file with --chart."""

    LONDON = TrueSky.LONDON + ["--time", "12:00"]

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def marks(self, path):
        """Each body's longitude on the wheel, read from its mark, with the left point at 9
        o'clock given by the ascendant's line (0 degrees Aries without one)."""
        import math
        import xml.etree.ElementTree as ET
        ns = "{http://www.w3.org/2000/svg}"
        root = ET.parse(path).getroot()
        groups = {g.get("id"): g for g in root.iter(ns + "g") if g.get("id")}
        marks = {}
        for gid, group in groups.items():
            if gid.startswith("body-"):
                line = group.find(ns + "line")
                x, y = float(line.get("x1")), float(line.get("y1"))
                marks[gid[5:].replace("-", " ")] = math.degrees(math.atan2(500 - y, x - 500))
        return marks, groups

    def test_the_wheel_of_the_true_sky_as_svg_and_png(self):
        import math
        svg = os.path.join(self.folder, "wheel.svg")
        whole = reading("--chart", svg, "--sky", *self.LONDON)
        sky = whole["Sky"]
        marks, groups = self.marks(svg)
        left = sky["Ascendant"]
        for body in sky["Bodies"]:
            if body["Body"] == "Mean Node":
                self.assertNotIn("Mean Node", marks)
                continue
            shown = (marks[body["Body"]] - 180 + left) % 360
            apart = (shown - body["Longitude"] + 180) % 360 - 180
            self.assertLess(abs(apart), 0.5, body["Body"])
        self.assertIn("ascendant", groups)
        self.assertAlmostEqual((marks["Sun"] - 180 + left) % 360, 280.37, delta=0.1)
        with open(svg, encoding="utf-8") as f:
            self.assertIn('width="2000" height="2000"', f.read())
        # PNG at the size asked for; without --sky the JSON has no sky but the wheel has.
        png = os.path.join(self.folder, "wheel.png")
        self.assertIsNone(reading("--chart", png, "--chart-size", "300", *self.LONDON)["Sky"])
        with open(png, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual((int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")),
                         (300, 300))

    def test_the_models_wheel_and_what_a_wheel_needs(self):
        model = os.path.join(self.folder, "model.svg")
        run("--chart", model, "--chart-sky", "model", *self.LONDON)
        with open(model, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(">Velmorix model<", text)
        self.assertIn(">The model has no houses or aspects<", text)
        no_place = os.path.join(self.folder, "no-place.svg")
        run("--chart", no_place, "--day", "1", "--month", "1", "--year", "2000", "--time", "12:00")
        with open(no_place, encoding="utf-8") as f:
            self.assertIn(">No houses: needs the place of birth<", f.read())
        no_time = os.path.join(self.folder, "no-time.svg")
        run("--chart", no_time, *TrueSky.LONDON)
        with open(no_time, encoding="utf-8") as f:
            self.assertIn(">No houses: needs the time of birth<", f.read())

    def test_errors(self):
        for args, message in [
                (["--chart", "wheel.pdf"],
                 "--chart expects a file name ending in .svg or .png, got \"wheel.pdf\""),
                (["--chart", "w.svg", "--chart-size", "99"],
                 "--chart-size expects a whole number of pixels from 100 to 10000, got \"99\""),
                (["--chart", "w.svg", "--chart-size", "2000.5"],
                 "--chart-size expects a whole number of pixels from 100 to 10000, got \"2000.5\""),
                (["--chart", "w.svg", "--chart-sky", "real"],
                 "--chart-sky expects true or model, got \"real\""),
                (["--chart-size", "500"], "--chart-size needs --chart"),
                (["--batch", "-", "--chart", "w.svg"], "--batch cannot be combined with --chart")]:
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, "velmorix-reading: %s (see --help)\n" % message)
        # No valid date, or a folder that is not there: status 1, and no file.
        bad = os.path.join(self.folder, "bad.svg")
        done = run("--chart", bad, "--day", "31", "--month", "2", "--year", "2000")
        self.assertEqual((done.returncode, done.stderr),
                         (1, "velmorix-reading: no chart written: the chart needs a valid date "
                             "of birth\n"))
        nowhere = os.path.join(self.folder, "none", "w.png")
        done = run("--chart", nowhere, *self.LONDON)
        self.assertEqual(done.returncode, 1)
        self.assertIn('The file "%s" could not be written: ' % nowhere, done.stderr)
        self.assertEqual(os.listdir(self.folder), [])


if __name__ == "__main__":
    unittest.main(verbosity=1)

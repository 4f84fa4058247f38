#!/usr/bin/env python3
"""Runs velmorix-reading as a user or another program would and checks what it prints."""
import json
import subprocess
import sys
import unittest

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


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, errors="replace")


def reading(*args):
    done = run("--json", *args)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


class ReadingCli(unittest.TestCase):
    def test_sample_reading_as_json(self):
        out = reading("--name", "John Smith", "--day", "22", "--month", "11", "--year", "1972",
                      "--time", "11:45", "--zone", "2", "--latitude", "51.5")
        self.assertEqual(list(out), ["messages", "ChartResult", "Ascendant", "Birthday"])
        self.assertEqual(out["messages"], [])
        c = out["ChartResult"]
        self.assertEqual(list(c), KEYS)
        self.assertEqual((c["NameRoot"], c["NameCompound"]), (8, 17))
        self.assertEqual((c["BirthNumber"], c["BirthCompound"]), (4, 22))
        self.assertEqual((c["LifePathRoot"], c["LifePathCompound"], c["ArcanaIndex"]), (7, 43, 0))
        self.assertEqual(c["UniversalBirthTime"], "1972-11-22 09:45:00")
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
        self.assertIn("--latitude", run("--help").stdout)
        self.assertRegex(run("--version").stdout, r"^velmorix-reading \d")
        text = run("--name", "John", "--day", "1", "--month", "1", "--year", "2000").stdout
        self.assertIn("Sun sign:", text)
        self.assertIn("Capricorn", text)
        self.assertIn("~ The Day of ", text)
        self.assertIn("Meditation:", text)

    def test_hostile_input_does_not_crash(self):
        for args in (["--name", "\udcff" * 3 + " " * 200 + "x" * 100000], ["--day", "9" * 5000,
                     "--month", "2", "--year", "1" * 5000], ["--time", "1" * 5000, "--day", "1",
                     "--month", "1", "--year", "2000"]):
            with self.subTest(args=[a[:20] for a in args]):
                done = subprocess.run([PROGRAM, "--json", *[a.encode("utf-8", "surrogateescape")
                                                            for a in args]], capture_output=True)
                self.assertEqual(done.returncode, 0)
                json.loads(done.stdout.decode("utf-8"))


if __name__ == "__main__":
    unittest.main(verbosity=1)

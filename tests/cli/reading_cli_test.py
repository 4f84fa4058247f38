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
        self.assertEqual(list(out), ["messages", "ChartResult", "Ascendant", "Birthday", "Place"])
        self.assertIsNone(out["Place"])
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
        usage = run("--help").stdout
        self.assertIn("--latitude", usage)
        self.assertIn("--place TEXT", usage)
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
                  "UtcOffsetMinutes": 660, "ZoneOffset": 11, "LmtCorrection": -1}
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
                                                    "LmtCorrection")], [None, None, None])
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

    def test_the_text_names_the_place_under_the_birth(self):
        lines = run("--place", "Sydney", "--day", "15", "--month", "1", "--year", "1990",
                    "--time", "08:00").stdout.splitlines()
        self.assertEqual(lines[1:3], [
            "Born 1990-01-15 07:00 local time (1990-01-14 20:00 GMT)",
            "Place: Sydney, New South Wales, Australia (Australia/Sydney, GMT +11:00 on that date)"])
        text = run("--place", "Mumbai", "--day", "15", "--month", "1", "--year", "1990").stdout
        self.assertIn("Place: Mumbai, Maharashtra, India (Asia/Kolkata, GMT +05:30 on that date; "
                      "the reading uses GMT +06)\n", text)
        self.assertNotIn("Place:", run("--day", "15", "--month", "1", "--year", "1990").stdout)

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

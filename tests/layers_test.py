#!/usr/bin/env python3
"""The layers of src/: every file includes only headers of its own layer and the layers under
it, and the engine stays free of the toolkit.

    tests/layers_test.py SRC_DIR
"""
import os
import re
import sys
import unittest

SRC = sys.argv.pop(1) if len(sys.argv) > 1 else "src"

ENGINE = {"text", "astronomy", "tables", "chart", "velmorix/content"}
# What each part of src/ may include, besides itself.
MAY_INCLUDE = {
    "text": set(),
    "richtext/rtf_escape": {"text"},
    "richtext/rtf_reader": {"text"},
    "richtext/summary_file": ENGINE | {"richtext/rtf_reader"},
    "astronomy": set(),
    "tables": {"velmorix/content"},
    "chart": {"text", "astronomy", "tables", "richtext/rtf_escape"},
    "places": set(),
    # The true sky stands beside the engine on the system's Swiss Ephemeris alone.
    "sky": set(),
    # The wheel of a birth chart: the true sky's or the model's, drawn.
    "wheel": ENGINE | {"sky", "richtext/summary_file"},
    "cli": ENGINE | {"places", "sky", "wheel", "richtext/summary_file", "velmorix/version"},
    "ui/platform": ENGINE,
    "ui": ENGINE | {"richtext", "places", "sky", "wheel", "ui/platform", "velmorix/version"},
    "app": ENGINE | {"richtext", "places", "ui", "velmorix/version"},
}
# Parts built without Qt.
PLAIN = {"text", "richtext/rtf_escape", "astronomy", "tables", "chart", "sky", "cli"}
# Parts that include no system header but the standard library's (<cmath>, no extension) and
# these.
SYSTEM_HEADERS = {"sky": {"swephexp.h"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def part_of(path, parts):
    """The longest part that path (without extension) lies in, or None."""
    stem = os.path.splitext(path)[0]
    found = [p for p in parts if stem == p or stem.startswith(p + "/")]
    return max(found, key=len) if found else None


def forbidden_includes(src):
    """(file, include) pairs that cross a forbidden edge."""
    faults = []
    for folder, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            part = part_of(path, MAY_INCLUDE)
            if part is None:
                faults.append((path, "(no layer)"))
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                text = f.read()
            for bracket, header in INCLUDE.findall(text):
                if bracket == "<":
                    if part_of(path, PLAIN) and re.match(r"Q[A-Z]|Qt", header):
                        faults.append((path, header))
                    elif (part in SYSTEM_HEADERS and "." in header
                          and header not in SYSTEM_HEADERS[part]):
                        faults.append((path, header))
                    continue
                if header.endswith(".moc"):
                    continue
                target = part_of(header, MAY_INCLUDE) or part_of(header, {"velmorix/content",
                                                                          "velmorix/version"})
                allowed = MAY_INCLUDE[part] | {part}
                if target is None or not (part_of(header, allowed) or target in allowed):
                    faults.append((path, header))
    return faults


class Layers(unittest.TestCase):
    def test_no_file_includes_across_a_forbidden_edge(self):
        self.assertEqual(forbidden_includes(SRC), [])

    def test_the_check_sees_a_forbidden_edge(self):
        import tempfile
        with tempfile.TemporaryDirectory() as fake:
            os.makedirs(os.path.join(fake, "chart"))
            os.makedirs(os.path.join(fake, "ui", "platform"))
            os.makedirs(os.path.join(fake, "sky"))
            with open(os.path.join(fake, "chart", "a.cpp"), "w") as f:
                f.write('#include "chart/b.h"\n#include "ui/main/frmMain.h"\n#include <QString>\n')
            with open(os.path.join(fake, "ui", "platform", "p.h"), "w") as f:
                f.write('#include "ui/sky/frmSolarSystem.h"\n#include "chart/b.h"\n')
            with open(os.path.join(fake, "sky", "s.cpp"), "w") as f:
                f.write('#include "sky/s.h"\n#include <swephexp.h>\n#include "astronomy/sun.h"\n'
                        '#include <QtCore>\n#include <cmath>\n#include <geonames.h>\n')
            self.assertEqual(sorted(forbidden_includes(fake)),
                             [("chart/a.cpp", "QString"), ("chart/a.cpp", "ui/main/frmMain.h"),
                              ("sky/s.cpp", "QtCore"), ("sky/s.cpp", "astronomy/sun.h"),
                              ("sky/s.cpp", "geonames.h"),
                              ("ui/platform/p.h", "ui/sky/frmSolarSystem.h")])


if __name__ == "__main__":
    unittest.main(verbosity=2)

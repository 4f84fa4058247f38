#!/usr/bin/env python3
"""The wording of the texts a reader sees: the interpretation documents, the prose tables
and the help pages are written in British spelling, and no word is doubled by mistake."""
import html.parser
import os
import re
import sys
import unittest

CONTENT = sys.argv.pop(1) if len(sys.argv) > 1 else "content"

# American forms and the British ones the texts use instead.
AMERICAN = [
    (r"toward|afterward", "towards, afterwards"),
    (r"judgment(al|s)?", "judgement, judgemental"),
    (r"unshakabl[ey]", "unshakeable"),
    (r"light ?hearted(ly|ness)?", "light-hearted"),
    (r"noncommittal", "non-committal"),
    (r"hard ?working", "hard-working"),
    (r"(colo|favo|behavio|hono|humo|labo|neighbo|harbo|rumo|savo|vigo|valo|flavo|endeavo|"
     r"armo|splendo|parlo|odo|cando|clamo|rigo|fervo|ardo|vapo)r"
     r"(s|ed|ing|al|ful|fully|able|ably|ite|ites|less|hood|hoods|er|ers)?",
     "-our: colour, favour, behaviour"),
    (r"(cent|theat|fib|somb|meag|spect|lust|calib)ers?|centered|centering", "centre, theatre"),
    (r"[a-z]+yz(e|es|ed|ing|er|ers)", "analyse"),
    (r"travel(ed|ing|er|ers)|cancel(ed|ing)|label(ed|ing)|model(ed|ing)|counselor(s)?|"
     r"jewelry|fulfill(s|ment)?|skillful(ly)?|willful(ly)?|enroll(s|ment)?",
     "travelled, fulfil, skilful"),
    (r"gray(er|est|ish|ness)?|skeptic(s|al|ally|ism)?|defense|offense|aging|cozy|"
     r"mold(s|ed|ing|y)?|dialog(s)?|catalog(s)?|pajamas|mustache",
     "grey, sceptical, defence, ageing, dialogue"),
]
AMERICAN_RE = re.compile(r"\b(?:%s)\b" % "|".join("(?:%s)" % p for p, _ in AMERICAN),
                         re.IGNORECASE)
# -ize and -ization: British texts use -ise. Words whose "iz" belongs to the stem stay.
IZE_RE = re.compile(r"\b[a-z]+iz(?:e|es|ed|ing|er|ers|ation|ations)\b", re.IGNORECASE)
IZE_STEMS = ("size", "sizing", "prize", "prizing", "seiz", "maize", "baize")
DOUBLED_RE = re.compile(r"\b([A-Za-z]+)[ \u00a0]+\1\b", re.IGNORECASE)


def rtf_paragraphs(rtf):
    """The plain paragraphs of an RTF document; font and colour tables are skipped."""
    paragraphs, current, skipping = [], [], [False]
    i = 0
    while i < len(rtf):
        c = rtf[i]
        if c == "{":
            skip = skipping[-1] or re.match(r"\{\\(fonttbl|colortbl|stylesheet|info|\*)",
                                             rtf[i:]) is not None
            skipping.append(skip)
        elif c == "}":
            skipping.pop()
        elif c == "\\":
            if rtf[i + 1] in "\\{}":
                if not skipping[-1]:
                    current.append(rtf[i + 1])
                i += 1
            elif rtf[i + 1] == "'":
                if not skipping[-1]:
                    current.append(bytes.fromhex(rtf[i + 2:i + 4]).decode("cp1252"))
                i += 3
            else:
                m = re.match(r"\\([a-z]+)(-?\d+)? ?", rtf[i:])
                word, number = m.group(1), m.group(2)
                i += m.end() - 1
                if word == "u":
                    if not skipping[-1]:
                        current.append(chr(int(number) % 0x10000))
                    if rtf[i + 1:i + 2] == "?":
                        i += 1
                elif skipping[-1]:
                    pass
                elif word == "par":
                    paragraphs.append("".join(current))
                    current = []
                elif word in ("tab", "line"):
                    current.append(" ")
        elif c not in "\r\n" and not skipping[-1]:
            current.append(c)
        i += 1
    paragraphs.append("".join(current))
    return [p for p in paragraphs if p.strip()]


class HelpText(html.parser.HTMLParser):
    """The text blocks of a help page: headings, paragraphs, list items and table cells."""
    INLINE = {"a", "span", "b", "i", "em", "strong", "code", "kbd", "br", "img", "sup", "sub"}

    def __init__(self):
        super().__init__()
        self.blocks, self.current, self.hidden = [], [], 0

    def handle_starttag(self, tag, attrs):
        if tag in ("style", "script"):
            self.hidden += 1
        elif tag not in self.INLINE:
            self.end_block()

    def handle_endtag(self, tag):
        if tag in ("style", "script"):
            self.hidden -= 1
        elif tag not in self.INLINE:
            self.end_block()

    def handle_data(self, data):
        if not self.hidden:
            self.current.append(data)

    def end_block(self):
        text = " ".join("".join(self.current).split())
        if text:
            self.blocks.append(text)
        self.current = []


def texts():
    """(file, list of text pieces) for every file of reader-facing text."""
    found = []
    folder = os.path.join(CONTENT, "documents")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".rtf"):
            with open(os.path.join(folder, name), encoding="ascii") as f:
                found.append(("documents/" + name, rtf_paragraphs(f.read())))
    folder = os.path.join(CONTENT, "tables")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt") and name != "CMakeLists.txt":
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                fields = [field for line in f if not line.startswith("#")
                          for field in line.rstrip("\n").split("\t") if field.strip()]
            found.append(("tables/" + name, fields))
    folder = os.path.join(CONTENT, "help")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            parser = HelpText()
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                parser.feed(f.read())
            parser.end_block()
            found.append(("help/" + name, parser.blocks))
    return found


class Wording(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.texts = texts()

    def test_every_file_gives_its_text(self):
        kinds = {name.split("/")[0] for name, _ in self.texts}
        self.assertEqual(kinds, {"documents", "tables", "help"})
        for name, pieces in self.texts:
            with self.subTest(name):
                self.assertGreater(len(" ".join(pieces).split()), 40)
                self.assertEqual([p for p in pieces if re.search(r"[\\{}]", p)], [],
                                 "markup left in the text")

    def test_british_spelling(self):
        faults = []
        for name, pieces in self.texts:
            for piece in pieces:
                words = [m.group(0) for m in AMERICAN_RE.finditer(piece)]
                words += [m.group(0) for m in IZE_RE.finditer(piece)
                          if not any(stem in m.group(0).lower() for stem in IZE_STEMS)]
                faults += ["%s: %s" % (name, word) for word in words]
        self.assertEqual(faults, [], "American spellings (British: %s)"
                         % "; ".join(hint for _, hint in AMERICAN))

    def test_no_word_is_doubled(self):
        faults = ["%s: %s" % (name, piece[max(0, m.start() - 30):m.end() + 30])
                  for name, pieces in self.texts for piece in pieces
                  for m in DOUBLED_RE.finditer(piece)]
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main(verbosity=1)

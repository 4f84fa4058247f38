#!/usr/bin/env python3
"""Writes an interpretation document as RTF from a plain-text source.

Usage: tools/write_rtf_document.py SOURCE.txt OUTPUT.rtf

The source is UTF-8:
  # Heading          the document's title (bold, larger)
  ## Heading         a section heading (bold)
  other lines        paragraph text; lines next to each other form one paragraph,
                     and a blank line ends a paragraph
Text that is not ASCII is written as RTF Unicode escapes. The colours suit the viewer's
dark backgrounds (light yellow headings, white text); the summary report takes the
plain text only.
"""
import sys

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang2057\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}{\\f1\\froman\\fcharset0 Georgia;}}\n"
    "{\\colortbl ;\\red255\\green255\\blue128;\\red255\\green255\\blue255;}\n"
    "\\viewkind4\\uc1\n"
)


def escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif code < 0x80:
            out.append(ch)
        else:
            if code > 0xFFFF:
                data = ch.encode("utf-16-be")
                units = [int.from_bytes(data[i:i + 2], "big") for i in (0, 2)]
            else:
                units = [code]
            for unit in units:
                out.append("\\u%d?" % (unit - 0x10000 if unit > 0x7FFF else unit))
    return "".join(out)


def blocks(source):
    paragraph = []
    for raw in source.splitlines():
        line = raw.strip()
        if line.startswith("#"):
            if paragraph:
                yield "p", " ".join(paragraph)
                paragraph = []
            level = len(line) - len(line.lstrip("#"))
            yield ("h1" if level == 1 else "h2"), line[level:].strip()
        elif not line:
            if paragraph:
                yield "p", " ".join(paragraph)
                paragraph = []
        else:
            paragraph.append(line)
    if paragraph:
        yield "p", " ".join(paragraph)


def to_rtf(source):
    parts = [HEADER]
    for kind, text in blocks(source):
        if kind == "h1":
            parts.append("\\pard\\sa200\\qc\\cf1\\f1\\fs32\\b %s\\b0\\par\n" % escape(text))
        elif kind == "h2":
            parts.append("\\pard\\sb120\\sa80\\cf1\\f0\\fs22\\b %s\\b0\\par\n" % escape(text))
        else:
            parts.append("\\pard\\sa120\\cf2\\f0\\fs20 %s\\par\n" % escape(text))
    parts.append("}\n")
    return "".join(parts)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        rtf = to_rtf(f.read())
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(rtf)


if __name__ == "__main__":
    main()

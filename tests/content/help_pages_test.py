#!/usr/bin/env python3
"""The help pages: each window's page exists, every page is well-formed, links resolve."""
import os
import sys
import unittest
import xml.dom.minidom

HELP = sys.argv.pop(1) if len(sys.argv) > 1 else "content/help"
WINDOW_PAGES = ["index.html", "main-window.html", "results.html", "sky-model.html",
                "planet-signs.html", "solar-system.html", "latitude.html", "documents.html",
                "summary.html", "saved-names.html", "about.html", "birth-chart.html"]


class HelpPages(unittest.TestCase):
    def test_pages_are_well_formed_and_links_resolve(self):
        pages = sorted(f for f in os.listdir(HELP) if f.endswith(".html"))
        self.assertTrue(set(WINDOW_PAGES) <= set(pages), set(WINDOW_PAGES) - set(pages))
        for page in pages:
            with self.subTest(page=page):
                dom = xml.dom.minidom.parse(os.path.join(HELP, page))
                self.assertTrue(dom.getElementsByTagName("h1"), "no heading")
                self.assertGreater(len(dom.toxml()), 500)
                for tag, attribute in (("a", "href"), ("link", "href")):
                    for element in dom.getElementsByTagName(tag):
                        target = element.getAttribute(attribute).split("#")[0]
                        if target and "://" not in target and not target.startswith("mailto:"):
                            self.assertTrue(os.path.exists(os.path.join(HELP, target)),
                                            f"{page} links to missing {target}")


if __name__ == "__main__":
    unittest.main(verbosity=1)

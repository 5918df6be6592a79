# SPDX-License-Identifier: MIT
"""Reads, over AT-SPI from a process of its own, what the walk's words alone cannot show:
each object of the named application as "role<TAB>name<TAB>language of its text<TAB>x,y,width,
height on the screen" per line.

Usage: atspi_probe.py APPLICATION"""

import sys

import pyatspi


def language_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    if text.characterCount == 0:
        return ""
    attributes, start, end = text.getAttributeRun(0)
    spans_all = start == 0 and end == text.characterCount
    pairs = dict(attribute.split(":", 1) for attribute in attributes if ":" in attribute)
    return pairs.get("language", "") + ("" if spans_all else " (part)")


def extents_of(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return ""
    return "%d,%d,%d,%d" % (box.x, box.y, box.width, box.height)


def walk(accessible, out):
    out.append("%s\t%s\t%s\t%s" % (accessible.getRoleName(), " ".join(accessible.name.split()),
                                   language_of(accessible), extents_of(accessible)))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, out)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    lines = []
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == sys.argv[1]:
            walk(application, lines)
    print("\n".join(lines))


if __name__ == "__main__":
    main()

"""Reads the running program's window through AT-SPI, as a screen reader does.

    access.py check PERCENT...

Finds the application "trivane", walks its accessible tree and checks that every
focusable control that is showing has a non-empty name of its own, and that the chart's
description holds each PERCENT (today's percentages of the shown cycles). Prints what it
read; exits 1 with the reason on a failure.
"""

import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def check(percentages):
    app = application("trivane")
    if app is None:
        print("FAIL: no application named trivane on the accessibility bus")
        return 1
    problems = []
    names = {}
    chart = None
    for node in walk(app):
        states = node.getState()
        role = node.getRoleName()
        if node.name == "Biorhythm chart":
            chart = node
        if not (states.contains(pyatspi.STATE_FOCUSABLE) and
                states.contains(pyatspi.STATE_SHOWING)):
            continue
        print("focusable: %s %r (in %s %r)" % (role, node.name, node.parent.getRoleName(),
                                                node.parent.name))
        if (role == "list item" and node.parent.parent is not None and
                node.parent.parent.getRoleName() == "combo box"):
            # A combo box's choices, not controls of their own: the box is named after the
            # chosen one.
            continue
        if not node.name:
            problems.append("a focusable %s has no name" % role)
        elif role == "page tab list":
            # Qt names a tab list after its current tab, which is named on its own.
            continue
        elif node.name in names:
            problems.append("%s and %s are both called %r" % (names[node.name], role, node.name))
        else:
            names[node.name] = role
    if len(names) < 5:
        problems.append("only %d named focusable controls: %s" % (len(names), sorted(names)))
    if chart is None:
        problems.append("no accessible called 'Biorhythm chart'")
    else:
        print("chart description: %s" % chart.description)
        for percent in percentages:
            if percent not in chart.description:
                problems.append("the chart's description lacks %s" % percent)
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] != "check":
        print(__doc__)
        sys.exit(2)
    sys.exit(check(sys.argv[2:]))

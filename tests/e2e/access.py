"""Reads the running program's window through AT-SPI, as a screen reader does.

    access.py check PERCENT...
    access.py report EXPECTED.json

Finds the application "trivane", walks its accessible tree and checks that every
focusable control that is showing has a non-empty name of its own, without blanks around
it, that is not the control's value (a field's text, a number, a combo box's choice), and
that the chart's description holds each PERCENT (today's percentages of the shown cycles).

With "report", shows the Report tab with its key and reads the report inside the window's
own tree, as the page shows it: EXPECTED holds the day's heading and the program's own
report as JSON (--report --format json); the reader must find, in this order, the heading,
the person, each cycle's name with its percentage, and the first cycle's advice.
Prints what it read; exits 1 with the reason on a failure.
"""

import json
import subprocess
import sys
import time

import pyatspi


def application(name):
    """The application of that name that shows a window: the program in the notification
    area has none of its own, the window lives in a process beside it."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name and app.childCount > 0:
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


# The roles of controls that hold a value besides their name; an item or a button is
# rightly named by its own words.
VALUED_ROLES = {"combo box", "text", "entry", "spin button", "date editor", "slider",
                "password text"}


def values(node):
    """What the control holds, as a screen reader reads it besides its name."""
    found = []
    try:
        text = node.queryText()
        found.append(text.getText(0, -1))
    except NotImplementedError:
        pass
    try:
        number = node.queryValue().currentValue
        found.extend(["%g" % number, "%d" % number])
    except NotImplementedError:
        pass
    if node.getRoleName() == "combo box":
        # A box named like one of its own choices is named by the choice shown.
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None or child.getRoleName() != "list":
                continue
            for item in range(child.childCount):
                choice = child.getChildAtIndex(item)
                if choice is not None:
                    found.append(choice.name)
    return [value.strip() for value in found if value and value.strip()]


def check_controls(app, page, problems):
    """Checks the focusable controls that show on the page; returns the chart if it shows."""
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
        if role in ("list item", "table cell", "page tab"):
            # A list's rows and a tab list's tabs, named by their own words.
            continue
        if not node.name:
            problems.append("%s: a focusable %s has no name" % (page, role))
            continue
        if node.name != node.name.strip():
            problems.append("%s: the %s %r has blanks around its name" % (page, role, node.name))
        if role in VALUED_ROLES and node.name.strip() in values(node):
            problems.append("%s: the %s %r is named by its value" % (page, role, node.name))
        if role == "page tab list":
            # Qt names a tab list after its current tab, which is named on its own.
            continue
        if node.name in names:
            problems.append("%s: %s and %s are both called %r" %
                            (page, names[node.name], role, node.name))
        else:
            names[node.name] = role
    if len(names) < 5:
        problems.append("%s: only %d named focusable controls: %s" %
                        (page, len(names), sorted(names)))
    return chart


def tab_list(app):
    for node in walk(app):
        if node.getRoleName() == "page tab list":
            return node
    return None


def next_page(app):
    """Shows the window's next tab with its key, Ctrl+Tab; returns the tab's name."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Tab"], check=True)
    time.sleep(1)
    tabs = tab_list(app)
    name = tabs.name if tabs is not None else ""
    print("page: %s" % name)
    return name


def check(percentages):
    app = application("trivane")
    if app is None:
        print("FAIL: no application named trivane on the accessibility bus")
        return 1
    problems = []
    chart = check_controls(app, "Cycles", problems)
    if chart is None:
        problems.append("no accessible called 'Biorhythm chart'")
    else:
        print("chart description: %s" % chart.description)
        for percent in percentages:
            if percent not in chart.description:
                problems.append("the chart's description lacks %s" % percent)
    # The other pages, as the keyboard reaches them, until Ctrl+Tab comes round to the
    # chart again; the report's page shows a web page, whose text is read elsewhere.
    for _ in range(8):
        page = next_page(app)
        if page == "Cycles":
            break
        if page != "Report":
            check_controls(app, page, problems)
    else:
        problems.append("Ctrl+Tab did not come round to the chart again")
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


def reading(node):
    """What a screen reader reads of the tree under node, in reading order: the names of
    the nodes that hold words of their own (a cell's name repeats the labels in it)."""
    words = []
    for item in walk(node):
        if item.getRoleName() in ("label", "heading", "paragraph", "static", "link") and \
                item.name and item.name.strip():
            words.append(" ".join(item.name.split()))
    return words


def find_in_order(words, wanted):
    """The first item of wanted that is not found after the one before it, or None."""
    position = 0
    for want in wanted:
        while position < len(words) and want not in words[position]:
            position += 1
        if position == len(words):
            return want
    return None


def report(expected_path):
    with open(expected_path, encoding="utf-8") as source:
        expected = json.load(source)
    app = application("trivane")
    if app is None:
        print("FAIL: no application named trivane on the accessibility bus")
        return 1
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Tab"], check=True)
    tabs = tab_list(app)
    print("page: %s" % (tabs.name if tabs is not None else ""))
    wanted = [expected["heading"], expected["report"]["person"]]
    for cycle in expected["report"]["cycles"]:
        wanted += [cycle["name"] + ":", "%.2f%%" % cycle["percent"]]
    wanted.append(expected["report"]["cycles"][0]["advice"])
    # The engine starts with the tab and builds the page's tree once the page has loaded.
    missing = None
    words = []
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        documents = [node for node in walk(app) if node.getRoleName() == "document web"]
        words = [word for document in documents for word in reading(document)]
        missing = find_in_order(words, wanted)
        if missing is None:
            break
        time.sleep(1)
    print("the report as read: %s" % " | ".join(words))
    if missing is not None:
        print("FAIL: the report in the window's tree lacks %r, or has it out of order" % missing)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2:]))
    if len(sys.argv) == 3 and sys.argv[1] == "report":
        sys.exit(report(sys.argv[2]))
    print(__doc__)
    sys.exit(2)

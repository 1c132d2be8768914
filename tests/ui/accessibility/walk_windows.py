# SPDX-License-Identifier: MIT
"""Walks the program's three windows through the accessibility bus, as a
screen reader does: Tab from control to control in each window, checking
the role and name of each against a table, and every control that can take
the focus has a name. Keys go through xdotool to the window that has the
focus. Argument: the map name shown first ("Alpha")."""

import subprocess
import sys
import time

import pyatspi

# What a user meets with Tab, in order, from the control that has the focus
# when the window opens: (role, name).
MAIN_WINDOW = [
    ("list", "Map files"),
    ("radio button", "Enabled"),
    ("push button", "View Map Source Code"),
    ("tree", "Folders"),
    ("combo box", "Drives"),
]
SEARCH_WINDOW = [
    ("text", "Search by map name..."),
    ("radio button", "First match only"),
    ("check box", "Small (64x64)"),
    ("check box", "Medium (64x126)"),
    ("check box", "Medium (126x64)"),
    ("check box", "Large (96x96)"),
    ("check box", "Huge (126x126)"),
    ("check box", "Temperate"),
    ("check box", "Snow"),
    ("check box", "Interior"),
    ("push button", "Search"),
]
VIEWER = [("text", "Map source code")]

# Entries of a list or a tree, which may take the focus for it.
ENTRY_ROLES = {"list item", "table cell", "tree item"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def eventually(check, what, attempts=300):
    """The check's first true answer, polled every tenth of a second."""
    for _ in range(attempts):
        try:
            answer = check()
        except Exception:  # an object that went away meanwhile
            answer = None
        if answer:
            return answer
        time.sleep(0.1)
    fail(what)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def has(node, state):
    return node.getState().contains(state)


def program():
    for application in children(pyatspi.Registry.getDesktop(0)):
        if application.name == "Quellmir":
            return application
    return None


def window(title_start):
    application = program()
    if application is None:
        return None
    for candidate in children(application):
        if candidate.name.startswith(title_start) and has(candidate, pyatspi.STATE_SHOWING):
            return candidate
    return None


def focused_control(top):
    """The control with the focus. A list's current entry keeps its focused
    state when the list loses the focus, so an entry counts only where no
    control says it has the focus."""
    focused = [node for node in descendants(top)
               if has(node, pyatspi.STATE_FOCUSED) and has(node, pyatspi.STATE_SHOWING)]
    controls = [node for node in focused if node.getRoleName() not in ENTRY_ROLES]
    if controls:
        return controls[0]
    return focused[0].parent if focused else None


def described(node):
    return (node.getRoleName(), node.name)


def tab(top, before, title):
    """Presses Tab and waits for the focus to move on."""
    key("Tab")
    return eventually(lambda: (lambda c: c is not None and described(c) != before and described(c))(
        focused_control(top)), title + ": Tab leaves the focus on " + repr(before), attempts=50)


def tab_chain(top, expected, title):
    """Each control Tab reaches, from the focused one round to it again, is
    the table's. A window of one control keeps the focus there."""
    first = eventually(lambda: focused_control(top), title + ": no control has the focus")
    seen = [described(first)]
    while len(expected) > 1 and len(seen) <= len(expected):
        now = tab(top, seen[-1], title)
        if now == seen[0]:
            break
        seen.append(now)
    # A round: it may start at any control.
    if expected[0] in seen:
        start = seen.index(expected[0])
        seen = seen[start:] + seen[:start]
    if seen != expected:
        fail(title + ": Tab reaches\n  " + "\n  ".join(map(repr, seen)) + "\nnot\n  "
             + "\n  ".join(map(repr, expected)))


def every_focusable_control_is_named(top, title):
    for node in descendants(top):
        if has(node, pyatspi.STATE_FOCUSABLE) and has(node, pyatspi.STATE_SHOWING) and not node.name.strip():
            fail(title + ": a " + node.getRoleName() + " that takes the focus has no name")


def main():
    first_map = sys.argv[1]
    main_window = eventually(lambda: window("Quellmir - By "), "the main window did not reach the bus")
    title = "the main window"
    every_focusable_control_is_named(main_window, title)
    roles_and_names = {described(node) for node in descendants(main_window)}
    for value in ("Name: " + first_map, "Terrain: Snow", "Size: 64x64 (Small)"):
        if ("label", value) not in roles_and_names:
            fail(title + ": no value reads \"" + value + "\"")
    for node in descendants(main_window):
        if node.getRoleName() == "table column header" and (not node.name or node.name.isdigit()):
            fail(title + ": the folder tree's header reads \"" + node.name + "\"")
    tab_chain(main_window, MAIN_WINDOW, title)

    key("ctrl+f")
    search = eventually(lambda: window("Map Search"), "Ctrl+F showed no search window")
    title = "the search window"
    every_focusable_control_is_named(search, title)
    progress = [described(n) for n in descendants(search) if n.getRoleName() == "progress bar"]
    if progress != [("progress bar", "Search progress")]:
        fail(title + ": its progress bars are " + repr(progress))
    tab_chain(search, SEARCH_WINDOW, title)
    key("Escape")
    eventually(lambda: window("Map Search") is None, "Escape did not close the search window")

    # Back to the button that opens the viewer.
    button = ("push button", "View Map Source Code")
    now = described(eventually(lambda: focused_control(main_window), "the main window did not take the focus back"))
    for _ in range(len(MAIN_WINDOW)):
        if now == button:
            break
        now = tab(main_window, now, title)
    key("Return")
    viewer = eventually(lambda: window("Quellmir: Source code for map"), "Return showed no viewer")
    title = "the viewer"
    every_focusable_control_is_named(viewer, title)
    tab_chain(viewer, VIEWER, title)
    key("Escape")
    eventually(lambda: window("Quellmir: Source code for map") is None, "Escape did not close the viewer")
    print("PASS: every control Tab reaches in the three windows is named")


if __name__ == "__main__":
    main()

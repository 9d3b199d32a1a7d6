#!/usr/bin/python3
"""(Debian's python3, which has python3-pyatspi.) The running calculator driven over the accessibility bus (AT-SPI), as a
screen reader's user drives it, on any display (Wayland as well as X11):
presses keys by their spoken names, reads the three displays, then chooses
File > Exit.

    atspi-keys-and-exit.py [--hold FILE] [--word-at-end] SECONDS KEY... -- MAIN HEX DEC

Waits up to SECONDS for the application "hexcalc" on the bus, presses each
KEY (an accessible name: "1", "Add", "Multiply", "Equals", ...), and exits
with 0 when the displays then read MAIN, HEX and DEC and File > Exit was
chosen; with 1, saying what it found, otherwise. The caller checks that the
program then ended. With --hold, it writes FILE once the displays are right
and waits for FILE to be removed before File > Exit (a picture is taken
meanwhile). With --word-at-end, each display is then asked for the word and
the sentence at the end of its text, and must answer with its last word and
its whole text within SECONDS.
"""
import os
import sys
import time

import pyatspi


def find(node, predicate):
    """The first accessible below node (itself included) that matches."""
    if predicate(node):
        return node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def wait_for(seconds, what, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"no {what} on the accessibility bus within {seconds} s")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "hexcalc":
            return app
    return None


def named(root, name, role):
    return find(root, lambda node: node.name == name and node.getRole() == role)


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click", "Toggle"):
            action.doAction(index)
            return
    action.doAction(0)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def ask_at_end(node, name, seconds):
    """The word and the sentence at the end of node's text, asked with a
    time limit, as a screen reader asks on Ctrl+Right: a program that hangs
    on the question fails the check, named. The word is the text's last,
    the sentence the whole text (a display is one sentence)."""
    text = node.queryText()
    length = text.characterCount
    whole = text_of(node)
    for boundary, what, expected in (
            (pyatspi.TEXT_BOUNDARY_WORD_START, "word", whole.split(" ")[-1]),
            (pyatspi.TEXT_BOUNDARY_SENTENCE_START, "sentence", whole)):
        started = time.monotonic()
        try:
            found = text.getTextAtOffset(length, boundary)
        except Exception as error:  # pylint: disable=broad-except
            sys.exit(f"{name}: no answer to the {what} at {length}: {error}")
        answer = found[0] if isinstance(found, (tuple, list)) else found.content
        took = time.monotonic() - started
        if took > seconds:
            sys.exit(f"{name}: the {what} at {length} took {took:.1f} s")
        if answer.strip() != expected:
            sys.exit(f"{name}: the {what} at {length} of [{whole}] is [{answer}]")
        print(f"{name}: the {what} at its end is [{answer}]")


def main():
    arguments = sys.argv[1:]
    hold = None
    word_at_end = False
    if arguments[0] == "--hold":
        hold = arguments[1]
        arguments = arguments[2:]
    if arguments[0] == "--word-at-end":
        word_at_end = True
        arguments = arguments[1:]
    seconds = float(arguments[0])
    separator = arguments.index("--")
    keys = arguments[1:separator]
    expected = arguments[separator + 1:]
    app = wait_for(seconds, "application hexcalc", application)
    wait_for(seconds, "key Equals", lambda: named(app, "Equals", pyatspi.ROLE_PUSH_BUTTON))
    for key in keys:
        button = named(app, key, pyatspi.ROLE_PUSH_BUTTON)
        if button is None:
            sys.exit(f"no key {key!r}")
        press(button)
        # Qt presses a key by animating a click, 100 ms later: one at a
        # time, or a quick second press on another key can be lost.
        time.sleep(0.3)
    names = ["Result", "Hexadecimal expression", "Decimal expression"]
    deadline = time.monotonic() + seconds
    while True:
        shown = [text_of(named(app, name, pyatspi.ROLE_TEXT)) for name in names]
        if shown == expected or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    print("displays: " + " ".join(f"[{text}]" for text in shown))
    if shown != expected:
        sys.exit("expected: " + " ".join(f"[{text}]" for text in expected))
    if word_at_end:
        for name in names:
            ask_at_end(named(app, name, pyatspi.ROLE_TEXT), name, seconds)
    if hold is not None:
        with open(hold, "w", encoding="utf-8") as ready:
            ready.write("ready\n")
        wait_for(seconds, f"removal of {hold}",
                 lambda: None if os.path.exists(hold) else True)
    file_menu = named(app, "File", pyatspi.ROLE_MENU_ITEM) or named(app, "File", pyatspi.ROLE_MENU)
    if file_menu is None:
        sys.exit("no File menu")
    press(file_menu)
    exit_item = wait_for(seconds, "File > Exit",
                         lambda: named(app, "Exit", pyatspi.ROLE_MENU_ITEM))
    press(exit_item)
    print("File > Exit chosen")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI: the window, every
control's name and role, the checked option, the fields and the result list, the list's
refusal of edits, and the error box with its whole message. Chooses the option and presses Ok through their actions."""
import sys
import time

import pyatspi
from gi.repository import GLib

APP_TITLE = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    print("FAIL: no", what, file=sys.stderr)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_TITLE:
            return app
    return None


def descendants(node):
    try:
        children = [child for child in node]
    except GLib.GError:  # gone while it is read (the box closing)
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_name(node, name, role=None):
    for child in descendants(node):
        if child.name == name and (role is None or child.getRole() == role):
            return child
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def act(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        print(f"FAIL: {node.name} has no {action} action: {names}", file=sys.stderr)
        sys.exit(1)
    actions.doAction(names.index(action))


app = wait_for(application, f"application named {APP_TITLE}")
window = wait_for(lambda: by_name(app, "НОД и НОК"), "window НОД и НОК")
check(window.getRole() == pyatspi.ROLE_FRAME, f"the window's role is {window.getRoleName()}")

option = by_name(window, "Опция")
check(option is not None, "no option group Опция")
for index, caption in enumerate(["Ничего", "НОД", "НОК", "НОД + НОК"]):
    button = by_name(window, caption, pyatspi.ROLE_RADIO_BUTTON)
    check(button is not None, f"no radio button {caption}")
    if button is not None:
        checked = button.getState().contains(pyatspi.STATE_CHECKED)
        check(checked == (index == 0), f"{caption} checked is {checked}")

fields = {}
for name, description in [("L1", "Первое целое число"), ("L2", "Второе целое число")]:
    field = by_name(window, name, pyatspi.ROLE_TEXT)
    check(field is not None, f"no text field {name}")
    if field is not None:
        check(field.description == description, f"{name} is described as {field.description!r}")
        check(field.getState().contains(pyatspi.STATE_EDITABLE), f"{name} is not editable")
        fields[name] = field
ok = by_name(window, "Ok", pyatspi.ROLE_PUSH_BUTTON)
check(ok is not None, "no push button Ok")
memo = by_name(window, "Результат:", pyatspi.ROLE_TEXT)
check(memo is not None, "no result list Результат:")
if failures:
    sys.exit(1)

state = memo.getState()
check(state.contains(pyatspi.STATE_READ_ONLY), "the result list is not read-only")
check(not state.contains(pyatspi.STATE_EDITABLE), "the result list is editable")

fields["L1"].queryEditableText().setTextContents("12")
fields["L2"].queryEditableText().setTextContents("18")
act(by_name(window, "НОД + НОК", pyatspi.ROLE_RADIO_BUTTON), "Toggle")
wait_for(lambda: by_name(window, "НОД + НОК").getState().contains(pyatspi.STATE_CHECKED),
         "НОД + НОК checked after its Toggle action")
act(ok)
results = "12 = 2^2 3^1 \n18 = 2^1 3^2 \nNOD=6\nNOK=36\n"
wait_for(lambda: text_of(memo) == results, f"result list holding {results!r}")

# Every editing call on the list must fail or be missing, and leave the text as it is.
try:
    editable = memo.queryEditableText()
except NotImplementedError:
    editable = None
if editable is not None:
    for attempt in (lambda: editable.setTextContents("edited"),
                    lambda: editable.insertText(0, "x", 1),
                    lambda: editable.deleteText(0, 3)):
        try:
            check(not attempt(), "an edit of the result list was accepted")
        except Exception:  # a refusal through D-Bus is a refusal
            pass
check(text_of(memo) == results, f"the result list now reads {text_of(memo)!r}")

long_text = "9" * 300 + "x"
fields["L1"].queryEditableText().setTextContents(long_text)
act(ok)


def alert():
    for node in descendants(app):
        try:
            if node.getRole() == pyatspi.ROLE_ALERT:
                return node
        except GLib.GError:  # gone while it is read (the box closing)
            continue
    return None


box = wait_for(alert, "alert after Ok with an invalid number")
message = f"'{long_text}' is not a valid integer value."
check(box.getState().contains(pyatspi.STATE_MODAL), "the box is not modal")
check(box.name == APP_TITLE, f"the box is named {box.name!r}")
check(box.description == message, f"the box describes itself as {box.description!r}")
box_ok = by_name(box, "OK", pyatspi.ROLE_PUSH_BUTTON)
check(box_ok is not None, "the box has no OK button")
if box_ok is not None:
    act(box_ok)
    wait_for(lambda: alert() is None, "closing of the box")

sys.exit(1 if failures else 0)

# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The window as a screen reader meets it, through the AT-SPI accessibility
tree only: each control's role and name, the Wild / Fully Trained pair under
the Toggle action, one calculation's row summaries and the notification a
screen reader speaks for it, one refusal's alert with its OK button, and
Alt+O under a reader that answers late.

Run by run_atspi_test.sh, which provides the X server and the buses:
    atspi_test.py ORVANE_BINARY [LANGUAGE]
    atspi_test.py QT_OWN_WIDGETS toolkit

English by default. With LANGUAGE (de, ja) the program runs in that
language's locale, as on a desktop of that language, and the test checks the
stat boxes' names and descriptions, the species list's value, a calculation's
notification and a refusal's alert in the words of that language.

With "toolkit", the test meets a window of Qt's own widgets (qt_own_widgets)
and shows the faults of the toolkit's AT-SPI bridge that Orvane answers
(ui/accessibility/): each check fails once the toolkit is mended, and
names the workaround that can go.
"""

import atexit
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from testsupport import (ANNOUNCER, FORM, LOCALES, REQUEST, STATS, Translations, arg, check,  # noqa: E402
                         failures, names, spoken)

# The message box's button, in Qt's own translation (not the window's).
QT_OK = {"de": "OK", "ja": "OK"}


def pump(seconds=0.0, until=None):
    """Delivers AT-SPI events for up to `seconds`, or until `until()` holds.
    The tests' waits are long, for a machine that runs the sanitized suite in
    parallel: a wait that passes ends as soon as its condition holds."""
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        if until is not None and until():
            return True
        if time.monotonic() >= deadline:
            return until is None
        time.sleep(0.02)


def role_of(node):
    """The node's role name, or None when the object is gone meanwhile (a
    closed popup or message box)."""
    try:
        return node.getRoleName()
    except GLib.Error:
        return None


def walk(node):
    """The node and its descendants, but not the 251 items of the species list."""
    yield node
    if role_of(node) in ("list", None):
        return
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.Error:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def find(root, wanted_role, name):
    for node in walk(root):
        if role_of(node) == wanted_role and node.name == name:
            return node
    return None


def species_list(species):
    return next(node for node in walk(species) if role_of(node) == "list")


def species_item(species, name):
    return next(child for child in species_list(species) if child is not None and child.name == name)


def states(node):
    try:
        return set(node.getState().getStates())
    except GLib.Error:
        return set()  # gone meanwhile


def action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            return lambda: actions.doAction(i)
    raise AssertionError(f"{node.name!r} has no action {name!r}")


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def spoken_name(node):
    """What a screen reader says for a control: its labels, else its name,
    then its description."""
    return " ".join(labelled_by(node) or [node.name]) + " " + node.description


def on_screen(node):
    """Whether the control is shown with a place on the screen (a popup
    being placed has none yet)."""
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except GLib.Error:
        return False
    return pyatspi.STATE_SHOWING in states(node) and box.width > 0 and box.height > 0


def pick(species, name):
    """Opens the species list and clicks the item `name`."""
    action(species, "ShowMenu")()
    item = species_item(species, name)
    if check(pump(20, lambda: pyatspi.STATE_FOCUSED in states(item)), f"the species list opens on {name}"):
        # A click on it picks it, as a user of a pointing device or of a
        # screen reader's mouse routing would; sent again should the list not
        # have taken it yet.
        closed = False
        for _ in range(5):
            pump(20, lambda: on_screen(item))
            box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
            closed = pump(2, lambda: pyatspi.STATE_SHOWING not in states(species_list(species)))
            if closed:
                break
        check(closed, f"a click picks {name} and closes the list")


def shown_alert(app):
    """The alert the program shows, or None."""
    try:
        return next((node for node in app if node is not None and role_of(node) == "alert"
                     and pyatspi.STATE_SHOWING in states(node)), None)
    except GLib.Error:  # a window went away while the list was read: look again
        return None


def check_refusal(app, message, ok):
    """The refusal shown: an alert with the message and one OK button, which closes it."""
    alert = None

    def alert_shown():
        nonlocal alert
        alert = shown_alert(app)
        return alert is not None

    if check(pump(30, alert_shown), "the refusal shows an alert"):
        texts = [node.name for node in walk(alert)] + [alert.description]
        check(message in texts, f"the alert says {message!r} (it holds {texts})")
        buttons = [node for node in walk(alert) if role_of(node) == "push button"]
        found = [b.name for b in buttons]
        check(found == [ok], f"the alert has one {ok} button ({found})")
        if buttons:
            action(buttons[0], "Press")()
            check(pump(30, lambda: not alert_shown()), f"{ok} closes the alert")


class LateReader:
    """A keystroke listener, as a screen reader registers one: the toolkit's
    bridge then holds each key event until the listener has answered, and
    sends it again afterwards. Keys typed by xdotool, another process, come in
    while this test does not run its loop: every answer comes late, as a
    busy reader's does."""

    KINDS = (pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT)

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerKeystrokeListener(self.listener, mask=pyatspi.allModifiers(), kind=self.KINDS,
                                                   synchronous=True, preemptive=True)

    def listener(self, event):
        self.seen.append((event.type, event.id))
        return False  # not consumed: the program gets the key

    def close(self):
        pyatspi.Registry.deregisterKeystrokeListener(self.listener, mask=pyatspi.allModifiers(), kind=self.KINDS)


def menu_after_alt_letter(app, keys, shows):
    """Types `keys` (Alt and a menu's mnemonic) under a late reader; the
    menu's showing states as `shows` records them, from its opening on, once
    the reader has answered for the last key."""
    shows.clear()
    reader = LateReader()
    try:
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=20)
        alt_released = (pyatspi.KEY_RELEASED_EVENT, 0xFFE9)  # the keysym Alt_L
        pump(30, lambda: alt_released in reader.seen)
    finally:
        reader.close()
    # The toolkit sends the held keys again once the registry passes on the
    # reader's answers, which it does before it answers the deregistration
    # above. The program handles each call to it after what came before:
    # once it has answered two more, it has handled those keys too, and
    # what they changed has been told.
    window = app.getChildAtIndex(0)
    for _ in range(2):
        window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pump()
    return shows[shows.index(1):] if 1 in shows else shows


def toolkit_faults():
    """The faults of Qt's own widgets on the bus, each named by the
    workaround of Orvane's that answers it."""
    program = subprocess.Popen([sys.argv[1]])
    atexit.register(program.kill)
    shows = []

    def record(event):
        try:
            if event.source.getRoleName() == "popup menu":
                shows.append(event.detail1)
        except GLib.Error:
            pass

    pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")
    desktop = pyatspi.Registry.getDesktop(0)
    app = None

    def found():
        nonlocal app
        app = next((a for a in desktop if a is not None and a.name == os.path.basename(sys.argv[1])), None)
        return app is not None and find(app, "text", "Number") is not None

    if not check(pump(60, found), "Qt's own widgets appear on the accessibility bus"):
        return
    fault = "Qt's bridge still has the fault: "

    # CheckBoxMenuItem: the bridge passes on no checkable state.
    item = find(app, "menu item", "Wrap")
    check(item is not None and pyatspi.STATE_CHECKABLE not in states(item),
          fault + "a check item is not checkable (else CheckBoxMenuItem can go)")

    # WholeRunTextBox: an empty run at every offset.
    box = find(app, "text", "Number")
    text = box.queryText()
    runs = [list(text.getAttributeRun(offset, False))[1:] for offset in range(text.characterCount)]
    check(runs == [[0, 0], [1, 1]], fault + f"a line edit reports empty runs {runs} (else WholeRunTextBox can go)")

    # LateAltKeepsMenu: the late Alt closes the menu that Alt+F opened.
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2, extents.y + extents.height // 2, "b1c")
    pump(20, lambda: pyatspi.STATE_FOCUSED in states(box))
    seen = menu_after_alt_letter(app, "alt+f", shows)
    check(seen == [1, 0], fault + f"Alt+F opens the menu and the late Alt closes it ({seen}) "
                                  "(else LateAltKeepsMenu can go)")


def main():
    signal.alarm(150)  # never hang the suite, whatever the buses do
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    if language == "toolkit":
        toolkit_faults()
        return
    if language != "en":
        translated(language)
        return
    app, events = start(None, "Calculate DV")
    if not check(app is not None, "the program appears on the accessibility bus"):
        return
    window = find(app, "frame", "Orvane")
    check(window is not None, "a frame named Orvane")

    # Roles and names.
    expected = [("combo box", "Pokemon"), ("text", "Level"), ("radio button", "Wild"),
                ("radio button", "Fully Trained"), ("push button", "Calculate DV"), ("push button", "Reset"),
                ("menu item", "Options"), ("check box", "Recalculate"), ("check box", "Simple"),
                ("check box", "Complex"), ("label", "DV Possibilities")]
    for stat in STATS:
        expected += [("label", stat), ("text", stat + " Ability Value"), ("text", stat + " Effort Points")]
        expected += [("label", f"{stat} DV {dv}") for dv in range(16)]
    present = {(role_of(node), node.name) for node in walk(window)}
    for role, name in expected:
        check((role, name) in present, f"{role} {name!r}")
    for stat in STATS:
        for column in ("Ability Value", "Effort Points"):
            box = find(window, "text", f"{stat} {column}")
            said = spoken_name(box)
            check(stat in said and column in said, f"{stat} {column} box is read as {said!r}")

    # The check items of the menu: checkable, checked as the modes are.
    for name, checked in (("Recalculate", False), ("Simple", True), ("Complex", False)):
        item = find(window, "check box", name)
        check((pyatspi.STATE_CHECKED in states(item)) == checked and item.getIndexInParent() >= 0
              and item.parent.name == "Options",
              f"menu item {name} is a check box of Options, {'checked' if checked else 'not checked'}")

    # The option buttons: a radio pair that Toggle can never leave empty.
    wild = find(window, "radio button", "Wild")
    trained = find(window, "radio button", "Fully Trained")

    def choice():
        return (pyatspi.STATE_CHECKED in states(wild), pyatspi.STATE_CHECKED in states(trained))

    check(choice() == (True, False), "Wild is chosen at start")
    for button, after in ((wild, (True, False)), (trained, (False, True)), (trained, (False, True)),
                          (wild, (True, False))):
        action(button, "Toggle")()
        check(pump(10, lambda: choice() == after), f"Toggle on {button.name} leaves the choice {after}")
    for button in (wild, trained):
        check(pyatspi.STATE_FOCUSABLE in states(button), f"{button.name} can take the focus")

    # One calculation: a wild Bulbasaur at level 10.
    species = find(window, "combo box", "Pokemon")
    check(species.queryText().characterCount == 0, "the species list's text is empty before a choice")
    pick(species, "Bulbasaur")
    check(species.queryText().getText(0, -1) == "Bulbasaur", "the species list's text is the chosen Bulbasaur")
    find(window, "text", "Level").queryEditableText().setTextContents("10")
    for stat, value in zip(STATS, ["14", "15", "18", "18", "14"]):
        find(window, "text", stat + " Ability Value").queryEditableText().setTextContents(value)

    # Each box reports one attribute run over its whole text.
    for name, value in (("Level", "10"), ("Special Defense Ability Value", "18")):
        text = find(window, "text", name).queryText()
        runs = [list(text.getAttributeRun(offset, False))[1:] for offset in range(len(value))]
        check(text.getText(0, -1) == value and runs == [[0, len(value)]] * len(value),
              f"{name} holds {value!r} in one attribute run ({runs})")

    answer = ["Attack DVs: 0", "Defense DVs: 1, 2, 3, 4, 5", "Special Attack DVs: 0, 1, 2, 3, 4",
              "Special Defense DVs: 0, 1, 2, 3, 4", "Speed DVs: 0, 1, 2, 3, 4"]
    spoken = ". ".join(answer) + "."
    events.clear()
    action(find(window, "push button", "Calculate DV"), "Press")()
    shown = ("notification", spoken, 1)
    check(pump(30, lambda: shown in events), f"a notification is shown that says {spoken!r}")
    for stat, summary in zip(STATS, answer):
        check(find(window, "label", stat).description == summary, f"the {stat} row reads {summary!r}")
        check(summary in find(window, "text", stat + " Ability Value").description,
              f"the {stat} box describes {summary!r}")
    check(pyatspi.STATE_SHOWING in states(find(window, "label", "Defense DV 5")), "Defense DV 5 is shown")
    check(pyatspi.STATE_SHOWING not in states(find(window, "label", "Defense DV 0")), "Defense DV 0 is hidden")

    # Enter and keypad Enter press the focused button, as a keyboard user
    # presses it: the answer is announced again.
    button = find(window, "push button", "Calculate DV")
    label = find(window, "label", "DV Possibilities").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(label.x + label.width // 2, label.y + label.height // 2, "b1c")
    # Keys go to the window under the pointer (no window manager here).
    check(pump(20, lambda: pyatspi.STATE_ACTIVE in states(window)), "the window under the pointer is active")
    button.queryComponent().grabFocus()
    if check(pump(20, lambda: pyatspi.STATE_FOCUSED in states(button)), "Calculate DV takes the focus"):
        for keysym, key in ((0xFF0D, "Return"), (0xFF8D, "keypad Enter")):
            events.clear()
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
            check(pump(30, lambda: shown in events), f"{key} on the focused Calculate DV calculates")

        # Alt+O under a reader that answers late: Options opens and stays
        # open; Escape closes it.
        shows = []

        def record_menu(event):
            try:
                if event.source.getRoleName() == "popup menu" and event.source.name == "Options":
                    shows.append(event.detail1)
            except GLib.Error:
                pass

        pyatspi.Registry.registerEventListener(record_menu, "object:state-changed:showing")
        seen = menu_after_alt_letter(app, "alt+o", shows)
        check(seen == [1], f"Alt+O under a late reader opens Options, which stays open ({seen})")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True, timeout=20)
        check(pump(20, lambda: shows[-1:] == [0]), "Escape closes Options")
        pyatspi.Registry.deregisterEventListener(record_menu, "object:state-changed:showing")

    # One refusal: an alert with the message and one OK button, which closes it.
    find(window, "text", "Level").queryEditableText().setTextContents("")
    events.clear()
    action(find(window, "push button", "Calculate DV"), "Press")()
    check_refusal(app, "Please enter a level amount.", "OK")
    check(not any(role == "notification" and showing for role, _, showing in events),
          "the refusal announces no answer")
    check(find(window, "label", "Attack").description == answer[0], "the refusal leaves the answer as it was")

    # Reset clears the answer, and says so.
    events.clear()
    action(find(window, "push button", "Reset"), "Press")()
    check(pump(30, lambda: ("notification", "Reset: no DVs shown.", 1) in events), "Reset is announced")
    check(find(window, "label", "Attack").description == "Attack DVs: none", "Reset clears the row summaries")


def start(env, calculate):
    """Starts the program with `env` (None: this process's) and waits until it
    is on the accessibility bus with its button `calculate`. Gives the
    program's application object, or None, and the list that collects every
    control shown or hidden from then on (role, name, shown)."""
    program = subprocess.Popen([sys.argv[1]], env=env)
    atexit.register(program.kill)
    events = []

    def record(event):
        try:
            events.append((event.source.getRoleName(), event.source.name, event.detail1))
        except GLib.Error:
            pass  # the object is gone already (a closed message box)

    pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")
    desktop = pyatspi.Registry.getDesktop(0)
    app = None

    def found():
        nonlocal app
        app = next((a for a in desktop if a is not None and a.name == "Orvane"), None)
        return app is not None and find(app, "push button", calculate) is not None

    return (app if pump(60, found) else None), events


def translated(language):
    """The window of `language` through AT-SPI: names, descriptions, the
    species list's value, an announcement and an alert in its words, as its
    Qt Linguist file has them."""
    t = Translations(language)
    stats = names("stat-names.tsv", language, 5)
    bulbasaur = names("species-names.tsv", language, 1)[0]
    calculate = t.changed(FORM, "Calculate DV")
    ability = t(FORM, "Ability Value")
    species_name, level_name = t(FORM, "Pokemon"), t(FORM, "Level")

    def box_name(stat):
        return arg(t(FORM, "%1 %2", "a box's name: its row, then its column"), stat, ability)

    def description(summary):
        return arg(t(FORM, "%1. %2", "a stat box's description: its column, then its row's DVs"), ability, summary)

    # The desktop of a player of that language.
    env = {name: value for name, value in os.environ.items() if not name.startswith("LC_")}
    env.update(LANG=LOCALES[language], LANGUAGE=language)
    app, events = start(env, calculate)
    if not check(app is not None, f"the program appears on the accessibility bus, its button {calculate!r}"):
        return
    window = find(app, "frame", "Orvane")

    def row(stat, dvs):
        return arg(t.changed(ANNOUNCER, "%1 DVs: %2", "a row's DVs: the stat, then its DVs or none"), stats[stat],
                   t(ANNOUNCER, ", ", "between two DVs").join(dvs) if dvs else t(ANNOUNCER, "none", "no DV"))

    # Each stat box: named by its row and column, described by its column and
    # its row's DVs, none before a calculation.
    boxes = [find(window, "text", box_name(name)) for name in stats]
    for stat, (name, box) in enumerate(zip(stats, boxes)):
        wanted = description(row(stat, []))
        if check(box is not None, f"text {box_name(name)!r}"):
            check(box.description == wanted, f"the {name} box is described {wanted!r} ({box.description!r})")
    level = find(window, "text", level_name)
    species = find(window, "combo box", species_name)
    if not check(level is not None and species is not None, f"text {level_name!r}, combo box {species_name!r}") \
            or None in boxes:
        return

    # The menu and its items, named by their words without the mnemonic that
    # the language's convention adds ("再計算(&R)" reads "再計算").
    options, recalculate = spoken(t(FORM, "&Options")), spoken(t(FORM, "&Recalculate"))
    for role, name in (("menu item", options), ("popup menu", options), ("check box", recalculate)):
        check(find(window, role, name) is not None, f"{role} {name!r}")

    # The species list's value: the chosen species by its name in that language.
    check(species.queryText().characterCount == 0, "the species list's text is empty before a choice")
    pick(species, bulbasaur)
    text = species.queryText().getText(0, -1)
    check(text == bulbasaur, f"the species list's text is the chosen {bulbasaur} ({text!r})")

    # The README's Bulbasaur: its answer announced, each box describing its row.
    level.queryEditableText().setTextContents("10")
    for box, value in zip(boxes, ["14", "15", "18", "18", "14"]):
        box.queryEditableText().setTextContents(value)
    answer = [[0], [1, 2, 3, 4, 5], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4]]
    summaries = [row(stat, [str(dv) for dv in dvs]) for stat, dvs in enumerate(answer)]
    sentence = t(ANNOUNCER, "%1.", "a row's DVs as a sentence")
    spoken_answer = t(ANNOUNCER, " ", "between two sentences").join(arg(sentence, summary) for summary in summaries)
    events.clear()
    action(find(window, "push button", calculate), "Press")()
    check(pump(30, lambda: ("notification", spoken_answer, 1) in events),
          f"a notification is shown that says {spoken_answer!r}")
    for name, box, summary in zip(stats, boxes, summaries):
        check(box.description == description(summary), f"the {name} box describes {summary!r}")

    # A refusal: an alert with the translated message and Qt's translated OK button.
    level.queryEditableText().setTextContents("")
    action(find(window, "push button", calculate), "Press")()
    check_refusal(app, t.changed(REQUEST, "Please enter a level amount."), QT_OK[language])

if __name__ == "__main__":
    main()
    print(f"{len(failures)} failed" if failures else "all AT-SPI checks passed", flush=True)
    sys.exit(1 if failures else 0)

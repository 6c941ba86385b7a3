#!/usr/bin/python3
# Reads the real brimsel's windows as a screen reader does, through AT-SPI, and works the whole
# road with the keyboard alone (xdotool). Run by accessibility_check.sh, which starts the program
# on a virtual X server with a session bus and the accessibility bus:
#   accessibility_walk.py MUSIC_FOLDER OTHER_FOLDER TITLE OPENED_LOG
# MUSIC_FOLDER holds an ALBUMS.INF already, so that building asks whether to replace it; the
# folder dialog opens in the folder above both folders, and hands OTHER_FOLDER back; OPENED_LOG
# is where the stand-in for xdg-open writes each link it is given.
#
# Each window's children are compared in order with what it must show: role, name, the key
# binding of its first action, and the states it must have and must not have. The expectations
# are written out below as a user hears them; the forms' rules they come from are checked row by
# row in tests/ui/AccessibleFormsTest.cpp.
import os
import subprocess
import sys
import time

import pyatspi

APPLICATION = 'Brimsel v1.0'


def fail(message):
    print('accessibility_check: ' + message, file=sys.stderr)
    sys.exit(1)


def step(message):
    print('accessibility_check: ' + message, flush=True)


class Mismatch(Exception):
    """What a screen reader found differs from what it must find."""


def wait_for(what, probe, seconds=20):
    """Returns probe()'s first true answer within `seconds`; fails with `what` otherwise."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            answer = probe()
        except Exception:  # an object that went away while it was read: ask again
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            fail('timed out waiting for ' + what)
        time.sleep(0.1)


def keys(*names):
    subprocess.run(['xdotool', 'key', '--delay', '60', *names], check=True)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '20', text], check=True)


STATES = {
    'enabled': pyatspi.STATE_ENABLED,
    'sensitive': pyatspi.STATE_SENSITIVE,
    'focusable': pyatspi.STATE_FOCUSABLE,
    'focused': pyatspi.STATE_FOCUSED,
    'checked': pyatspi.STATE_CHECKED,
    'editable': pyatspi.STATE_EDITABLE,
    'read only': pyatspi.STATE_READ_ONLY,
    'default': pyatspi.STATE_IS_DEFAULT,
    'showing': pyatspi.STATE_SHOWING,
    'selected': pyatspi.STATE_SELECTED,
}


def states_of(item):
    held = item.getState()
    return {name for name, state in STATES.items() if held.contains(state)}


def key_binding(item):
    try:
        action = item.queryAction()
    except NotImplementedError:
        return ''
    return action.getKeyBinding(0) if action.nActions else ''


def text_of(item):
    text = item.queryText()
    return text.getText(0, text.characterCount)


def describe(item):
    return '%s "%s" [%s] {%s}' % (item.getRoleName(), item.name, key_binding(item),
                                  ', '.join(sorted(states_of(item))))


class Expect:
    """One control as a screen reader must find it."""

    def __init__(self, role, name, key='', has=(), lacks=(), children=None):
        self.role, self.name, self.key = role, name, key
        self.has, self.lacks = set(has), set(lacks)
        self.children = children

    def check(self, item, where):
        seen = describe(item)
        if item.getRoleName() != self.role or item.name != self.name:
            raise Mismatch('%s: found %s, not %s "%s"' % (where, seen, self.role, self.name))
        if key_binding(item) != self.key:
            raise Mismatch('%s: %s has the key binding "%s", not "%s"' % (where, seen, key_binding(item), self.key))
        states = states_of(item)
        if not self.has <= states:
            raise Mismatch('%s: %s lacks %s' % (where, seen, ', '.join(sorted(self.has - states))))
        if self.lacks & states:
            raise Mismatch('%s: %s is %s' % (where, seen, ', '.join(sorted(self.lacks & states))))
        if self.children is not None:
            check_children(item, self.children, where + ' > ' + self.name)


def check_children(item, expected, where):
    children = [child for child in item if child is not None]
    if len(children) != len(expected):
        raise Mismatch('%s: %d children, not %d:\n  %s' % (where, len(children), len(expected),
                                                         '\n  '.join(describe(child) for child in children)))
    for child, expect in zip(children, expected):
        expect.check(child, where)


def expect_children(item, expected, where, seconds=10):
    """Checks `item`'s children until they match, as a window settles after it shows (its focus
    comes a moment later); fails with the last difference when they never do."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            check_children(item, expected, where)
            return
        except Mismatch as mismatch:
            if time.monotonic() > deadline:
                fail(str(mismatch))
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def window(role, name=None):
    """The showing window of the program with `role` (and `name`, when given)."""
    def probe():
        for candidate in application() or []:
            if candidate is None or candidate.getRoleName() != role:
                continue
            if 'showing' in states_of(candidate) and (name is None or candidate.name.strip() == name):
                return candidate
        return None
    return wait_for('the %s "%s"' % (role, name if name is not None else '*'), probe)


def gone(role, name=None):
    def probe():
        for candidate in application() or []:
            if candidate is not None and candidate.getRoleName() == role and \
                    (name is None or candidate.name.strip() == name) and 'showing' in states_of(candidate):
                return False
        return True
    wait_for('the %s "%s" to close' % (role, name or ''), probe)


def descendants(item):
    for child in item:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(item, role, name):
    for candidate in descendants(item):
        if candidate.getRoleName() == role and candidate.name == name:
            return candidate
    fail('no %s "%s" in %s "%s"' % (role, name, item.getRoleName(), item.name))


def focus_path(item):
    """The chain of controls that say they have the focus, from `item`'s children down: a group
    whose focus goes on to one of its controls says so, and so does a list with its current line.
    A line of a list says so even while the list has no focus, so only a focused control's
    children are looked at."""
    path = []
    while True:
        focused = [child for child in item if child is not None and 'focused' in states_of(child)]
        if not focused:
            return path
        item = focused[0]
        path.append(item)


def expect_focus(item, role, name, after, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        path = focus_path(item)
        for focused in path:
            if focused.getRoleName() == role and focused.name == name:
                return focused
        if time.monotonic() > deadline:
            fail('after %s, the focus is on %s, not on %s "%s"'
                 % (after, ' > '.join(describe(f) for f in path) or 'nothing', role, name))
        time.sleep(0.1)


# ---- What each window must show, in its children's order -----------------------------------

FOLDER = 'Directory di destinazione'
TITLE = 'Titolo della compilation MP3'


def main_window(title_on, title_focused=False, folder_focused=True):
    focus = lambda on: ('focused',) if on else ()
    title_states = ('enabled', 'sensitive') if title_on else ()
    return [
        Expect('push button', 'Esci', 'Alt+E', has=('enabled',), lacks=('focusable',)),
        Expect('label', FOLDER),
        Expect('push button', 'Scegli la cartella', 'F4', has=('enabled',), lacks=('focusable',)),
        Expect('push button', 'About...', 'Alt+A', has=('enabled',), lacks=('focusable',)),
        Expect('push button', 'Esegui', 'Invio', has=('enabled', 'default'), lacks=('focusable',)),
        Expect('text', FOLDER, has=('enabled', 'editable', 'focusable') + focus(folder_focused)),
        Expect('text', TITLE, has=('editable', 'focusable') + title_states + focus(title_focused),
               lacks=() if title_on else ('enabled', 'sensitive')),
        Expect('check box', TITLE, has=('enabled', 'focusable') + (('checked',) if title_on else ()),
               lacks=() if title_on else ('checked',)),
    ]


FOLDER_DIALOG = [
    Expect('push button', 'OK', 'Alt+O', has=('enabled', 'focusable', 'focused', 'default')),
    Expect('combo box', 'Unit\u00e0', has=('enabled', 'focusable')),
    Expect('list', 'Cartelle', has=('enabled', 'focusable')),
    Expect('text', FOLDER, has=('read only',)),
    Expect('label', FOLDER),
]

ABOUT_DIALOG = [
    # The frame around the two lines of information is drawn only: it is not there.
    Expect('label', 'Realizzato dal gruppo Brimsel'),
    Expect('label', 'Questo programma \u00e8 di supporto a Orvatune v2.x o maggiore.'),
    Expect('label', 'Per informazioni, suggerimenti, rilevamento di errori e aggiornamenti'),
    Expect('label', 'futuri fare riferimento al seguente indirizzo :'),
    Expect('link', 'info@example.org', has=('enabled', 'focusable'), lacks=('focused',)),
    Expect('link', 'www.example.org', has=('enabled', 'focusable'), lacks=('focused',)),
    Expect('push button', 'Ok', 'Alt+O', has=('enabled', 'focusable', 'focused', 'default')),
    # The raised title is read once: its white shadow copy is drawn only.
    Expect('panel', '', children=[
        Expect('label', 'Brimsel'),
        Expect('label', 'Versione 1.1'),
        Expect('label', 'Data Rilascio : 20.10.2000'),
    ]),
]


def check_alert(name, text, buttons, whole=False):
    """The message box captioned `name`: an alert whose text is read (all of it `text` when
    `whole`), with `buttons` (name, key)."""
    alert = window('alert', name)
    labels = [item.name for item in descendants(alert) if item.getRoleName() == 'label']
    if not any(text == label if whole else text in label for label in labels):
        fail('the alert "%s" reads %s, without %s"%s"' % (name, labels, 'exactly ' if whole else '', text))
    for button, key in buttons:
        try:
            Expect('push button', button, key, has=('enabled', 'focusable')).check(
                find(alert, 'push button', button), 'alert "%s"' % name)
        except Mismatch as mismatch:
            fail(str(mismatch))
    # Its first button has the focus, so that keys answer it.
    expect_focus(alert, 'push button', buttons[0][0], 'the alert "%s" showed' % name)
    return alert


def opened_links(log):
    with open(log, encoding='utf-8') as opened:
        return opened.read().split()


def main():
    music, other, title, opened_log = sys.argv[1:5]

    frame = window('frame', 'Brimsel v1.1')
    step('the main window is a frame named "Brimsel v1.1"')
    expect_children(frame, main_window(title_on=False), 'main window')

    # The folder, typed into the field that has the focus from the start.
    type_text(music)
    wait_for('the folder typed into the field', lambda: text_of(find(frame, 'text', FOLDER)) == music)

    # Tab skips the title field while it is off; Space ticks the box, which turns the field on.
    keys('Tab')
    expect_focus(frame, 'check box', TITLE, 'Tab')
    keys('space')
    wait_for('the box ticked and the title field on',
             lambda: {'checked'} <= states_of(find(frame, 'check box', TITLE))
             and {'enabled', 'sensitive'} <= states_of(find(frame, 'text', TITLE)))
    keys('shift+Tab')
    expect_focus(frame, 'text', TITLE, 'Shift+Tab')
    type_text(title)
    wait_for('the title typed', lambda: text_of(find(frame, 'text', TITLE)) == title)
    expect_children(frame, main_window(title_on=True, title_focused=True, folder_focused=False), 'main window')
    step('the folder and the title typed, the box ticked by Space; states followed')

    # Enter in the title field runs "Esegui": the index exists, so the program asks first.
    keys('Return')
    # Below the question, what replacing the index (empty, without a title) would change.
    check_alert('Warning', 'File ALBUMS.INF esistente. Sostituirlo ?\n\n3 album nuovi, 0 rimossi, 0 con un numero '
                'di CD diverso; il titolo \u00ab%s\u00bb verrebbe aggiunto.' % title,
                [('Yes', 'Alt+Y'), ('No', 'Alt+N')], whole=True)
    keys('alt+y')
    gone('alert', 'Warning')
    # Nothing left out or altered: the message alone.
    check_alert('Information', 'Creazione del file ALBUMS.INF effettuata con successo.', [('OK', '')], whole=True)
    keys('Return')
    gone('alert', 'Information')
    step('Enter built the index; the question and the message were read and answered by keys')

    # F4 in the folder field opens the folder dialog, where Tab goes on to the drives and the list.
    expect_focus(frame, 'text', TITLE, 'the messages closed')
    keys('shift+Tab')
    expect_focus(frame, 'text', FOLDER, 'Shift+Tab')
    keys('F4')
    # No caption in its title bar, but a name for a screen reader: the heading it shows.
    dialog = window('dialog', 'Directory di destinazione')
    expect_children(dialog, FOLDER_DIALOG, 'folder dialog')
    keys('Tab')
    expect_focus(dialog, 'combo box', 'Unit\u00e0', 'Tab from OK')
    keys('Tab')
    expect_focus(dialog, 'list', 'Cartelle', 'Tab from the drives')
    # Down to the other folder, one line at a time, and Enter opens it.
    folders = find(dialog, 'list', 'Cartelle')
    target = os.path.basename(other)
    for _ in range(20):
        line = focus_path(folders)
        if line and line[-1].name == target:
            break
        keys('Down')
        time.sleep(0.2)
    else:
        fail('Down never reached "%s" in the folder list' % target)
    keys('Return')
    shown = find(dialog, 'text', FOLDER)
    wait_for('the folder dialog to show %s' % other, lambda: text_of(shown) == other)
    keys('Tab')
    expect_focus(dialog, 'push button', 'OK', 'Tab from the list')
    keys('Return')
    gone('dialog', '')
    wait_for('the folder handed back to the main window', lambda: text_of(find(frame, 'text', FOLDER)) == other)
    step('F4 opened the folder dialog; Tab, Down and Enter chose a folder, Enter on OK handed it back')

    # Alt+A opens the About dialog; Tab reaches each link, Enter and Space open them.
    keys('alt+a')
    about = window('dialog', 'Informazioni')
    expect_children(about, ABOUT_DIALOG, 'About dialog')
    keys('Tab')
    expect_focus(about, 'link', 'info@example.org', 'Tab from Ok')
    keys('Return')
    wait_for('the mail link opened', lambda: opened_links(opened_log) == ['mailto:info@example.org'])
    keys('Tab')
    expect_focus(about, 'link', 'www.example.org', 'Tab from the mail link')
    keys('space')
    wait_for('the web link opened',
             lambda: opened_links(opened_log) == ['mailto:info@example.org', 'http://www.example.org'])
    # A screen reader's own action on a link opens it too.
    link = find(about, 'link', 'www.example.org')
    action = link.queryAction()
    if action.getName(0) != 'Press':
        fail('the link\'s first action is "%s", not "Press"' % action.getName(0))
    action.doAction(0)
    wait_for('the web link opened by its action', lambda: len(opened_links(opened_log)) == 3)
    keys('Escape')
    gone('dialog', 'Informazioni')
    step('Alt+A opened About; Tab and Enter or Space opened each link, and so did the action; Esc closed it')

    # Alt+E ends the program; the script checks how.
    keys('alt+e')


if __name__ == '__main__':
    main()

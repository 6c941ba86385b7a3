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
# are written out below as a user hears them, in the order a sighted user reads the window; the
# forms' rules they come from are checked row by row in tests/ui/AccessibleFormsTest.cpp.
#
# Meanwhile accessibility_events.py notes every focus event and window activation, so that the
# walk can tell what a screen reader hears as a window opens and closes; and the focus is measured
# from the screen's pixels as a keyboard user sees it (accessibility_pixels.py): the mark of the
# focus must differ by 3:1 from what the same place shows without it, and the folder list's
# selected line must be read at 4.5:1.
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from accessibility_pixels import Shot, contrast, focus_mark, mark_needed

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
    'modal': pyatspi.STATE_MODAL,
    'active': pyatspi.STATE_ACTIVE,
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


def only_focus(window, role, name, after, seconds=10):
    """Waits until `role` `name` has the focus in `window` and no other object says it is focused
    but its own current line; fails naming every object that says so."""
    deadline = time.monotonic() + seconds
    while True:
        focused = [item for item in descendants(window) if 'focused' in states_of(item)]
        owner = [item for item in focused if item.getRoleName() == role and item.name == name]
        if owner and all(item == owner[0] or item in descendants(owner[0]) for item in focused):
            return owner[0]
        if time.monotonic() > deadline:
            fail('after %s, %d objects say they are focused, not %s "%s" alone: %s'
                 % (after, len(focused), role, name, '; '.join(describe(item) for item in focused)))
        time.sleep(0.1)


def extents(item):
    box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def shot_at(rect):
    """The rectangle on the screen, once what the last key changed has been drawn."""
    time.sleep(0.4)
    return Shot(rect)


def shot(item):
    return shot_at(extents(item))


def expect_focus_mark(focused, unfocused, rect, what):
    changed, visible = focus_mark(focused, unfocused)
    step('%s: %d pixels change with the focus, %d of them by 3:1 or more (%d needed)'
         % (what, changed, visible, mark_needed(rect)))
    if visible < mark_needed(rect):
        fail('%s: no focus mark a keyboard user can see: %d pixels change by 3:1, %d needed'
             % (what, visible, mark_needed(rect)))


class Heard:
    """What a screen reader hears, noted by accessibility_events.py in another process."""

    def __init__(self):
        self.log = tempfile.NamedTemporaryFile(prefix='heard-', suffix='.txt', delete=False).name
        here = os.path.dirname(os.path.abspath(__file__))
        self.listener = subprocess.Popen(['/usr/bin/python3', os.path.join(here, 'accessibility_events.py'),
                                          self.log])
        wait_for('the event listener', lambda: self.lines()[:1] == ['ready'])

    def lines(self):
        with open(self.log, encoding='utf-8') as log:
            return log.read().splitlines()

    def mark(self):
        return len(self.lines())

    def since(self, mark, kinds):
        heard = [line.split('\t') for line in self.lines()[mark:]]
        return [line for line in heard if len(line) == 4 and line[0] in kinds]

    def stop(self):
        self.listener.kill()
        self.listener.wait()
        os.unlink(self.log)


def expect_activations(heard, mark, frame_name, expected, what):
    """The main frame's activations since `mark` must be `expected`: a deactivation as a box opens
    over it, an activation as it closes, with no flicker of the other before. Qt may tell one
    change twice; a repeat of what was just said changes nothing for a screen reader."""
    kinds = ('window:activate', 'window:deactivate')

    def said():
        told = []
        for line in heard.since(mark, kinds):
            if line[2] == frame_name and told[-1:] != [line[0].split(':')[1]]:
                told.append(line[0].split(':')[1])
        return told
    wait_for('the frame to be told %s after %s' % (expected[-1], what), lambda: said()[-1:] == expected[-1:])
    time.sleep(0.5)
    if said() != expected:
        fail('after %s, the frame was told %s, not %s' % (what, ' then '.join(said()), ' then '.join(expected)))


def expect_first_focus(heard, mark, role, name, what):
    """The first focus event since `mark` must be for `role` `name`: no other object is announced
    for a moment first."""
    wait_for('a focus event after %s' % what, lambda: heard.since(mark, ('focus:',)))
    first = heard.since(mark, ('focus:',))[0]
    if first[1:3] != [role, name]:
        fail('after %s, the first focus event was for %s "%s", not %s "%s"' % (what, first[1], first[2], role, name))


def expect_current_drive(dialog):
    """The drive selector, closed, tells the drive it shows: as its text, and as the one selected
    line of its list."""
    selector = find(dialog, 'combo box', 'Unit\u00e0')
    try:
        shown = text_of(selector)
    except NotImplementedError:
        fail('the drive selector has no text: a screen reader reads no drive')
    lines = [item for item in descendants(selector) if item.getRoleName() == 'list item']
    selected = [item.name for item in lines if 'selected' in states_of(item)]
    if not shown or selected != [shown]:
        fail('the drive selector reads "%s" and its list has %s selected, not that drive alone'
             % (shown, selected))
    folder = text_of(find(dialog, 'text', FOLDER))
    if not folder.startswith(shown.split(' ')[0]):
        fail('the drive selector reads "%s", which does not hold the folder shown, %s' % (shown, folder))
    return shown


def expect_modal(window, what):
    if 'modal' not in states_of(window):
        fail('%s is not modal: %s' % (what, describe(window)))


def relation_targets(item, kind):
    return [relation.getTarget(i) for relation in item.getRelationSet() if relation.getRelationType() == kind
            for i in range(relation.getNTargets())]


# ---- What each window must show, in its children's order -----------------------------------

FOLDER = 'Directory di destinazione'
TITLE = 'Titolo della compilation MP3'


def main_window(title_on, title_focused=False, folder_focused=True):
    focus = lambda on: ('focused',) if on else ()
    title_states = ('enabled', 'sensitive') if title_on else ()
    # Top to bottom: the check box and the title, the folder with its button at its end, then the
    # row of buttons from the left.
    return [
        Expect('check box', TITLE, has=('enabled', 'focusable') + (('checked',) if title_on else ()),
               lacks=() if title_on else ('checked',)),
        Expect('text', TITLE, has=('editable', 'focusable') + title_states + focus(title_focused),
               lacks=() if title_on else ('enabled', 'sensitive')),
        Expect('label', FOLDER),
        Expect('text', FOLDER, has=('enabled', 'editable', 'focusable') + focus(folder_focused)),
        Expect('push button', 'Scegli la cartella', 'F4', has=('enabled',), lacks=('focusable',)),
        Expect('push button', 'Esegui', 'Invio', has=('enabled', 'default'), lacks=('focusable',)),
        Expect('push button', 'About...', 'Alt+A', has=('enabled',), lacks=('focusable',)),
        Expect('push button', 'Esci', 'Alt+E', has=('enabled',), lacks=('focusable',)),
    ]


FOLDER_DIALOG = [
    Expect('label', FOLDER),
    Expect('text', FOLDER, has=('read only',)),
    Expect('list', 'Cartelle', has=('enabled', 'focusable')),
    Expect('combo box', 'Unit\u00e0', has=('enabled', 'focusable')),
    Expect('push button', 'OK', 'Alt+O', has=('enabled', 'focusable', 'focused', 'default')),
]

ABOUT_DIALOG = [
    # The raised title is read once: its white shadow copy is drawn only.
    Expect('panel', '', children=[
        Expect('label', 'Brimsel'),
        Expect('label', 'Versione 1.1'),
        Expect('label', 'Data Rilascio : 20.10.2000'),
    ]),
    Expect('label', 'Questo programma \u00e8 di supporto a Orvatune v2.x o maggiore.'),
    # Each link after the text on its line. The frame around the two lines of information is
    # drawn only: it is not there.
    Expect('label', 'Realizzato dal gruppo Brimsel'),
    Expect('link', 'info@example.org', has=('enabled', 'focusable'), lacks=('focused',)),
    Expect('label', 'Per informazioni, suggerimenti, rilevamento di errori e aggiornamenti'),
    Expect('label', 'futuri fare riferimento al seguente indirizzo :'),
    Expect('link', 'www.example.org', has=('enabled', 'focusable'), lacks=('focused',)),
    Expect('push button', 'Ok', 'Alt+O', has=('enabled', 'focusable', 'focused', 'default')),
]


def check_alert(name, text, buttons, whole=False):
    """The message box captioned `name`: an alert whose text is read (all of it `text` when
    `whole`), with `buttons` (name, key)."""
    alert = window('alert', name)
    expect_modal(alert, 'the alert "%s"' % name)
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
    # The pointer off every window, so that nothing shows hovered in the pictures.
    subprocess.run(['xdotool', 'mousemove', '0', '0'], check=True)
    heard = Heard()
    try:
        walk(heard, music, other, title, opened_log)
    finally:
        heard.stop()


def walk(heard, music, other, title, opened_log):
    frame = window('frame', 'Brimsel v1.1')
    step('the main window is a frame named "Brimsel v1.1"')
    expect_children(frame, main_window(title_on=False), 'main window')
    # The box controls the title field it turns on.
    controlled = relation_targets(find(frame, 'check box', TITLE), pyatspi.RELATION_CONTROLLER_FOR)
    if [(item.getRoleName(), item.name) for item in controlled] != [('text', TITLE)]:
        fail('the check box says it controls %s, not the title field'
             % ', '.join(describe(item) for item in controlled))
    step('the main window reads top to bottom, then left to right; the check box controls the title field')

    box = find(frame, 'check box', TITLE)
    box_unfocused = shot(box)
    # The folder, typed into the field that has the focus from the start.
    type_text(music)
    wait_for('the folder typed into the field', lambda: text_of(find(frame, 'text', FOLDER)) == music)

    # Tab skips the title field while it is off; Space ticks the box, which turns the field on.
    keys('Tab')
    expect_focus(frame, 'check box', TITLE, 'Tab')
    expect_focus_mark(shot(box), box_unfocused, extents(box), 'the title check box')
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
    mark = heard.mark()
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
    expect_activations(heard, mark, 'Brimsel v1.1', ['deactivate', 'activate'], 'the question and the message')
    step('Enter built the index; the question and the message were read and answered by keys')

    # F4 in the folder field opens the folder dialog, where Tab goes on to the drives and the list.
    expect_focus(frame, 'text', TITLE, 'the messages closed')
    keys('shift+Tab')
    expect_focus(frame, 'text', FOLDER, 'Shift+Tab')
    mark = heard.mark()
    keys('F4')
    # No caption in its title bar, but a name for a screen reader: the heading it shows.
    dialog = window('dialog', 'Directory di destinazione')
    expect_children(dialog, FOLDER_DIALOG, 'folder dialog')
    expect_modal(dialog, 'the folder dialog')
    expect_first_focus(heard, mark, 'push button', 'OK', 'F4')
    ok = only_focus(dialog, 'push button', 'OK', 'F4')
    expect_activations(heard, mark, 'Brimsel v1.1', ['deactivate'], 'the folder dialog opened')
    if 'active' in states_of(frame):
        fail('the main frame says it is active behind the folder dialog')
    drives = find(dialog, 'combo box', 'Unit\u00e0')
    ok_focused, drives_unfocused = shot(ok), shot(drives)
    keys('Tab')
    only_focus(dialog, 'combo box', 'Unit\u00e0', 'Tab from OK')
    expect_focus_mark(ok_focused, shot(ok), extents(ok), 'OK as the folder dialog opens')
    expect_focus_mark(shot(drives), drives_unfocused, extents(drives), 'the drive selector')
    drive = expect_current_drive(dialog)
    step('the folder dialog opened with the focus on OK alone, seen and heard first; the drive selector reads "%s"'
         % drive)
    keys('Tab')
    only_focus(dialog, 'list', 'Cartelle', 'Tab from the drives')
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
    only_focus(dialog, 'list', 'Cartelle', 'Enter in the list')
    # The folder shown is the selected line, drawn with the focus on it.
    current = wait_for('the selected line', lambda: [item for item in descendants(folders)
                                                     if 'selected' in states_of(item)])[0]
    line_rect = extents(current)
    line_focused = shot(current)
    text_ratio = line_focused.text_contrast()
    step('the selected line "%s": its text %.2f:1 against its highlight' % (current.name, text_ratio))
    if text_ratio < 4.5:
        fail('the folder list\'s selected line reads at %.2f:1 against its highlight, under 4.5:1' % text_ratio)
    keys('Tab')
    only_focus(dialog, 'push button', 'OK', 'Tab from the list')
    expect_focus_mark(line_focused, shot_at(line_rect), line_rect,
                      'the folder list\'s selected line')
    mark = heard.mark()
    keys('Return')
    gone('dialog', '')
    expect_activations(heard, mark, 'Brimsel v1.1', ['activate'], 'the folder dialog closed')
    wait_for('the folder handed back to the main window', lambda: text_of(find(frame, 'text', FOLDER)) == other)
    step('F4 opened the folder dialog; Tab, Down and Enter chose a folder, Enter on OK handed it back')

    # Alt+A opens the About dialog; Tab reaches each link, Enter and Space open them.
    mark = heard.mark()
    keys('alt+a')
    about = window('dialog', 'Informazioni')
    expect_children(about, ABOUT_DIALOG, 'About dialog')
    expect_modal(about, 'the About dialog')
    expect_activations(heard, mark, 'Brimsel v1.1', ['deactivate'], 'About opened')
    ok, mail = find(about, 'push button', 'Ok'), find(about, 'link', 'info@example.org')
    ok_focused, mail_unfocused = shot(ok), shot(mail)
    keys('Tab')
    expect_focus(about, 'link', 'info@example.org', 'Tab from Ok')
    # The default button's look stays, but not the focus's: Ok must not look focused any more.
    expect_focus_mark(ok_focused, shot(ok), extents(ok), 'Ok, the default button, as the focus leaves it')
    expect_focus_mark(shot(mail), mail_unfocused, extents(mail), 'the mail link')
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
    mark = heard.mark()
    keys('Escape')
    gone('dialog', 'Informazioni')
    expect_activations(heard, mark, 'Brimsel v1.1', ['activate'], 'About closed')
    step('Alt+A opened About; Tab and Enter or Space opened each link, and so did the action; Esc closed it')

    # Alt+E ends the program; the script checks how.
    keys('alt+e')


if __name__ == '__main__':
    main()

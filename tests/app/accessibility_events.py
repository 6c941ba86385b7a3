#!/usr/bin/python3
# Notes what a screen reader hears from the program while accessibility_walk.py works it: every
# focus event, focused state change and window activation, one a line, tab-separated:
#   TYPE  ROLE  NAME  DETAIL1
# The first line is "ready", written once the listener is registered.
#   accessibility_events.py LOG
import sys

import pyatspi

EVENTS = ('focus:', 'object:state-changed:focused', 'window:activate', 'window:deactivate')


def main():
    log = open(sys.argv[1], 'w', encoding='utf-8', buffering=1)

    def heard(event):
        try:
            source = event.source
            line = '\t'.join((event.type, source.getRoleName(), source.name.strip(), str(event.detail1)))
        except Exception:  # an object gone before it was read: noted without its words
            line = '\t'.join((event.type, '?', '?', str(event.detail1)))
        log.write(line + '\n')

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)
    log.write('ready\n')
    pyatspi.Registry.start()


if __name__ == '__main__':
    main()

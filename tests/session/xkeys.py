#!/usr/bin/env python3
"""Presses keys on the X display in $DISPLAY as a user would, through the
XTEST extension: xkeys.py WINDOW KEYSYM[+KEYSYM...] ... gives the window
(its X id) the keyboard focus, as a window manager would on a click, then
presses each chord in turn."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("xkeys: cannot open the display")
REVERT_TO_PARENT = 2
x11.XSetInputFocus(display, int(sys.argv[1], 0), REVERT_TO_PARENT, 0)
x11.XFlush(display)
time.sleep(0.3)
for chord in sys.argv[2:]:
    codes = []
    for name in chord.split("+"):
        keysym = x11.XStringToKeysym(name.encode())
        code = x11.XKeysymToKeycode(display, keysym)
        if not keysym or not code:
            sys.exit("xkeys: no key " + name)
        codes.append(code)
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
    time.sleep(0.2)
x11.XCloseDisplay(display)

#!/usr/bin/env python3
"""A user's hands and eyes on the X display in $DISPLAY, through Xlib:

  xwindow.py shown TITLE_PREFIX [PID]
      waits until a top-level window whose title starts with TITLE_PREFIX
      is viewable, and prints its X id; fails when the process PID ends
      first, or after 120 seconds.
  xwindow.py keys WINDOW KEYSYM[+KEYSYM...] ...
      gives the window the keyboard focus, as a window manager does on a
      click, presses each chord in turn through the XTEST extension, and
      returns once the window has handled them (see turns).
  xwindow.py turns WINDOW [SECONDS]
      returns once the window's event loop has gone round a few times, and
      at least SECONDS after this was asked (0 unless given).

A turn is a _NET_WM_PING a window manager would send: Qt answers it from its
event loop, in the order the X server sent it events, and sends the answer
to the root window for whoever listens to its structure there, so an
answered ping means every earlier event has been read. Qt hands input on to its widgets
one turn later, so the answer to the third ping in a row means the widgets
have had every key pressed before the first."""
import ctypes
import ctypes.util
import select
import sys
import time

DEADLINE_SECONDS = 120
TURNS = 3
IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
REVERT_TO_PARENT = 2

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(XEvent)]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# A window that goes away while it is looked at is no error here.
IGNORE_ERRORS = ERROR_HANDLER(lambda display, error: 0)
x11.XSetErrorHandler(IGNORE_ERRORS)


def fail(why):
    sys.exit("xwindow: " + why)


def open_display():
    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the display")
    return display


def viewable_titled(display, prefix):
    root = x11.XDefaultRootWindow(display)
    parent, root_back = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(root_back), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        window = children[i]
        attributes = XWindowAttributes()
        if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            continue
        if attributes.map_state != IS_VIEWABLE or attributes.override_redirect:
            continue
        name = ctypes.c_char_p()
        if x11.XFetchName(display, window, ctypes.byref(name)) and name.value is not None:
            if name.value.decode("utf-8", "replace").startswith(prefix):
                found = window
            x11.XFree(name)
        if found:
            break
    if children:
        x11.XFree(children)
    return found


def running(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except OSError:
        return False


def shown(prefix, pid):
    display = open_display()
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        window = viewable_titled(display, prefix)
        if window:
            print(hex(window))
            return
        if pid and not running(pid):
            fail("the process ended before its window showed")
        if time.monotonic() > deadline:
            fail("no viewable window titled " + prefix + "...")
        time.sleep(0.05)


def ping(display, window, token):
    """Sends the window a ping and waits for its answer on the root window."""
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping_atom = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = ping_atom
    event.xclient.data[1] = token
    event.xclient.data[2] = window
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    deadline = time.monotonic() + DEADLINE_SECONDS
    answer = XEvent()
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(answer))
            message = answer.xclient
            if (answer.type == CLIENT_MESSAGE and message.message_type == protocols
                    and message.data[0] == ping_atom and message.data[1] == token):
                return
        left = deadline - time.monotonic()
        if left <= 0:
            fail("the window did not answer a ping")
        select.select([x11.XConnectionNumber(display)], [], [], min(left, 1.0))


def turns(display, window, seconds=0.0):
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), STRUCTURE_NOTIFY_MASK)
    x11.XFlush(display)
    until = time.monotonic() + seconds
    token = 1
    while token <= TURNS or time.monotonic() < until:
        ping(display, window, token)
        token += 1


def keys(window, chords):
    display = open_display()
    x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    for chord in chords:
        codes = []
        for name in chord.split("+"):
            keysym = x11.XStringToKeysym(name.encode())
            code = x11.XKeysymToKeycode(display, keysym) if keysym else 0
            if not code:
                fail("no key " + name)
            codes.append(code)
        for code in codes:
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
    turns(display, window)
    x11.XCloseDisplay(display)


def main(argv):
    if len(argv) >= 3 and argv[1] == "shown":
        shown(argv[2], int(argv[3]) if len(argv) > 3 else 0)
    elif len(argv) >= 4 and argv[1] == "keys":
        keys(int(argv[2], 0), argv[3:])
    elif len(argv) in (3, 4) and argv[1] == "turns":
        display = open_display()
        turns(display, int(argv[2], 0), float(argv[3]) if len(argv) > 3 else 0.0)
        x11.XCloseDisplay(display)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)

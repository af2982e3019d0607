/* Drops a file on an X window the way a file manager does, through the X drag-and-drop protocol
 * (XDND): a source window of our own owns the XdndSelection, sends enter, position and drop to the
 * target, and hands the file over as "text/uri-list" when the target asks for it. xdotool can move
 * and click but cannot drag data between programs; this gives the window checks a real drop.
 *
 *   xdnd_drop WINDOW_ID X Y FILE      X, Y inside the window; exit 0 once the target finished
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>

/* Both helpers use the connection and atoms, so main fills these in before calling them. */
static Display* dpy;
static Atom XdndAware, XdndEnter, XdndPosition, XdndStatus, XdndDrop, XdndFinished, XdndLeave, XdndSelection,
    XdndActionCopy, UriList;

static double now(void) {
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return tv.tv_sec + tv.tv_usec / 1e6;
}

/* XDND messages carry five longs, the first being the source window to which the target replies.
   With no event mask, the X server delivers the event to the client that created the target
   window. The flush sends it now instead of leaving it in Xlib's buffer. */
static void send_message(Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.display = dpy;
    e.xclient.window = target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &e);
    XFlush(dpy);
}

/* The window under the point that declares itself a drop target: the given window or a child. */
static Window aware_window(Window w, long* version) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    /* Reads one item, the XDND version the window supports. Xlib returns format 32 data as an
       array of long, whatever the size of long. */
    if (XGetWindowProperty(dpy, w, XdndAware, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data && count > 0) {
        *version = *(long*)data;
        XFree(data);
        return w;
    }
    /* Xlib can return a buffer even when the property holds no items, so it is freed on this path
       too. */
    if (data) XFree(data);
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    Window found = None;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        /* Searches depth first and stops at the first window that has the property. */
        for (unsigned int i = 0; i < n && found == None; ++i) found = aware_window(children[i], version);
        if (children) XFree(children);
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: %s WINDOW_ID X Y FILE\n", argv[0]);
        return 2;
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xdnd_drop: no display\n");
        return 1;
    }
    /* Base 0 accepts the window id in decimal or as 0x hex. */
    Window given = (Window)strtoul(argv[1], NULL, 0);
    int x = atoi(argv[2]), y = atoi(argv[3]);
    const char* file = argv[4];
    XdndAware = XInternAtom(dpy, "XdndAware", False);
    XdndEnter = XInternAtom(dpy, "XdndEnter", False);
    XdndPosition = XInternAtom(dpy, "XdndPosition", False);
    XdndStatus = XInternAtom(dpy, "XdndStatus", False);
    XdndDrop = XInternAtom(dpy, "XdndDrop", False);
    XdndFinished = XInternAtom(dpy, "XdndFinished", False);
    XdndLeave = XInternAtom(dpy, "XdndLeave", False);
    XdndSelection = XInternAtom(dpy, "XdndSelection", False);
    XdndActionCopy = XInternAtom(dpy, "XdndActionCopy", False);
    UriList = XInternAtom(dpy, "text/uri-list", False);

    long version = 0;
    Window target = aware_window(given, &version);
    if (target == None) {
        fprintf(stderr, "xdnd_drop: window 0x%lx takes no drops (no XdndAware)\n", given);
        return 1;
    }
    /* Both sides must speak a version the target knows, so the lower one is used: 6 becomes 5,
       while 4 stays 4. */
    if (version > 5) version = 5;
    int rootX = 0, rootY = 0;
    Window child;
    /* X and Y are relative to the window named on the command line, which may be an ancestor of
       the target; XdndPosition needs root coordinates. */
    XTranslateCoordinates(dpy, given, DefaultRootWindow(dpy), x, y, &rootX, &rootY, &child);

    /* This window is never mapped. It exists to own the selection and receive the target's
       replies. */
    Window source = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    /* Ownership comes before the first message, since the target's request for the data goes to
       the selection's owner. */
    XSetSelectionOwner(dpy, XdndSelection, source, CurrentTime);
    char uri[4096];
    snprintf(uri, sizeof uri, "file://%s\r\n", file);

    /* The version sits in the top byte of the second long, so 5 becomes 0x5000000. Its lowest bit
       stays 0, meaning that the types offered are all in the last three longs. */
    send_message(target, XdndEnter, (long)source, version << 24, (long)UriList, None, None);
    /* The point is packed as x in the high 16 bits and y in the low: 300, 200 gives 19661000. */
    send_message(target, XdndPosition, (long)source, 0, ((long)rootX << 16) | rootY, CurrentTime,
                 (long)XdndActionCopy);

    int accepted = -1, dropped = 0;
    const double deadline = now() + 10;
    while (now() < deadline) {
        /* XNextEvent blocks on an empty queue, so it is called only when XPending reports an
           event; this keeps the deadline effective. */
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            /* A target may send several statuses; once the drop is sent, later ones are ignored,
               so it is not sent twice. */
            if (e.type == ClientMessage && e.xclient.message_type == XdndStatus && !dropped) {
                accepted = (int)(e.xclient.data.l[1] & 1);
                if (!accepted) {
                    send_message(target, XdndLeave, (long)source, 0, 0, 0, 0);
                    fprintf(stderr, "xdnd_drop: the window refused the drop\n");
                    return 1;
                }
                send_message(target, XdndDrop, (long)source, 0, CurrentTime, 0, 0);
                dropped = 1;
            } else if (e.type == SelectionRequest) {
                XSelectionRequestEvent* r = &e.xselectionrequest;
                XEvent answer;
                memset(&answer, 0, sizeof answer);
                answer.xselection.type = SelectionNotify;
                answer.xselection.display = dpy;
                answer.xselection.requestor = r->requestor;
                answer.xselection.selection = r->selection;
                answer.xselection.target = r->target;
                answer.xselection.time = r->time;
                /* None tells the requestor that the conversion was refused; it stays so for types
                   other than the URI list. */
                answer.xselection.property = None;
                if (r->target == UriList) {
                    /* Older clients may name no property; by convention the target atom then
                       serves as its name. */
                    Atom property = r->property != None ? r->property : r->target;
                    /* The data is stored before the notify goes out, because the requestor reads
                       the property on receiving it. */
                    XChangeProperty(dpy, r->requestor, property, UriList, 8, PropModeReplace,
                                    (const unsigned char*)uri, (int)strlen(uri));
                    answer.xselection.property = property;
                }
                XSendEvent(dpy, r->requestor, False, NoEventMask, &answer);
                XFlush(dpy);
            } else if (e.type == ClientMessage && e.xclient.message_type == XdndFinished) {
                printf("xdnd_drop: dropped %s on 0x%lx\n", file, target);
                /* Closing the connection destroys the source window and gives up the selection, so
                   it waits until the target reports that it has finished. */
                XCloseDisplay(dpy);
                return 0;
            }
        }
        struct timeval pause = {0, 5000};
        select(0, NULL, NULL, NULL, &pause);
    }
    /* accepted is still -1 if no status ever came, which tells a silent window from one that took
       the drop but never finished. */
    fprintf(stderr, "xdnd_drop: no answer from the window (%s)\n", accepted < 0 ? "no status" : "no finish");
    return 1;
}

// Used by bench/startup.sh. Starts a program, waits until the X server maps a window of that
// process, asks the window to close as its close box would (WM_DELETE_WINDOW) and waits for
// the process to end. Prints, in one line: milliseconds to the window mapped, milliseconds to
// the process ended, and the process's peak resident memory in KiB.
//   window-timer PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The _NET_WM_PID of `window`, or 0.
pid_t windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

long milliseconds(Clock::time_point from, Clock::time_point to)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window-timer: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    // Without a window manager a program's top-level windows are the root's children.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Clock::time_point shown{};
    while (xcb_generic_event_t* raw = xcb_wait_for_event(connection)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (windowPid(connection, map->window, pidAtom) != child)
            continue;
        shown = Clock::now();
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = map->window;
        close.type = protocols;
        close.data.data32[0] = deleteWindow;
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, map->window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
        xcb_flush(connection);
        break;
    }

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const Clock::time_point ended = Clock::now();
    xcb_disconnect(connection);
    if (shown == Clock::time_point{} || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "window-timer: %s showed no window or failed\n", argv[1]);
        return 1;
    }
    std::printf("%ld %ld %ld\n", milliseconds(start, shown), milliseconds(start, ended), usage.ru_maxrss);
    return 0;
}

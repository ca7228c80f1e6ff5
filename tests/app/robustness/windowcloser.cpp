/*
 * Talks to the X server over a short-lived connection of its own, apart from any that Qt holds. It
 * interns the atoms first, then walks the direct children of the first screen's root window, keeps
 * those whose process property equals the given pid and sends each a close request. The result
 * counts requests sent, not windows that closed, so a caller has to wait for the effect itself.
 */
#include "windowcloser.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The 0 (only_if_exists) makes the server create an unknown atom, so XCB_ATOM_NONE comes back only
// when the request fails.
xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

bool belongsTo(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, qint64 pid) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    // A window without the property still gets a reply, with a value length of 0. The length check
    // must come first, or the read would go past the end of the reply.
    const bool result = reply && xcb_get_property_value_length(reply) == 4 &&
                        *static_cast<quint32 *>(xcb_get_property_value(reply)) == pid;
    std::free(reply);
    return result;
}

} // namespace

int closeWindowsOf(qint64 pid) {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect gives a connection object even on failure, and that object has to be
        // released too.
        xcb_disconnect(connection);
        return 0;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");

    int asked = 0;
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (!belongsTo(connection, children[i], pidAtom, pid))
                continue;
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = children[i];
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            // With an empty event mask the server delivers the event to the client that created
            // the window, whatever events that client selected.
            xcb_send_event(connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&event));
            ++asked;
        }
        std::free(tree);
    }
    // The send requests may still sit in xcb's output buffer, and disconnecting without a flush
    // would lose them.
    xcb_flush(connection);
    xcb_disconnect(connection);
    return asked;
}

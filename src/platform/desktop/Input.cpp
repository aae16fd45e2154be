/*
 * Asks the X server directly about the mouse button and for the keyboard, and gives up quietly
 * without a connection. isMouseDown() waits for the server's answer; claimKeyboard() sends the
 * window manager a message and doesn't learn whether it was granted.
 */
#include "platform/desktop/Input.h"

#include "platform/desktop/XServer.h"

#include <QWindow>

namespace parvalo::Input {

bool isMouseDown()
{
    xcb_connection_t* server = XServer::connection();
    if (!server)
        return false;
    const auto pointer =
        XServer::owned(xcb_query_pointer_reply(server, xcb_query_pointer(server, XServer::root()), {}));
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1);
}

void claimKeyboard(QWindow* window)
{
    xcb_connection_t* server = XServer::connection();
    if (!server)
        return;
    constexpr std::string_view name = "_NET_ACTIVE_WINDOW";
    const auto request = xcb_intern_atom(server, false, name.size(), name.data());
    const auto message = XServer::owned(xcb_intern_atom_reply(server, request, {}));
    if (!message)
        return;
    // The message says who is asking: 1 is an ordinary application, 2 a tool that acts on the
    // person's direct order.
    constexpr quint32 directUserAction = 2;
    const xcb_client_message_event_t event{.response_type = XCB_CLIENT_MESSAGE,
                                           .format = 32,
                                           .window = xcb_window_t(window->winId()),
                                           .type = message->atom,
                                           .data = {.data32 = {directUserAction, XCB_CURRENT_TIME}}};
    // Window managers listen on the root window with these masks, so the message goes there and
    // names our window inside.
    xcb_send_event(server, false, XServer::root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(server);
}

} // namespace parvalo::Input

#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

/// The application's own connection to the X server, for this folder's sources.
namespace parvalo::XServer {

/// Null on any other kind of display.
inline xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

/// Frees a reply or an error when it goes.
template <class Answer>
auto owned(Answer* answer)
{
    return std::unique_ptr<Answer, decltype(&std::free)>(answer, &std::free);
}

} // namespace parvalo::XServer

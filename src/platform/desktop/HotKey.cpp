/*
 * Grabs Space on the X server's root window and picks its presses out of Qt's native events.
 * space() finds the key's code, builds the object, which installs itself as an event filter, and
 * then grabs the key once for each state of the locks. The filter drops repeats and queues the
 * callback, and the destructor gives the grabs back.
 */
#include "platform/desktop/HotKey.h"

#include "platform/desktop/XServer.h"

#include <xcb/xcb_keysyms.h>

namespace parvalo {
namespace {

constexpr xcb_keysym_t spaceSymbol = 0x20;
constexpr quint16 capsLock = XCB_MOD_MASK_LOCK;
constexpr quint16 numLock = XCB_MOD_MASK_2;
/// To the server, each state of the locks makes another combination.
constexpr quint16 lockStates[] = {0, capsLock, numLock, capsLock | numLock};
// The top bit only marks an event that another client sent, so it is cut off before types are
// compared.
constexpr quint8 eventTypeMask = 0x7f;

quint16 maskOf(Qt::KeyboardModifiers modifiers)
{
    constexpr std::pair<Qt::KeyboardModifier, quint16> masks[] = {
        {Qt::ShiftModifier, XCB_MOD_MASK_SHIFT},
        {Qt::ControlModifier, XCB_MOD_MASK_CONTROL},
        {Qt::AltModifier, XCB_MOD_MASK_1},
        {Qt::MetaModifier, XCB_MOD_MASK_4},
    };
    quint16 combined = 0;
    for (const auto& [modifier, mask] : masks) {
        if (modifiers.testFlag(modifier))
            combined |= mask;
    }
    return combined;
}

xcb_keycode_t spaceCode()
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(XServer::connection());
    const auto codes = XServer::owned(xcb_key_symbols_get_keycode(symbols, spaceSymbol));
    xcb_key_symbols_free(symbols);
    return codes ? *codes : XCB_NO_SYMBOL;
}

} // namespace

std::unique_ptr<HotKey> HotKey::space(Qt::KeyboardModifiers modifiers, std::function<void()> pressed)
{
    const xcb_keycode_t code = XServer::connection() ? spaceCode() : XCB_NO_SYMBOL;
    if (code == XCB_NO_SYMBOL)
        return nullptr;
    std::unique_ptr<HotKey> key(new HotKey(code, maskOf(modifiers), std::move(pressed)));
    // When one grab is refused, the key is destroyed on return, and its destructor releases those
    // that went through.
    return key->grab() ? std::move(key) : nullptr;
}

HotKey::HotKey(quint8 code, quint16 modifiers, std::function<void()> pressed)
    : m_code(code)
    , m_modifiers(modifiers)
    , m_pressed(std::move(pressed))
{
    qGuiApp->installNativeEventFilter(this);
}

HotKey::~HotKey()
{
    for (const quint16 locks : lockStates)
        xcb_ungrab_key(XServer::connection(), m_code, XServer::root(), m_modifiers | locks);
    // Requests wait in a buffer, and without this the key could stay grabbed.
    xcb_flush(XServer::connection());
}

bool HotKey::grab()
{
    return std::ranges::all_of(lockStates, [this](quint16 locks) {
        const auto request = xcb_grab_key_checked(XServer::connection(), false, XServer::root(), m_modifiers | locks,
                                                  m_code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // The check waits for the server and gives null when the grab succeeded, an error when it
        // was refused.
        return !XServer::owned(xcb_request_check(XServer::connection(), request));
    });
}

// A held key may send a press at 1000, a release at 1500 and a press at 1500: the last has the
// time kept in m_releaseTime, so only the first calls back.
bool HotKey::nativeEventFilter(const QByteArray&, void* message, qintptr*)
{
    const int type = static_cast<xcb_generic_event_t*>(message)->response_type & eventTypeMask;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = static_cast<xcb_key_press_event_t*>(message);
    // A grabbed key is reported on the root window. Space typed into a window of our own names
    // that window, and passes.
    if (key->detail != m_code || key->event != key->root)
        return false;

    // A repeat comes as a release and a press at the very same time.
    if (type == XCB_KEY_RELEASE)
        m_releaseTime = key->time;
    else if (key->time != m_releaseTime)
        QMetaObject::invokeMethod(qGuiApp, m_pressed, Qt::QueuedConnection);
    // Qt has to see it too: the key's time is what entitles the window that it opens to the focus.
    return false;
}

} // namespace parvalo

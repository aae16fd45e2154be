#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

namespace parvalo {

/// Space with some modifiers, heard whichever program has the keyboard, for as long as this lives.
class HotKey : private QAbstractNativeEventFilter {
public:
    /// Null when another program has the combination, or the display isn't X11. A key that is held counts once.
    static std::unique_ptr<HotKey> space(Qt::KeyboardModifiers modifiers, std::function<void()> pressed);
    ~HotKey() override;

private:
    HotKey(quint8 code, quint16 modifiers, std::function<void()> pressed);
    bool grab();
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    const quint8 m_code;
    const quint16 m_modifiers;
    const std::function<void()> m_pressed;
    quint32 m_releaseTime = 0;
};

} // namespace parvalo

/*
 * Translates shortcuts written with signs into what Qt binds and into what a screen reader says.
 * bind() builds its keys with sequence(), while spoken() scans running text and rewrites just the
 * signs and the key after them.
 */
#include "ui/kit/Keys.h"

#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace parvalo::Keys {

QKeySequence sequence(QString keys)
{
    // The order of the signs doesn't matter to Qt: "⇧⌘Z" becomes "Shift+Ctrl+Z".
    keys.replace(u'⌘', u"Ctrl+"_s).replace(u'⇧', u"Shift+"_s).replace(u'⌥', u"Alt+"_s).replace(u'⌃', u"Meta+"_s);
    return QKeySequence::fromString(keys.replace(u"Escape"_s, u"Esc"_s));
}

void bind(QWidget* owner, const QString& keys, Action action)
{
    QList<QKeySequence> sequences{sequence(keys)};
    // Qt tells Return from the keypad's Enter, so "⌘Return" is bound as "Ctrl+Enter" too.
    if (keys.endsWith(u"Return"))
        sequences.append(sequence(QString(keys).replace(u"Return"_s, u"Enter"_s)));
    auto* shortcut = new QShortcut(owner);
    shortcut->setKeys(sequences);
    QObject::connect(shortcut, &QShortcut::activated, owner, action);
    // Qt sends this instead of activated when several shortcuts match the key.
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, owner, action);
}

QString spoken(const QString& text)
{
    // In the order in which Linux writes them, whatever the order of the signs.
    constexpr std::pair<char16_t, const char16_t*> names[] = {
        {u'⌘', u"Ctrl"}, {u'⇧', u"Shift"}, {u'⌥', u"Alt"}, {u'⌃', u"Super"}};
    const auto isSign = [&](QChar character) {
        return std::ranges::any_of(names, [&](const auto& name) { return character == name.first; });
    };
    QString said;
    for (qsizetype at = 0; at < text.size();) {
        if (!isSign(text[at])) {
            said += text[at++];
            continue;
        }
        const qsizetype start = at;
        while (at < text.size() && isSign(text[at]))
            ++at;
        QStringList keys;
        // Walks the names rather than the signs found, which sets the order: "⇧⌘Z" gives Ctrl,
        // Shift and then Z.
        for (const auto& [sign, name] : names) {
            if (QStringView(text).mid(start, at - start).contains(QChar(sign)))
                keys.append(QString::fromUtf16(name));
        }
        // The key after the signs is a word, such as "Return" or "Z", or one character, such as ",".
        const qsizetype keyStart = at;
        while (at < text.size() && text[at].isLetterOrNumber())
            ++at;
        // "⌘," becomes "Ctrl+,", while a sign before a space stands alone.
        if (at == keyStart && at < text.size() && !text[at].isSpace())
            ++at;
        if (at > keyStart)
            keys.append(text.mid(keyStart, at - keyStart));
        said += keys.join(u'+');
    }
    return said;
}

bool isReturn(const QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, which doesn't count as a modifier here.
    const bool isPlain = !(event->modifiers() & ~Qt::KeypadModifier);
    return isPlain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace parvalo::Keys

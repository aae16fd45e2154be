#include "ui/kit/Keys.h"

#include <QKeyEvent>
#include <QShortcut>

namespace parvalo::Keys {

QKeySequence sequence(QString keys)
{
    keys.replace(u'⌘', u"Ctrl+"_s).replace(u'⇧', u"Shift+"_s).replace(u'⌥', u"Alt+"_s).replace(u'⌃', u"Meta+"_s);
    return QKeySequence::fromString(keys.replace(u"Escape"_s, u"Esc"_s));
}

void bind(QWidget* owner, const QString& keys, Action action)
{
    QList<QKeySequence> sequences{sequence(keys)};
    if (keys.endsWith(u"Return"))
        sequences.append(sequence(QString(keys).replace(u"Return"_s, u"Enter"_s)));
    auto* shortcut = new QShortcut(owner);
    shortcut->setKeys(sequences);
    QObject::connect(shortcut, &QShortcut::activated, owner, action);
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, owner, action);
}

bool isReturn(const QKeyEvent* event)
{
    const bool isPlain = !(event->modifiers() & ~Qt::KeypadModifier);
    return isPlain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace parvalo::Keys

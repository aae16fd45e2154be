#pragma once

#include <QList>
#include <QString>

class QImage;
class QUrl;

namespace parvalo::Clipboard {

/// Answers whether the clipboard took it.
bool copy(const QString& text);
void copy(const QImage& image);

/// Each is empty when the clipboard holds no such thing.
QString text();
QImage image();
QList<QUrl> files();

} // namespace parvalo::Clipboard

#pragma once

#include <QSet>
#include <QStringList>

namespace parvalo::TextTools {

/// The e-mail addresses in a text, in order and with repeats.
QStringList findEmails(QStringView text);
/// The same for http and https links.
QStringList findLinks(const QString& text);

} // namespace parvalo::TextTools

namespace parvalo::TextExtras {

struct CleanedLinks {
    QString text;
    qsizetype removed = 0; ///< Parameters, over all links.
};

/// The names of tracking parameters, besides those that begin with "utm_" or "pk_".
const QSet<QString>& tracking();
/// Takes the tracking parameters out of every web link. All else stays exactly as it was written.
CleanedLinks cleanLinks(const QString& text);
/// Lists the parts of one URL a line. A password is never shown.
QString urlParts(const QString& text);

} // namespace parvalo::TextExtras

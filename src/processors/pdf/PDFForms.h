#pragma once

#include "platform/pdf/Writing.h"

#include <QHash>
#include <QStringList>

namespace parvalo::PDFForms {

/// One field that a person can fill in. Each button of a radio group is a field of its own.
struct Field {
    enum class Kind { text, checkbox, choice };

    QString id; ///< "<page index>#<annotation index>#<name>"
    int page;   ///< From 1.
    QString name;
    QString label;
    Kind kind;
    QString value; ///< For a checkbox, "Yes" or empty.
    QStringList options;
    QRectF bounds; ///< In the file's coordinates (see Pdf::Geometry).

    bool operator==(const Field&) const = default;
};

/// In the order of the pages, then of their annotations.
QList<Field> fields(const Pdf::Document& document);
/// Opens a PDF to fill or to sign. One that can't be opened, or is locked, is a Problem that names it.
Pdf::Document open(const QString& file);
/// Throws when one can't be read, since a copy must not lack a page.
QList<Pdf::Page> everyPage(const Pdf::Document& document);
/// Writes a new file in which the fields with these ids have these values.
void fill(const QString& source, const QHash<QString, QString>& values, bool flatten, const QString& destination);
using Pdf::flattened;

} // namespace parvalo::PDFForms

#pragma once

#include "platform/pdf/Document.h"

#include <QStringList>

// A document's form fields.
namespace parvalo::Pdf {

/// The place on a page where a field shows. A field may have several, as a group of radio buttons does.
struct Widget {
    /// A check box and a radio button are both toggles.
    enum class Kind { text, toggle, choice, other };

    int index; ///< Among all the annotations of its page.
    Kind kind;
    QString name;
    QString tooltip;
    QString value; ///< Of a text or choice field.
    bool isOn;
    QStringList choices;
    QRectF bounds; ///< In the file's coordinates (see Geometry).
};

struct Answer {
    int page;
    int widget;
    /// A toggle is switched on by any text, and off by none.
    QString value;
};

QList<Widget> widgetsOf(const Page& page);
/// Changes the document in memory, and with it every page taken from it.
void fill(const Document& document, const QList<Answer>& answers);
/// Writes the whole document to a new file, with its outline, attributes and restrictions.
void save(const Document& document, const QString& path);

} // namespace parvalo::Pdf

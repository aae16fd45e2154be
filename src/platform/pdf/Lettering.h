#pragma once

#include "platform/pdf/Label.h"
#include "platform/pdf/Objects.h"

namespace parvalo::Pdf {

struct BoxedLabel {
    Label label;
    QSizeF size;
};

/// A drawing of each label in the file, with its origin at the bottom left. They share one set of embedded fonts, so
/// ask for all that a file needs at once.
Objects letter(QPDF& file, const QList<BoxedLabel>& labels);

} // namespace parvalo::Pdf

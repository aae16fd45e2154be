#pragma once

#include "platform/pdf/Objects.h"
#include "platform/pdf/Page.h"

namespace parvalo::Pdf {

/// An annotation in the file for each mark: free text for a label, a stamp for a picture.
Objects markAnnotations(QPDF& file, const QList<Mark>& marks);

} // namespace parvalo::Pdf

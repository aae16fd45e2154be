#pragma once

#include "platform/pdf/FieldAppearances.h"
#include "platform/pdf/Flattening.h"
#include "platform/pdf/MarkAnnotations.h"

namespace parvalo::Modules {

/// Drawing on PDF pages: labels, appearances and flattening, which need Qt Gui.
struct PdfDrawing {
    Pdf::Objects (*markAnnotations)(QPDF& file, const QList<Pdf::Mark>& marks);
    void (*flattenPages)(QPDF& file, const Pdf::Objects& pages, const QList<Pdf::Geometry>& geometries);
    bool (*needsAppearance)(QPDF& file, Pdf::Object widget);
    void (*drawFieldAppearances)(QPDF& file, const Pdf::Objects& widgets);
};

} // namespace parvalo::Modules

#pragma once

#include "platform/pdf/Geometry.h"
#include "platform/pdf/Objects.h"

#include <QList>

namespace parvalo::Pdf {

/// Redraws all the pages of a new file upright, with their annotations as content, and removes its form.
void flattenPages(QPDF& file, const Objects& pages, const QList<Geometry>& geometries);

} // namespace parvalo::Pdf

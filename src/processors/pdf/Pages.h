#pragma once

#include "model/Recipe.h"
#include "platform/base/Problem.h"
#include "platform/pdf/Page.h"

namespace parvalo::Engine {

/// Whether it has selectable text other than white space.
bool hasText(const Pdf::Page& page);
/// Writes the number at the foot of the page.
void number(Pdf::Page& page, qsizetype pageNumber);
/// Writes faint text across the middle of the page.
void stamp(Pdf::Page& page, const QString& text);

/// The pages in the order of the ranges, each once. A range that ends past the last page is a Problem of that step.
QList<Pdf::Page> select(const QList<Pdf::Page>& pages, const QList<PageRange>& ranges, const QUuid& step);
Problem pageOutside(qint64 page, qsizetype pageCount, const QUuid& step);
/// The report on their count, sizes, origin and text.
QString details(const QList<Pdf::Page>& pages);

} // namespace parvalo::Engine

#pragma once

#include "platform/pdf/Form.h"
#include "platform/pdf/PageText.h"

namespace parvalo::PDFForms {

/// Finds readable labels for the fields of one page.
class FieldLabels {
public:
    FieldLabels(const Pdf::Page& page, const QList<Pdf::Widget>& widgets);

    /// The tooltip, or else the text printed near the field, or else its name made readable.
    QString labelOf(const Pdf::Widget& widget, const QString& name);

private:
    const Pdf::PageText& text();
    std::optional<QString> nearbyText(const QRectF& field, bool isCheckbox);
    std::optional<QString> textRightOf(const QRectF& field);
    std::optional<QString> textAbove(const QRectF& field);

    Pdf::Page m_page;
    QList<QRectF> m_widgets;
    std::optional<Pdf::PageText> m_text;
};

} // namespace parvalo::PDFForms

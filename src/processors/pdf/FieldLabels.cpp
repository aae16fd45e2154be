/*
 * Finds a label for a form field by trying sources in order until one gives text: the tooltip, the
 * print around the field, then the field's own name. All widgets of the page are mapped to shown
 * coordinates at the start, so that the search to the right of a checkbox can stop before its
 * neighbour. The page's text is laid out on first need and kept for later fields.
 */
#include "processors/pdf/FieldLabels.h"

#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

// Boxes here are in shown coordinates, so "above" and "right" are what a person sees on a turned page too.
namespace parvalo::PDFForms {
namespace {

constexpr double sameLineTolerance = 4;
constexpr double gap = 2;
constexpr double widestCheckboxLabel = 120;
constexpr double probeInset = 4;
constexpr int highestProbe = 18;
constexpr int probeStep = 2;
constexpr double furthestAbove = 16;
constexpr double leftLabelReach = 180;
constexpr double leftLabelWidth = 176;
constexpr qsizetype longestLabel = 70;

// Returns nothing for text of fewer than two characters, so that the caller can try its next
// source.
std::optional<QString> clean(QString text)
{
    static const Regex itemNumber(uR"(^\d+[a-z]?\s+)"_s);
    // Drops a form's item number: "12a First name" becomes "First name", but "2nd name" stays, as
    // the digits and one letter must be followed by a space.
    text = itemNumber.replaced(Unicode::trimWhiteSpace(text.replace(u'\n', u' ')), {});
    if (Unicode::count(text) > longestLabel) {
        text = Unicode::prefix(text, longestLabel);
        // Cuts back to the last whole word. Without a space, lastIndexOf() gives -1 and left()
        // then keeps the whole prefix.
        text = text.left(text.lastIndexOf(u' ')) + u'…';
    }
    return Unicode::count(text) > 1 ? std::optional(text) : std::nullopt;
}

/// "form1[0].first_name[0]" gives "first name".
QString readable(const QString& name)
{
    static const Regex subscript(uR"(\[\d+\])"_s);
    const QStringList pieces = name.split(u'.', Qt::SkipEmptyParts);
    return subscript.replaced(pieces.isEmpty() ? name : pieces.last(), {}).replace(u'_', u' ');
}

} // namespace

FieldLabels::FieldLabels(const Pdf::Page& page, const QList<Pdf::Widget>& widgets)
    : m_page(page)
{
    for (const Pdf::Widget& widget : widgets)
        m_widgets.append(page.geometry().fileToShown().mapRect(widget.bounds));
}

QString FieldLabels::labelOf(const Pdf::Widget& widget, const QString& name)
{
    if (const QString tooltip = Unicode::trimWhiteSpace(widget.tooltip); !tooltip.isEmpty())
        return tooltip;
    const QRectF field = m_page.geometry().fileToShown().mapRect(widget.bounds);
    return nearbyText(field, widget.kind == Pdf::Widget::Kind::toggle).value_or(readable(name));
}

const Pdf::PageText& FieldLabels::text()
{
    if (!m_text) {
        try {
            // One field's answer is no label for the next.
            m_text = m_page.layout(Pdf::Layers::withoutAnnotations);
        } catch (const Problem&) {
            // An empty layout is kept after a failure, so the page isn't tried again for each
            // field and labels fall back to the names.
            m_text.emplace();
        }
    }
    return *m_text;
}

std::optional<QString> FieldLabels::nearbyText(const QRectF& field, bool isCheckbox)
{
    // A checkbox usually has its label on the right, so that side is tried first. Other fields
    // start with the text above.
    if (const auto right = isCheckbox ? textRightOf(field) : std::nullopt)
        return right;
    if (const auto above = textAbove(field))
        return above;
    // The strip ends 4 short of the field: for a left edge at 200 it runs from 20 to 196.
    return clean(text().textIn({field.left() - leftLabelReach, field.top(), leftLabelWidth, field.height()}));
}

std::optional<QString> FieldLabels::textRightOf(const QRectF& field)
{
    // Narrowed to the nearest field on the same line. With this field ending at 100 and the next
    // starting at 160, the width is 56 and the area runs from 102 to 158. The field itself is in
    // the list too, but never lies to its own right.
    double width = widestCheckboxLabel;
    for (const QRectF& other : std::as_const(m_widgets)) {
        if (qAbs(other.center().y() - field.center().y()) < sameLineTolerance && other.left() > field.right() + gap)
            width = std::min(width, other.left() - field.right() - 2 * gap);
    }
    const QRectF area(field.right() + gap, field.top() - 1, width, field.height() + 2);
    QString label = Unicode::trimWhiteSpace(text().textIn(area));
    if (label.isEmpty())
        return {};

    // The area's edge may cut through a word. If the label ends in "fil" and the word at the edge
    // is "filing", the missing "ing" is added.
    const QString lastWord = label.section(u' ', -1);
    const QString wordAtEdge = text().wordAt({area.right() - 1, field.center().y()});
    if (wordAtEdge.startsWith(lastWord))
        label += wordAtEdge.mid(lastWord.size());
    return clean(label);
}

std::optional<QString> FieldLabels::textAbove(const QRectF& field)
{
    // Probes upwards from the field in small steps, so the nearest usable line wins.
    for (int height = probeStep; height <= highestProbe; height += probeStep) {
        const auto line = text().lineAt({field.left() + probeInset, field.top() - height});
        if (!line)
            continue;
        // Shown y grows downwards. For a field top at 100, a line whose bottom is at 90 has
        // distance 10 and is accepted; one at 84 is too far. A line may reach up to 2 into the
        // field.
        const double distance = field.top() - line->bounds.bottom();
        const bool overlaps = line->bounds.right() > field.left() && line->bounds.left() < field.right();
        if (distance < -gap || distance >= furthestAbove || !overlaps)
            continue;
        // A line that is too short to be a label doesn't end the search; the probes go on above
        // it.
        if (const auto label = clean(line->text))
            return label;
    }
    return {};
}

} // namespace parvalo::PDFForms

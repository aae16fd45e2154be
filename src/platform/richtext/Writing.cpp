/*
 * Holds what the output formats need alike: escaping, units, alignment and the bookkeeping of
 * lists. ListRegister numbers the lists that items refer to, while ListNesting returns the tags
 * that close and open nested list elements. Both remember the last item of the lists still open,
 * so items must reach them in document order.
 */
#include "platform/richtext/Writing.h"

#include "platform/base/Unicode.h"

namespace parvalo::RichText {
namespace {

bool isAllowedInXml(char32_t codePoint)
{
    // Of the control characters below the space only the tab passes, so line feeds are dropped as
    // well.
    if (codePoint < u' ')
        return codePoint == u'\t';
    return !QChar::isSurrogate(codePoint) && codePoint != 0xFFFE && codePoint != 0xFFFF;
}

} // namespace

QString escaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype start = index;
        switch (const char32_t codePoint = Unicode::nextCodePoint(text, index)) {
        case u'&': result += u"&amp;"; break;
        case u'<': result += u"&lt;"; break;
        case u'>': result += u"&gt;"; break;
        case u'"': result += u"&quot;"; break;
        default:
            if (isAllowedInXml(codePoint))
                result += text.sliced(start, index - start);
        }
    }
    return result;
}

QString twips(double points)
{
    return QString::number(qRound(points * twipsPerPoint));
}

QString pointText(double points)
{
    return QString::number(qRound(points * 100) / 100.0) + u"pt"_s;
}

QString hexDigits(quint32 colour)
{
    return QString::number(colour, 16).rightJustified(6, u'0');
}

Alignment alignmentFromStart(const Paragraph& paragraph)
{
    const Alignment alignment = paragraph.style.alignment;
    return alignment == Alignment::right && paragraph.isRightToLeft() ? Alignment::left : alignment;
}

Alignment alignmentOnPage(const Paragraph& paragraph)
{
    const Alignment alignment = paragraph.style.alignment;
    return alignment == Alignment::left && paragraph.isRightToLeft() ? Alignment::right : alignment;
}

qsizetype ListRegister::listOf(const ListItem& item)
{
    // An item closes the deeper lists, so after levels 0, 1 and 0 the next item at level 1 starts
    // a new list.
    std::fill(m_open + item.level + 1, std::end(m_open), std::nullopt);
    auto& open = m_open[item.level];
    if (open && item.follows(open->last)) {
        open->last = item;
    } else {
        m_lists.append(item);
        open = Open{item, m_lists.size()};
    }
    return open->list;
}

ListNesting::ListNesting(Tags tags)
    : m_tags(std::move(tags))
{
}

QString ListNesting::moveTo(const std::optional<ListItem>& item)
{
    const int depth = item ? item->level + 1 : 0;
    QString tags;
    // An open list at the same depth closes too when the item doesn't continue it.
    while (m_open.size() > depth || (item && m_open.size() == depth && !item->follows(m_open.last())))
        tags += m_tags.closeItem + m_tags.closeList(m_open.takeLast());
    if (item && m_open.size() == depth) {
        m_open.last() = *item;
        return tags + m_tags.closeItem + m_tags.openItem;
    }
    while (m_open.size() < depth) {
        // Skipped levels get a default item: from no list to level 2, three lists open and the
        // last takes the real item. Their tags stay open until a later call, so the last call must
        // pass no item.
        m_open.append(m_open.size() == item->level ? *item : ListItem{.level = int(m_open.size())});
        tags += m_tags.openList(m_open.last()) + m_tags.openItem;
    }
    return tags;
}

} // namespace parvalo::RichText

#include "platform/pdf/Lettering.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Shaping.h"
#include "platform/base/Unicode.h"
#include "platform/pdf/Styles.h"
#include "platform/pdf/Syntax.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

// Qt sets the text, which brings shaping and fallback fonts for every script, and writes each label as a page of a PDF
// in memory. Those pages then become drawings in the real file.
namespace parvalo::Pdf {
namespace {

constexpr int sheetSize = 1000;
/// Qt's font sizes are whole pixels, so text is laid out at this size and scaled.
constexpr double layoutSize = 100;

/// An accent that is a character of its own needs shaping to find its place.
bool isShapedOrAccent(char32_t character)
{
    return Unicode::needsShaping(character) || QChar::isMark(character);
}

class Paragraph {
public:
    Paragraph(const Label& label, const QString& text)
    {
        QFont font(label.family);
        font.setPixelSize(int(layoutSize));
        font.setBold(label.isBold);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Ligatures and alternates have no character of their own, and would be lost to searching.
        if (!Unicode::containsCodePoint(text, isShapedOrAccent))
            font.setStyleStrategy(QFont::PreferNoShaping);
        QTextOption option(label.alignment | Qt::AlignAbsolute);
        option.setUseDesignMetrics(true);
        const bool wraps = label.layout == Label::Layout::wrapped;
        option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

        QString lines = QString(text).replace(u"\r\n"_s, u"\n"_s);
        for (QChar& unit : lines) {
            if (Unicode::isLineBreak(unit.unicode()))
                unit = wraps ? QChar::LineSeparator : QChar::Space;
        }
        m_layout.setFont(font);
        m_layout.setTextOption(option);
        m_layout.setText(lines);
    }

    /// Lays it out in a width, and gives the room that it takes.
    QSizeF arrange(double width)
    {
        constexpr double widest = 1e6; // Qt keeps widths in 26.6 bits.
        QSizeF taken(0, 0);
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::min(width, widest));
            line.setPosition({0, taken.height()});
            taken = {std::max(taken.width(), line.naturalTextWidth()), taken.height() + line.height()};
        }
        m_layout.endLayout();
        return taken;
    }

    void draw(QPainter& painter, QPointF corner) const { m_layout.draw(&painter, corner); }
    QList<QGlyphRun> glyphRuns() const { return m_layout.glyphRuns(); }

private:
    QTextLayout m_layout;
};

void paint(QPainter& painter, const Label& label, const QString& text, const QRectF& box)
{
    constexpr double shrinkStep = 0.95;
    constexpr double smallestScale = 0.5 / layoutSize;
    const bool wraps = label.layout == Label::Layout::wrapped;
    // A line's height includes room above and below its letters, which may stick out of the box.
    const double roomAbove = wraps ? 1 : 1.2;

    Paragraph paragraph(label, text);
    double scale = std::clamp(label.fontSize / layoutSize, smallestScale, double(sheetSize));
    QSizeF taken = paragraph.arrange(box.width() / scale);
    while (scale > smallestScale
           && (taken.width() * scale > box.width() || taken.height() * scale > box.height() * roomAbove)) {
        checkCancellation();
        scale *= shrinkStep;
        taken = paragraph.arrange(box.width() / scale);
    }

    painter.setTransform(QTransform(scale, 0, 0, scale, box.left(), box.top()));
    painter.setPen(painterColour(label.colour));
    paragraph.draw(painter, {0, wraps ? 0 : (box.height() / scale - taken.height()) / 2});
}

void paint(QPainter& painter, const BoxedLabel& boxed)
{
    const auto& [label, size] = boxed;
    if (size.isEmpty())
        return;
    if (label.cells == 0 || Unicode::count(label.text) > label.cells) {
        paint(painter, label, label.text, QRectF({}, size));
        return;
    }
    QRectF cell(0, 0, size.width() / label.cells, size.height());
    for (const QStringView character : Unicode::characters(label.text)) {
        paint(painter, label, character.toString(), cell);
        cell.translate(cell.width(), 0);
    }
}

QByteArray sheetsOf(const QList<BoxedLabel>& labels)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    const QPageSize sheet(QSize(sheetSize, sheetSize), {}, QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(sheet, QPageLayout::Portrait, {}));
    QPainter painter(&writer);
    for (const BoxedLabel& label : labels) {
        checkCancellation();
        if (&label != &labels.first())
            writer.newPage();
        paint(painter, label);
    }
    painter.end();
    return buffer.data();
}

/// An ideograph that is also a radical shares one glyph with it, and Qt then says that the glyph means the radical.
/// This notes the ideograph for each such radical, so that the text can be searched and copied as it was typed.
void noteRadicals(const Label& label, QMap<QChar, QChar>& ideographs)
{
    constexpr char16_t firstRadical = 0x2E80;
    constexpr char16_t lastRadical = 0x2FDF;
    QString typed = label.text;
    typed.removeIf([](QChar unit) { return unit.script() != QChar::Script_Han; });
    if (typed.isEmpty())
        return;
    Paragraph paragraph(label, typed);
    paragraph.arrange(sheetSize);
    for (const QGlyphRun& run : paragraph.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = font.glyphIndexesForString(typed);
        for (char16_t radical = firstRadical; radical <= lastRadical; ++radical) {
            const quint32 glyph = font.glyphIndexesForString(QChar(radical)).value(0);
            if (const qsizetype at = glyphs.indexOf(glyph); glyph != 0 && at >= 0)
                ideographs[radical] = typed[at];
        }
    }
}

void replaceRadicals(QPDF& sheets, const QList<BoxedLabel>& labels)
{
    QMap<QChar, QChar> ideographs;
    for (const BoxedLabel& boxed : labels)
        noteRadicals(boxed.label, ideographs);
    if (ideographs.isEmpty())
        return;
    const auto code = [](QChar unit) { return '<' + QByteArray::number(unit.unicode(), 16).toUpper() + '>'; };
    for (const Object& object : sheets.getAllObjects()) {
        Object toUnicode = entry(object, "/ToUnicode");
        if (!toUnicode.isStream())
            continue;
        QByteArray map = dataOf(toUnicode);
        for (const auto& [radical, ideograph] : ideographs.asKeyValueRange())
            map.replace(code(radical), code(ideograph));
        toUnicode.replaceStreamData(map.toStdString(), Object::newNull(), Object::newNull());
    }
}

} // namespace

Objects letter(QPDF& file, const QList<BoxedLabel>& labels)
{
    if (labels.isEmpty())
        return {};
    const QByteArray bytes = sheetsOf(labels);
    const auto sheets = quietFile();
    sheets->setImmediateCopyFrom(true);
    sheets->processMemoryFile("labels", bytes.constData(), size_t(bytes.size()));
    replaceRadicals(*sheets, labels);

    // Qt gives each sheet resources of its own, alike when the labels use the same fonts. Shared, they make a file
    // with a number on every page a fifth smaller, and take less memory while it is put together.
    std::map<std::string, Object> sharedResources;
    Objects drawings;
    for (Object sheet : sheets->getAllPages()) {
        const QSizeF size = labels[qsizetype(drawings.size())].size;
        const QByteArray fromTop = Syntax::numbers({1, 0, 0, 1, 0, size.height() - sheetSize}) + " cm\n";
        Object own = sheet.getKey("/Resources");
        auto [resources, isNew] = sharedResources.try_emplace(own.unparseResolved());
        if (isNew)
            resources->second = file.copyForeignObject(own);
        drawings.push_back(newDrawing(file, QRectF({}, size), fromTop + contentOf(sheet), resources->second));
    }
    return drawings;
}

} // namespace parvalo::Pdf

/*
 * Builds the widgets for a text result according to the operation behind it. The content function
 * picks the form; for swatches, rows and figures the text first goes through lines, and each line
 * kept becomes one item. An operation without a form of its own, or none at all, gives the whole
 * text in a read-only editor.
 */
#include "ui/steps/ResultCard.h"

#include "model/OpCases.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"
#include "processors/text/Colour.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextEditor.h"

namespace parvalo {
namespace {

// Each line is allowed one unit beyond its spacing, and the whole 2 more: with a spacing of 15,
// three lines may take 50.
TextEditor* selectableLines(const QString& text, Font font, int mostLines)
{
    return Ui::selectable(text, font)->maxHeight(mostLines * (QFontMetrics(font).lineSpacing() + 1) + 2);
}

Button* smallCopyButton(const QString& text)
{
    return (new CopyButton(text))->plain()->small();
}

Item swatches(const QStringList& lines)
{
    Grid grid;
    for (const QString& line : lines) {
        // A line that can't be read as a colour still gets a swatch, with the default ink, so its
        // text can be seen and copied.
        const auto colour = DeveloperTools::colour(line);
        const Ink fill = colour ? Ink(QColor(colour->red, colour->green, colour->blue)) : Ink();
        Box* swatch = (new Box)->surface(Surface{fill, 10}.outlined({Ink::primary, 0.15}))->fixedHeight(58)->wide();
        const Stack caption = Row{Ui::label(line, Font::caption.mono())->lines(1), smallCopyButton(line)}.spacing(2);
        grid.add(Column{swatch, caption}.spacing(6).centred());
    }
    return grid.adaptive(92).spacing(10).padding(10);
}

Item rows(const QStringList& lines)
{
    // Copying everything gives the trimmed lines without the blank ones, not the original text.
    Column column{Row{Ui::note(u"%1 found"_s.arg(lines.size()), Font::caption.bold()), Stretch{},
                      (new CopyButton(lines.join(u'\n'), Labels::copyAll))->small()}};
    for (const QString& line : lines) {
        const Row row{selectableLines(line, Font::callout.mono(), 2)->wide(), smallCopyButton(line)};
        column.add(Row(row).padding(10, 6).on({Ink::primary, 0.04}, 8));
    }
    return column.spacing(4).padding(10);
}

Item figures(const QStringList& lines)
{
    Grid grid;
    for (const QString& line : lines) {
        const auto [key, value] = ResultCard::figure(line);
        // Thousands separators are taken out for the test only: "1,024" counts as whole and is
        // shown large, with its comma.
        const bool isWholeNumber = Numbers::integer(QString(value).remove(u',')).has_value();
        const Font font = isWholeNumber ? Font(22).semibold() : Font::callout;
        Column tile{Ui::note(key, Font::caption), selectableLines(value, font, 3)};
        grid.add(tile.spacing(3).padding(10).on({Ink::primary, 0.04}, 9)->minHeight(64));
    }
    return grid.adaptive(150).spacing(10).padding(10);
}

Item content(const QString& text, std::optional<Op> step)
{
    // Comparing an empty optional with a value is simply false, so this needs no check, unlike the
    // calls through step below.
    if (step == Op::palette)
        return Ui::scroll(swatches(ResultCard::lines(text)));
    if (step && step->isAny({Op::barcode, Op::emails, Op::links}))
        return Ui::scroll(rows(ResultCard::lines(text)));
    if (step && step->isAny({Op::stats, Op::pdfInfo}))
        return Ui::scroll(figures(ResultCard::lines(text)));
    return Column{Ui::textEditor(u"Result"_s)->readOnly()->styled(Font::caption.mono())->setText(text)}.padding(10);
}

} // namespace

ResultCard::ResultCard(const QString& text, std::optional<Op> step)
{
    surface({Ink::panel, 10})->set(content(text, step))->wide()->tall();
}

QStringList ResultCard::lines(QStringView text)
{
    QStringList kept;
    qsizetype start = 0;
    // The loop goes one past the last character, so that a final line without a break is kept too.
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !Unicode::isLineBreak(text[end].unicode()))
            continue;
        // Blank pieces are dropped after trimming: "a", an empty line and " b " give "a" and "b".
        if (const QString line = Unicode::trimSpaces(text.mid(start, end - start)); !line.isEmpty())
            kept.append(line);
        start = end + 1;
    }
    return kept;
}

std::pair<QString, QString> ResultCard::figure(const QString& line)
{
    // The first colon followed by a space divides the line: "Title: A: B" gives "Title" and "A:
    // B". The colon in "10:30" doesn't count.
    if (const qsizetype colon = line.indexOf(u": "); colon >= 0)
        return {line.left(colon), line.mid(colon + 2)};
    // Columns are told apart by two spaces, so single ones survive: "Reading time  3 min" gives
    // "Reading time" and "3 min". A line with one column becomes a key without a value.
    const QStringList pieces = line.split(u"  "_s, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return {line, {}};
    return {pieces.first(), pieces.mid(1).join(u' ')};
}

} // namespace parvalo

/*
 * Lists text files as blocks, reading them in the background one batch at a time. The constructor
 * asks for the first batch, and each move of the scroll bar may ask for the next. m_shown counts
 * the files already listed, so it marks both where the next batch begins and when the list is
 * complete.
 */
#include "ui/tools/TextResults.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextEditor.h"
#include "ui/tools/Areas.h"

#include <QScrollBar>

namespace parvalo {
namespace {

constexpr qsizetype shownCharacters = 4000;
/// Laying texts out takes time, so they come a few at once as the list is scrolled. This many overfill the view.
constexpr qsizetype blocksAtOnce = 10;

struct Text {
    QString whole;
    qsizetype words = 0;
};

QHash<QString, Text> textsOf(const QStringList& files)
{
    QHash<QString, Text> texts;
    for (const QString& file : files) {
        try {
            const QString whole = Files::readText(file);
            texts.insert(file, {whole, TextResults::wordCount(whole)});
        } catch (const Problem&) {
            // A file that can't be read still gets an entry. The batch keeps its full size, so
            // m_shown moves past the file and it is shown as having no text.
            texts.insert(file, {});
        }
    }
    return texts;
}

QWidget* block(const QString& file, const Text& text)
{
    // Only the start is laid out, while the copy button below gets the whole text.
    const QString start = text.whole.isEmpty() ? u"No text found."_s : Unicode::prefix(text.whole, shownCharacters);
    return Column{Row{Ui::label(Path::name(file), Font::headline)->elidingMiddle(),
                      Ui::note(u"%1 words"_s.arg(text.words), Font::caption)->lines(1), Stretch{},
                      new CopyButton(text.whole, Labels::copy)},
                  Column{Ui::selectable(start, Font::callout)}.padding(10).on(Ink::well, 8)}
        .spacing(6)
        .box();
}

} // namespace

TextResults::TextResults(const QStringList& files)
    : m_files(files)
    , m_blocks(new KeyedRows(12))
    , m_scroll(Ui::scroll(Column{m_blocks}.padding(Areas::inset)))
{
    Column{m_scroll}.attachTo(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &TextResults::readMoreIfNearEnd);
    readMoreIfNearEnd();
}

qsizetype TextResults::wordCount(QStringView text)
{
    qsizetype count = 0;
    bool wasSpace = true;
    for (qsizetype index = 0; index < text.size();) {
        const bool isSpace = Unicode::isWhiteSpace(Unicode::nextCodePoint(text, index));
        // A word is counted at its first character, where a space or the start of the text came
        // before. "one  two" counts at the o and the t, giving 2 despite the double space. The
        // call above moves the index on, so the loop has no step of its own.
        count += wasSpace && !isSpace;
        wasSpace = isSpace;
    }
    return count;
}

void TextResults::readMoreIfNearEnd()
{
    const QScrollBar* bar = m_scroll->verticalScrollBar();
    // Before the first batch there is no scroll range to judge by, so m_shown == 0 counts as near
    // the end. After that one page is the limit: with a maximum of 1000 and a page of 400, reading
    // starts from value 600.
    const bool isNearEnd = m_shown == 0 || bar->maximum() - bar->value() <= bar->pageStep();
    if (!isNearEnd || m_shown == m_files.size() || m_reading.isRunning())
        return;
    m_reading.start([next = m_files.mid(m_shown, blocksAtOnce)] { return textsOf(next); },
                    [this](const QHash<QString, Text>& texts) {
                        // The count comes from a hash, which holds a repeated path once, so the
                        // paths of a batch must be distinct.
                        m_shown += texts.size();
                        m_blocks->sync(m_files.first(m_shown),
                                       [&](const QString& file) { return block(file, texts[file]); });
                    });
}

} // namespace parvalo

/*
 * Gathers what a tool screen can tell about its files before a run: facts on each, matches of the
 * terms, or new names. follow() compares the files and options with the former ones and starts
 * only the work that the change calls for. The work runs in the background on copies; its results
 * are merged into the members on the interface thread, and changed() is emitted. Page and match
 * totals sum what has come in so far, so they can grow while work goes on.
 */
#include "ui/tools/Survey.h"

#include "files/Intake.h"
#include "files/OutputName.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/imaging/ImageSource.h"
#include "platform/pdf/Document.h"
#include "platform/pdf/Finder.h"
#include "processors/media/Probe.h"

#include <QDeadlineTimer>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

constexpr auto reportInterval = 100ms;
constexpr auto typingPause = 150ms;

void readPdf(FileFacts& facts, const QString& file, ToolScreen screen)
{
    const auto document = Pdf::Document::open(file);
    if (!document)
        return;
    facts.pageCount = document->pageCount();
    if (screen == ToolScreen::fillForm)
        facts.fields = PDFForms::fields(*document);
    if (screen == ToolScreen::signPDF) {
        for (int index = 0; index < document->pageCount(); ++index) {
            const auto page = document->page(index);
            // A page that can't be had still adds an empty size, so that positions in the list
            // stay equal to page indexes.
            facts.pageSizes.append(page ? page->size() : QSizeF());
        }
    }
}

FileFacts factsOf(const QString& file, ToolScreen screen)
{
    // Marked as read before anything is tried, so a file that fails isn't taken up again each time
    // the list changes.
    FileFacts facts{.bytes = Files::size(file), .isRead = true};
    try {
        if (screen == ToolScreen::compressVideo) {
            facts.seconds = Media::seconds(file);
        } else if (screen == ToolScreen::resizeImages) {
            if (const auto source = ImageSource::open(file))
                facts.pixels = source->size();
        } else if (screen != ToolScreen::batchRename && Intake::classify(file) == Job::pdf) {
            readPdf(facts, file, screen);
        }
    } catch (const Problem&) {
        // It is shown without them. The run says what is wrong with it.
    }
    return facts;
}

/// Reads the files in turn, and hands what has come together to `store` on the interface thread every so often.
template <class Value>
void readEach(Background& background, const QStringList& files, std::function<Value(const QString&)> read,
              std::function<void(const QHash<QString, Value>&)> store)
{
    // Captures by value, since the work outlives this call and runs on another thread.
    const auto work = [=](const Background::Post& post) {
        QHash<QString, Value> values;
        // Expired from the start, so the first file is reported at once. With files that take 30
        // ms each, the next report comes four files later, when 100 ms have passed.
        QDeadlineTimer nextReport(0);
        for (const QString& file : files) {
            checkCancellation();
            values.insert(file, read(file));
            if (nextReport.hasExpired()) {
                // The exchange leaves the collection empty, so each value is posted once. What is
                // left after the last report is returned as the result.
                post([store, some = std::exchange(values, {})] { store(some); });
                nextReport.setRemainingTime(reportInterval);
            }
        }
        return values;
    };
    background.start(work, store);
}

} // namespace

Survey::Survey(ToolScreen screen)
    : m_screen(screen)
{
}

void Survey::follow(const QStringList& files, const ToolOptions& options)
{
    const bool filesChanged = std::exchange(m_files, files) != files;
    // Files and options are replaced before any work starts, because the functions below read the
    // members.
    const ToolOptions former = std::exchange(m_options, options);
    const bool termsChanged = former.termList() != options.termList();
    // Goes before search(), which drops the matches of files that have no facts.
    if (filesChanged)
        readFacts();
    // Counts for other terms are worthless, and search() would skip the files that still had them.
    if (termsChanged)
        m_matches.clear();
    if (m_screen == ToolScreen::redactPDF && (filesChanged || termsChanged))
        search();
    if (m_screen == ToolScreen::batchRename && (filesChanged || former != options))
        planNames();
}

void Survey::readFacts()
{
    // A file that leaves the list is forgotten, since it may have changed by the time that it comes back.
    QHash<QString, FileFacts> kept;
    QStringList unread;
    for (const QString& file : std::as_const(m_files)) {
        // A newcomer gets its size straight away, so the total of bytes is right before the rest
        // is read.
        kept[file] = m_facts.contains(file) ? m_facts[file] : FileFacts{.bytes = Files::size(file)};
        // This also takes in files that an earlier reading hasn't got to yet.
        if (!kept[file].isRead)
            unread.append(file);
    }
    m_facts = kept;
    readEach<FileFacts>(
        m_reading, unread, [screen = m_screen](const QString& file) { return factsOf(file, screen); },
        [this](const QHash<QString, FileFacts>& facts) {
            m_facts.insert(facts);
            Q_EMIT changed();
        });
}

qint64 Survey::bytes() const
{
    qint64 sum = 0;
    // Goes over the facts rather than the list, so a path listed twice counts once.
    for (const FileFacts& facts : m_facts)
        sum += facts.bytes;
    return sum;
}

int Survey::pageCount() const
{
    int sum = 0;
    // Files without a page count, whether unread or not PDFs, add nothing.
    for (const FileFacts& facts : m_facts)
        sum += facts.pageCount.value_or(0);
    return sum;
}

MatchTable Survey::matches(const QString& file, const QStringList& terms)
{
    const auto document = terms.isEmpty() ? std::nullopt : Pdf::Document::open(file);
    if (!document)
        return {};
    MatchTable table;
    Pdf::Finder finder(terms);
    try {
        for (const Pdf::Page& page : document->pages()) {
            checkCancellation();
            // Keyed by page number from 1, and pages without a match are left out: three matches
            // on the first page alone give {1: 3}.
            if (const qsizetype count = finder.matches(page).size(); count > 0)
                table.insert(page.index() + 1, int(count));
        }
    } catch (const Problem&) {
        // Drops the pages already counted, rather than show part of a file as the whole.
        return {}; // The run fails on this file too, and says why.
    }
    return table;
}

void Survey::search()
{
    m_matches.removeIf([this](const auto& entry) { return !m_facts.contains(entry.key()); });
    QStringList unsearched = m_files;
    // An empty table counts as searched too, so files without a match aren't opened again until
    // the terms change.
    unsearched.removeIf([this](const QString& file) { return m_matches.contains(file); });
    // The pause lets typing settle before files are opened. The runner is shared with planNames(),
    // but a survey has one screen and so uses it for one of the two.
    readEach<MatchTable>(
        m_planning.after(typingPause), unsearched,
        [terms = m_options.termList()](const QString& file) { return matches(file, terms); },
        [this](const QHash<QString, MatchTable>& tables) {
            m_matches.insert(tables);
            Q_EMIT changed();
        });
}

std::optional<MatchTable> Survey::matchesIn(const QString& file) const
{
    // Nothing means not searched yet; an empty table means that no match was found or the file
    // couldn't be read.
    return m_matches.contains(file) ? std::optional(m_matches[file]) : std::nullopt;
}

int Survey::matchCount() const
{
    int sum = 0;
    for (const MatchTable& table : m_matches)
        sum = std::accumulate(table.begin(), table.end(), sum);
    return sum;
}

void Survey::planNames()
{
    // The step would split such a text at the wrong sign. The screen refuses it, so nothing would be renamed.
    const bool isRefused = m_options.naming == ToolOptions::Naming::replace && m_options.find.contains(u'=');
    const auto work = [files = isRefused ? QStringList() : m_files, recipe = m_options.recipe(m_screen)] {
        QHash<QString, QString> names;
        for (qsizetype index = 0; index < files.size(); ++index) {
            checkCancellation();
            // The position in the list goes into the name, so a change to the list means working
            // out every name again.
            names.insert(files[index], Engine::name(recipe, files[index], index));
        }
        return names;
    };
    const auto store = [this](const QHash<QString, QString>& names) {
        m_newNames = names;
        Q_EMIT changed();
    };
    // A failure clears the new names, and rename() then falls back to the old ones.
    m_planning.start(work, store, [store](const Problem&) { store({}); });
}

Survey::Rename Survey::rename(qsizetype index) const
{
    const QString old = Path::name(m_files[index]);
    // Until a new name is known the old one stands in for it, so the file isn't counted as
    // changing.
    return {old, m_newNames.value(m_files[index], old)};
}

qsizetype Survey::changingNames() const
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < m_files.size(); ++index) {
        const Rename names = rename(index);
        count += names.old != names.new_;
    }
    return count;
}

} // namespace parvalo

/*
 * Keeps the state behind one tool screen and turns it into a queued job. Actions change the fields
 * and then emit changed(), on which observers read everything again. File changes pass through
 * setFiles, which keeps the groups, the remembered list and the survey in step, and option changes
 * pass through adjust, which delays writing them. A run hands copies of the state to the job
 * center; followJob then watches that job until it ends and turns it into an outcome or a message.
 * ToolMemory lets a reopened screen find its files and its job again.
 */
#include "ui/tools/ToolState.h"

#include "files/Intake.h"
#include "planning/AIAccess.h"
#include "planning/AIStatus.h"
#include "planning/Recipes.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/ToolRun.h"
#include "ui/tools/ToolTexts.h"

#include <QUrl>

namespace parvalo {
namespace {

constexpr std::chrono::milliseconds storingDelay{300};
constexpr qsizetype shortestPassword = 4;
constexpr int mostPages = 9999;

// Needs at least one kind. A screen that takes plain files gets a single group with the whole
// list, even an empty one; otherwise kinds without files are left out, so no group is empty.
QList<ToolState::Group> grouped(const QStringList& files, const QList<Job>& kinds)
{
    if (kinds.first() == Job::files)
        return {{Job::files, files}};
    QList<ToolState::Group> groups;
    for (const Job kind : kinds) {
        QStringList suiting = files;
        suiting.removeIf([kind](const QString& file) { return Intake::classify(file) != kind; });
        if (!suiting.isEmpty())
            groups.append({kind, suiting});
    }
    return groups;
}

std::optional<QString> namingIssue(const ToolOptions& options)
{
    using enum ToolOptions::Naming;
    if (options.naming == replace && options.find.isEmpty())
        return u"Type the text to find."_s;
    if (options.naming == replace && options.find.contains(u'='))
        return u"The text to find can't contain “=”."_s;
    if ((options.naming == prefix || options.naming == suffix) && options.text.isEmpty())
        return u"Type the text to add."_s;
    return {};
}

std::optional<QString> issueWhen(bool applies, const QString& reason)
{
    return applies ? std::optional(reason) : std::nullopt;
}

// Gives one reason at a time, so the order of checks within a case decides which the person sees
// first. The switch has no default: a new screen needs a case here, or it runs into Q_UNREACHABLE.
std::optional<QString> screenIssue(const ToolState& state)
{
    const ToolOptions& options = state.options;
    switch (state.screen) {
    case ToolScreen::batchRename: return namingIssue(options);
    case ToolScreen::mergePDFs:
        // Unicode::count is used because QString::size counts UTF-16 units, in which one emoji can
        // be two. The message spells out the 4, so it has to change together with
        // shortestPassword.
        if (options.protect && Unicode::count(state.password) < shortestPassword)
            return u"Enter a password of at least 4 characters."_s;
        return issueWhen(state.files.size() < 2, u"Add at least two PDFs."_s);
    case ToolScreen::redactPDF: return issueWhen(options.termList().isEmpty(), u"Type the words to black out."_s);
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio:
        // A start of 5 and an end of 6 leaves exactly 1 and passes.
        return issueWhen(options.trimEnd - options.trimStart < 1, u"Keep at least one second."_s);
    case ToolScreen::organisePDF:
        // The typed pages are tried against mostPages instead of the document's real count, so
        // this doesn't wait for the survey. Text that gives no order and text that gives an empty
        // one are both refused.
        return issueWhen(options.pageAction == ToolOptions::PageAction::keep
                             && options.pageOrder(mostPages).value_or(QList<int>()).isEmpty(),
                         Labels::enterPages);
    case ToolScreen::summarise:
    case ToolScreen::transcribe: return AIAccess::problem(state.recipe());
    case ToolScreen::signPDF: return issueWhen(state.signature.isNull(), ToolRun::signatureMissing);
    case ToolScreen::fillForm:
        // A form that hasn't been read yet is no issue here; canRun holds it back instead.
        return issueWhen(state.firstFacts().isRead && state.firstFacts().fields.isEmpty(),
                         u"This PDF has no fillable fields."_s);
    case ToolScreen::compressVideo:
    case ToolScreen::convertImages:
    case ToolScreen::resizeImages:
    case ToolScreen::removeBackground:
    case ToolScreen::extractText:
    case ToolScreen::scanDocument: return {};
    }
    Q_UNREACHABLE();
}

} // namespace

ToolState::ToolState(ToolScreen tool, const QStringList& handed, QObject* parent)
    : QObject(parent)
    , screen(tool)
    , options(ToolOptions::saved(tool))
    , signature(tool == ToolScreen::signPDF ? SignaturePad::saved() : QImage())
    , survey(tool)
{
    QStringList list = handed;
    list.removeIf([this](const QString& file) { return !accepts(file); });
    // Also reached when files were handed over but none of them suits the screen. Remembered files
    // may have been deleted or moved since, hence the check that they exist.
    if (list.isEmpty()) {
        list = ToolMemory::files.value(screen);
        list.removeIf([](const QString& file) { return !Files::exists(file); });
    }
    setFiles(list);
    // Has to follow setFiles, because it compares the inputs of the remembered run with the
    // current list.
    reattach();

    m_storing.setSingleShot(true);
    connect(&m_storing, &QTimer::timeout, this, &ToolState::storeOptions);
    connect(&survey, &Survey::changed, this, &ToolState::changed);
    connect(&JobCenter::shared(), &JobCenter::changed, this, &ToolState::followJob);
    connect(&AIStatus::shared(), &AIStatus::changed, this, &ToolState::changed);
    Settings::aiVisible.observe(this, [this] { Q_EMIT changed(); });
}

ToolState::~ToolState()
{
    // A change made less than storingDelay ago would otherwise be lost with the timer.
    if (m_storing.isActive())
        storeOptions();
}

void ToolState::observe(QObject* context, const std::function<void()>& refresh) const
{
    connect(this, &ToolState::changed, context, refresh);
    refresh();
}

void ToolState::observeFile(qsizetype index, QObject* context, const std::function<void(const QString&)>& refresh) const
{
    // Captures the place and not the path, so after a swap or a removal the callback gets
    // whichever file is there now. Past the end of the list it isn't called.
    observe(context, [this, index, refresh] {
        if (index < files.size())
            refresh(files[index]);
    });
}

bool ToolState::accepts(const QString& file) const
{
    const QList<Job> kinds = screen.jobs();
    return kinds.first() == Job::files || kinds.contains(Intake::classify(file));
}

// The one place that replaces the list. The signal comes last, so that observers find groups and
// survey already matching the new files.
void ToolState::setFiles(const QStringList& list)
{
    files = list;
    groups = grouped(files, screen.jobs());
    ToolMemory::files.insert(screen, files);
    survey.follow(files, options);
    Q_EMIT changed();
}

void ToolState::add(const QList<QUrl>& urls)
{
    // Whatever doesn't join the list is reported, also a file given twice or already there.
    QStringList collected = Intake::fromUrls(urls).urls;
    collected.removeIf([this](const QString& file) { return !accepts(file) || files.contains(file); });
    // Three URLs of which one is already listed leave two, and 2 < 3 sets the message. When
    // everything joins, the empty string clears an earlier one.
    message = collected.size() < urls.size() ? u"Only %1 can go here."_s.arg(ToolTexts::noun(screen)) : QString();
    outcome.reset();
    setFiles(files + collected);
}

void ToolState::add(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    add(urls);
}

void ToolState::remove(const QString& file)
{
    QStringList list = files;
    list.removeAll(file);
    setFiles(list);
}

// Both places must exist in the list, as swapItemsAt requires.
void ToolState::swap(qsizetype index, qsizetype other)
{
    QStringList list = files;
    list.swapItemsAt(index, other);
    setFiles(list);
}

void ToolState::clear()
{
    if (activeJob())
        return;
    // Without this, reopening the screen would find the old run again through reattach.
    ToolMemory::jobs.remove(screen);
    outcome.reset();
    setFiles({});
}

void ToolState::adjust(const Change& apply)
{
    // The copy tells whether the callback changed anything. If it didn't, nothing is stored,
    // surveyed or signalled.
    const ToolOptions former = options;
    apply(options);
    if (options == former)
        return;
    // Starting a running timer begins its delay anew: changes at 0, 100 and 200 ms lead to one
    // write, at about 500 ms.
    m_storing.start(storingDelay);
    // Switching the option on stores the signature that is already there, and switching it off
    // replaces the stored one with a null image.
    if (options.rememberSignature != former.rememberSignature)
        SignaturePad::save(options.rememberSignature ? signature : QImage());
    survey.follow(files, options);
    Q_EMIT changed();
}

void ToolState::change(const Change& apply)
{
    adjust(apply);
    // An active timer means that there is something to write, either from this change or from an
    // earlier adjust.
    if (m_storing.isActive())
        storeOptions();
}

void ToolState::storeOptions()
{
    // Stopped so that the same options aren't written again by the timer or the destructor.
    m_storing.stop();
    options.remember(screen);
}

void ToolState::setPassword(const QString& text)
{
    password = text;
    Q_EMIT changed();
}

void ToolState::setSignature(const QImage& image)
{
    signature = image;
    if (options.rememberSignature)
        SignaturePad::save(signature);
    Q_EMIT changed();
}

void ToolState::setAnswer(const QString& field, const QString& answer)
{
    // An answer that was emptied stays in the hash as an empty string.
    formValues.insert(field, answer);
    Q_EMIT changed();
}

void ToolState::clearAnswers()
{
    formValues.clear();
    Q_EMIT changed();
}

void ToolState::setComparing(bool on)
{
    comparing = on;
    Q_EMIT changed();
}

Recipe ToolState::recipe() const
{
    // With no groups the options get no kind. For the run itself, work() builds a recipe for each
    // group.
    return options.recipe(screen, groups.isEmpty() ? std::nullopt : std::optional(groups.first().first));
}

std::optional<QString> ToolState::issue() const
{
    if (const auto reason = screenIssue(*this))
        return reason;
    const auto fault = Recipes::fault(recipe());
    return fault ? std::optional(fault->message) : std::nullopt;
}

std::optional<JobCenter::Entry> ToolState::activeJob() const
{
    // Having m_job isn't enough: the job center may no longer know the job, or it may have ended.
    const auto entry = m_job ? JobCenter::shared().entry(m_job->id) : std::nullopt;
    return entry && entry->isActive() ? entry : std::nullopt;
}

bool ToolState::canRun() const
{
    // Until the first file's facts are read it isn't known whether the form has fields, so the run
    // has to wait.
    const bool awaitsFields = screen == ToolScreen::fillForm && !firstFacts().isRead;
    return !files.isEmpty() && !awaitsFields && !activeJob() && !issue();
}

// The returned function runs as a job, so it captures copies and never this. Later edits don't
// reach a queued job, and it doesn't depend on the screen staying open.
JobCenter::Work ToolState::work(const QString& destination) const
{
    if (screen.custom()) {
        return [screen = screen, options = options, files = files, signature = signature, values = formValues,
                destination](const Engine::Progress& progress) {
            const QString folder = ToolRun::custom(screen, options, files, signature, values, destination);
            progress(files.size(), u"Done"_s);
            return QStringList{folder};
        };
    }
    QList<ToolRun::Batch> batches;
    for (const auto& [kind, members] : groups)
        batches.append({options.recipe(screen, kind), members});
    const auto lock = options.protect ? std::optional(password) : std::nullopt;
    return [=](const Engine::Progress& progress) { return ToolRun::workflows(batches, destination, lock, progress); };
}

void ToolState::run(const QString& destination)
{
    if (!canRun())
        return;
    message.clear();
    outcome.reset();
    Recents::note(Favourites::id(screen));
    const JobCenter::Record record{screen.title(), recipe().job, files};
    // The files are kept with the id, because show() later compares them with the list of that
    // moment.
    m_job = {JobCenter::shared().add(screen.title(), screen.icon(), files.size(), record, work(destination)), files};
    ToolMemory::jobs.insert(screen, *m_job);
    Q_EMIT changed();
}

void ToolState::cancel()
{
    if (m_job)
        JobCenter::shared().cancel(QUuid(m_job->id));
}

void ToolState::reattach()
{
    if (!ToolMemory::jobs.contains(screen))
        return;
    m_job = ToolMemory::jobs[screen];
    // A run that ended is kept only if it had exactly these files in this order. One still waiting
    // or running is followed whatever the list holds.
    if (!activeJob() && m_job->inputs != files)
        m_job.reset();
    followJob();
}

void ToolState::followJob()
{
    if (!m_job)
        return;
    // The end is shown once: m_job is reset right after, so later signals from the job center
    // return early. show() reads its inputs, so the reset must come second.
    if (!activeJob()) {
        if (const auto entry = JobCenter::shared().entry(m_job->id))
            show(*entry);
        m_job.reset();
    }
    Q_EMIT changed();
}

// Needs m_job to be set. A job that ended without finishing leaves its last progress text as the
// message and no outcome.
void ToolState::show(const JobCenter::Entry& entry)
{
    if (entry.state != JobCenter::Entry::State::finished) {
        message = entry.progress;
        return;
    }
    // Files that were added meanwhile haven't been through it, and must not read as done.
    const QSet<QString> inputs(m_job->inputs.cbegin(), m_job->inputs.cend());
    // The current files must all be among the inputs. After a run on a and b, removing b still
    // shows the outcome, while adding c doesn't.
    if (!entry.folders.isEmpty() && inputs.contains({files.cbegin(), files.cend()}))
        outcome = Outcome::of(m_job->inputs, entry.folders);
}

} // namespace parvalo

/*
 * Shows a before and after comparison of one file and keeps it up to date with the state. Each
 * state change runs refresh, which works out a key from the file and the recipe and asks for a new
 * rendering only when the key or the file list differs. The rendering waits for a pause, runs in
 * the background and ends in either a sample or a problem, which takes over the content box.
 */
#include "ui/tools/CompareArea.h"

#include "platform/base/Path.h"
#include "ui/kit/Kit.h"
#include "ui/steps/Comparison.h"
#include "ui/tools/Areas.h"
#include "ui/tools/ToolPreview.h"
#include "ui/tools/ToolState.h"

namespace parvalo {
namespace {
constexpr std::chrono::milliseconds settlingTime{350};
constexpr int comparisonHeight = 440;
} // namespace

CompareArea::CompareArea(const ToolState& state)
    : m_state(state)
    , m_name(Ui::label({}, Font::headline)->elidingMiddle())
    , m_working((new Spinner)->shown(false))
{
    m_picker = Ui::picker({}, -1, [this](int index) {
        m_index = index;
        refresh();
    });
    Label* waiting = Ui::note(isVideo() ? u"Encoding a short sample…"_s : u"Rendering…"_s);
    m_content = Column{new Spinner(28), waiting}.centred().middle().box()->wide()->tall();
    Column{Row{m_name, m_picker->named(u"File to compare"_s)->maxWidth(260), Stretch{}, m_working}, m_content}
        .spacing(10)
        .padding(Areas::inset)
        .attachTo(this);
    state.observe(this, [this] { refresh(); });
}

bool CompareArea::isVideo() const
{
    return m_state.screen.jobs().first() == Job::video;
}

void CompareArea::refresh()
{
    // With no files the index below would come out as -1.
    if (m_state.files.isEmpty())
        return;
    const bool filesChanged = std::exchange(m_files, m_state.files) != m_state.files;
    if (filesChanged) {
        QStringList names;
        std::ranges::transform(m_files, std::back_inserter(names), Path::name);
        m_picker->setTitles(names);
    }
    // A picked index can lie beyond a list that has become shorter: 4 with three files left gives
    // 2. The clamped value is used here, and m_index isn't lowered by this line.
    const qsizetype index = std::min(m_index, m_files.size() - 1);
    m_picker->setCurrent(int(index))->shown(m_files.size() > 1);
    m_name->setText(Path::name(m_files[index]))->shown(m_files.size() == 1);

    // The other files count too: the estimate for the batch is made from them.
    const QString key = m_files[index] + u'|' + m_state.recipe().summary();
    // The new key is stored in the same step, so a state change that touches neither the file, the
    // recipe's summary nor the list starts nothing.
    if (std::exchange(m_key, key) != key || filesChanged)
        render(m_files[index]);
}

void CompareArea::render(const QString& file)
{
    const Action began = [this] { m_working->shown(true); };
    // The work takes copies of the file, recipe and batch, so it doesn't depend on what the state
    // becomes while it runs.
    const auto work = [began, file, recipe = m_state.recipe(), batch = m_files](const Background::Post& post) {
        post(began);
        return recipe.job == Job::video ? ToolPreview::video(recipe, file) : Sample::render(recipe, file, batch);
    };
    // The spinner goes off for the settling time and comes back through the posted action once the
    // work really starts.
    m_working->shown(false);
    m_rendering.after(settlingTime)
        .start(
            work, [this](const Sample& sample) { showSample(sample); },
            [this](const Problem& problem) { showProblem(problem.errorDescription); });
}

void CompareArea::showSample(const Sample& sample)
{
    m_working->shown(false);
    // An existing comparison is given the new sample instead of being built again.
    if (m_comparison)
        return m_comparison->setSample(sample, {});
    // It gives way where the sheet has less room than that.
    m_comparison = (new Comparison(sample, {}, comparisonHeight))->minHeight(0)->tall();
    const QString estimate = u"Size estimated from a %1-second sample in the middle of the video."_s;
    Label* note = isVideo() ? Ui::note(estimate.arg(ToolPreview::sampleSeconds), Font::caption) : nullptr;
    m_content->set(Column{m_comparison, note}.spacing(10));
}

void CompareArea::showProblem(const QString& problem)
{
    m_working->shown(false);
    // The content is about to be replaced, so the next sample has to build a new comparison rather
    // than update this one.
    m_comparison = nullptr;
    m_content->set(Ui::emptyState(u"eye.slash"_s, u"No preview"_s, problem));
}

} // namespace parvalo

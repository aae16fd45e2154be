/*
 * Takes files in and shows what the home state holds of them, with a strip of chips that narrows a
 * mixed batch to one kind. Clicks go to Home, and refresh() reads Home's batch again to set the
 * labels, buttons and chips. The widgets are made once, in the constructor; after that only their
 * text, look and visibility change.
 */
#include "ui/app/DropCard.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"

namespace parvalo {

DropCard::DropCard(Home& home, Action chosen)
    : m_home(home)
    , m_icon(Ui::iconBadge({}, Tint::blue, 48, 14, Font(26).medium(), 0.13))
    , m_title(Ui::label({}, Font(17).semibold())->elidingMiddle())
    , m_subtitle(Ui::note())
    , m_clear(Ui::button(Labels::clear,
                         [this] {
                             m_home.clearFiles();
                             // To the button beside it that chooses files again, rather than to the top of the window.
                             Focus::moveTo(m_choose);
                         })
                  ->plain())
    , m_choose(Ui::button({})->large()->shortcut(u"⌘O"_s))
{
    // The inner handler gets a copy of `chosen`, because this outer one must still have it at the
    // next click. It is called after intake(), so that whoever follows the panel finds Home
    // already given the files.
    m_choose->onClick([this, chosen = std::move(chosen)] {
        Dialogs::chooseFiles(this, {}, [this, chosen](const QStringList& paths) {
            m_home.intake(paths);
            chosen();
        });
    });

    Row chips;
    const auto addChip = [&](std::optional<Job> kind) {
        m_chips.append({kind, Ui::button({}, [this, kind] { m_home.chooseGroup(kind); })});
        chips.add(m_chips.last().second);
    };
    // The chip without a kind stands for “All”. There is one for every job from the start, and
    // refreshGroups() hides those that the batch has no files for.
    addChip(std::nullopt);
    for (const Job job : Job::allCases())
        addChip(job);
    m_groups = Ui::strip(chips);

    set(Column{Row{m_icon, Column{m_title, m_subtitle}.spacing(4), Stretch{}, m_clear, m_choose}.spacing(14), m_groups}
            .spacing(10)
            .padding(16));
    surface(Surface{{Tint::blue, 0.11}, 17}
                .fadingTo(Ink::panel, Surface::Fade::across)
                .outlined({Tint::blue, 0.38})
                .dashed(5, 5));
}

// Loading is tested before the files are counted, so the card names no file while they are being
// checked. After that, a single file shows its own name, and two or more show the batch's
// descriptor.
QString DropCard::title() const
{
    const QStringList& files = m_home.batch.urls;
    if (m_home.isLoading())
        return u"Checking files…"_s;
    if (files.isEmpty())
        return u"Drop files anywhere"_s;
    return files.size() == 1 ? Path::name(files.first()) : m_home.batch.descriptor();
}

QString DropCard::subtitle() const
{
    const Intake& batch = m_home.batch;
    if (batch.urls.isEmpty())
        return u"See workflows for your files. They stay on this Mac unless you add an AI step."_s;
    if (batch.groups.size() > 1)
        return u"Choose a group for specialised tools, or keep all for file actions."_s;
    // Only files in at most one group get here. The line relies on kind() having a value then, as
    // it is dereferenced without a test.
    return batch.kind()->rawValue() + u"  ·  "_s + Numbers::byteCount(batch.bytes);
}

void DropCard::refresh()
{
    const bool hasFiles = !m_home.batch.urls.isEmpty();
    if (const std::optional<Job> kind = m_home.batch.kind())
        m_icon->symbol(Kinds::icon(*kind));
    else
        m_icon->symbol(hasFiles ? u"square.stack.3d.up.fill"_s : u"square.and.arrow.down.on.square.fill"_s);
    m_title->setText(title());
    m_subtitle->setText(subtitle());
    m_clear->shown(hasFiles);
    m_choose->setTitle(hasFiles ? u"Replace…"_s : u"Choose files…"_s);
    refreshGroups();
}

QWidget* DropCard::chosenChip() const
{
    // isVisibleTo() asks about the strip within this card, so the answer doesn't depend on whether
    // the window itself is showing.
    if (!m_groups->isVisibleTo(this))
        return nullptr;
    for (const auto& [kind, chip] : m_chips) {
        // Two empty optionals compare equal, so the “All” chip is the one found when no scope is
        // set.
        if (kind == m_home.batch.scope)
            return chip;
    }
    return nullptr;
}

void DropCard::refreshGroups()
{
    const Intake& batch = m_home.batch;
    Ui::setShown(m_groups, batch.groups.size() > 1);
    for (const auto& [kind, chip] : std::as_const(m_chips)) {
        const bool isPresent = !kind || batch.groups.contains(*kind);
        chip->shown(isPresent);
        // Going on from here would ask at() below for a kind that has no group.
        if (!isPresent)
            continue;
        const QStringList& files = kind ? batch.groups.at(*kind) : batch.urls;
        // Five files in the batch make the first chip read “All (5)”.
        chip->setTitle(u"%1 (%2)"_s.arg(kind ? kind->rawValue() : u"All"_s).arg(files.size()));
        if (kind == batch.scope)
            chip->prominent(kind ? kind->tint() : Tint::blue);
        else
            chip->bordered();
    }
}

} // namespace parvalo

/*
 * Looks up the addresses of a typed host name and lists them on a card, each with its own copy
 * button. Return or the button starts resolve(), which runs the lookup in the background and gets
 * the addresses back as lines of one string. refresh() derives the spinner and the button from the
 * work and the field, so it has to run after either changes.
 */
#include "processors/developer/HostLookup.h"
#include "ui/kit/Background.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

Card* cardOf(const QStringList& addresses)
{
    Column rows;
    for (const QString& address : addresses) {
        const bool isSix = address.contains(u':');
        rows.add(Row{Ui::pill(isSix ? u"IPv6"_s : u"IPv4"_s, {isSix ? Tint::purple : Tint::cyan, 0.25}, {6, 2}),
                     (new ResultText(Font::body.mono(), 2))->setValue(address), Ui::copyIcon(address)});
    }
    return new Card(rows);
}

class DNSTool : public QWidget {
public:
    explicit DNSTool(const QString& host)
    {
        m_host = Ui::field(u"example.com"_s, [this](const QString&) { refresh(); })
                     ->plain()
                     ->styled(Font::title3)
                     ->named(u"Hostname"_s)
                     ->setText(host);
        m_lookUp = Ui::button(u"Look up"_s, [this] { resolve(); })->defaultAction();
        Column{Ui::inputBar({m_host, m_spinner, m_lookUp}), m_problem, m_addresses,
               Ui::footnote(u"Asks your Mac’s configured DNS resolver about this one name. Nothing else is sent."_s)}
            .spacing(12)
            .attachTo(this);
        refresh();
    }

private:
    void resolve()
    {
        // The last answer or problem goes first, so that it doesn't stay on show while this name
        // is looked up or after it fails.
        m_problem->setText({});
        m_addresses->clear();
        // The name is copied here, on the interface thread, because background work must not read
        // the field.
        m_work.start([host = m_host->text()] { return DeveloperTools::resolve(host); },
                     [this](const QString& lines) {
                         m_addresses->set(cardOf(lines.split(u'\n')));
                         refresh();
                     },
                     Ui::showingProblem(m_problem, [this] { refresh(); }));
        // Has to follow start(): only then does isRunning() show the spinner and keep the button
        // from starting a second lookup.
        refresh();
    }

    void refresh()
    {
        m_spinner->shown(m_work.isRunning());
        m_lookUp->enabled(!m_host->text().isEmpty() && !m_work.isRunning());
    }

    Background m_work;
    TextField* m_host;
    Spinner* m_spinner = new Spinner;
    Button* m_lookUp;
    Label* m_problem = Ui::message();
    Box* m_addresses = new Box;
};

} // namespace

QWidget* UtilityViews::dns(const QString& host)
{
    return new DNSTool(host);
}

} // namespace parvalo

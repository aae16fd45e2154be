/*
 * Fills a QMenu through a builder callback and opens it without blocking. Attaching keeps the
 * builder with the widget and runs it again at each request, so the items reflect the state of
 * that moment. A menu without items is deleted unopened; another lives until it hides.
 */
#include "ui/kit/Menu.h"

#include "ui/kit/Keys.h"
#include "ui/kit/Style.h"
#include "ui/kit/Symbols.h"

#include <QMenu>

namespace parvalo {
namespace {

QString withoutMnemonics(QString title)
{
    // Qt would take a lone ampersand as the mark of an access key, and a tab as the start of the
    // shortcut column. “Cut & Paste” becomes “Cut && Paste”, which shows one ampersand.
    return title.replace(u'&', u"&&"_s).replace(u'\t', u' ');
}

} // namespace

Menu::Menu(QMenu* menu)
    : m_menu(menu)
{
}

Menu& Menu::item(const QString& title, Action action)
{
    return item(title, std::move(action), Options());
}

Menu& Menu::item(const QString& title, Action action, const Options& options)
{
    QString text = withoutMnemonics(title);
    if (!options.keys.isEmpty())
        text += u'\t' + Keys::sequence(options.keys).toString(QKeySequence::NativeText);
    QAction* item = m_menu->addAction(text);
    item->setEnabled(options.enabled);
    item->setCheckable(options.checked);
    item->setChecked(options.checked);
    item->setProperty(Style::destructiveProperty, options.destructive);
    if (!options.symbol.isEmpty())
        item->setIcon(Symbols::icon(options.symbol));
    QObject::connect(item, &QAction::triggered, m_menu, std::move(action));
    return *this;
}

Menu& Menu::divider()
{
    m_menu->addSeparator();
    return *this;
}

void Menu::show(QWidget* owner, QPoint globalPosition, const MenuBuilder& build)
{
    Menu menu(new QMenu(owner));
    build(menu);
    if (menu.m_menu->isEmpty()) {
        delete menu.m_menu;
        return;
    }
    // Deferred, because a menu hides before the chosen item is triggered, and that item must still
    // exist then.
    QObject::connect(menu.m_menu, &QMenu::aboutToHide, menu.m_menu, &QObject::deleteLater);
    menu.m_menu->popup(globalPosition);
}

void Menu::attach(QWidget* widget, MenuBuilder build)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, build](QPoint position) { show(widget, widget->mapToGlobal(position), build); });
}

} // namespace parvalo

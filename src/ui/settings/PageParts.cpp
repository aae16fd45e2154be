/*
 * Builds the small controls that settings pages share and ties them to stored settings both ways:
 * a user's change is written through the setting, and a change from elsewhere comes back through
 * observe(). The setting holds the truth and the control mirrors it. explain() stands apart and
 * opens a sheet.
 */
#include "ui/settings/PageParts.h"

#include "platform/base/Resources.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextEditor.h"

#include <QIcon>

namespace parvalo::PageParts {

Toggle* switchFor(const QString& name, const Setting<bool>& setting)
{
    Toggle* toggle = Ui::toggle(name, setting.value(), [setting](bool on) { setting.set(on); })->titleHidden();
    // Captures the setting by value, as it outlives this call's reference. Queued after a click,
    // it reads the value back once the write has been tried.
    const auto refresh = [toggle, setting] { toggle->setOn(setting.value()); };
    setting.observe(toggle, refresh);
    // It springs back when the settings couldn't be written.
    QObject::connect(toggle, &Toggle::clicked, toggle, refresh, Qt::QueuedConnection);
    return toggle;
}

SettingRow* switchRow(const QString& title, const QString& detail, const Setting<bool>& setting, bool isLast)
{
    return new SettingRow(title, detail, switchFor(title, setting), isLast);
}

Segmented* segmentsFor(const QString& name, const Setting<QString>& setting, const QList<Choice>& choices)
{
    QStringList values;
    QStringList titles;
    for (const auto& [value, title] : choices) {
        values.append(value);
        titles.append(title);
    }
    // A stored value that is none of the choices gives -1, which becomes 0, so the first segment
    // shows while the setting keeps its value.
    const auto current = [=] { return std::max(0, int(values.indexOf(setting.value()))); };
    Segmented* segments = Ui::segmented(titles, current(), [=](int index) { setting.set(values[index]); });
    setting.observe(segments, [=] { segments->setCurrent(current()); });
    return segments->named(name);
}

Item rowDivider()
{
    return Column{Divider{}}.padding(16, 0, 0, 0);
}

Picture* applicationIcon(int side)
{
    // For a side of 64 the icon is asked for at 192 pixels and shown at 64, which keeps it sharp
    // on dense screens.
    constexpr int sharpestScale = 3;
    const QImage icon = QIcon(Resources::path(u"icon.svg"_s)).pixmap(side * sharpestScale).toImage();
    return (new Picture(icon))->fixedSize(side, side);
}

void explain(QWidget* over, const QString& title, const QString& explanation, const QString& code)
{
    auto* sheet = new Sheet(640);
    Column content{Ui::label(title, Font::title2.bold()), Ui::note(explanation)};
    Row buttons;
    if (!code.isEmpty()) {
        ScrollView* text = Ui::scroll(Column{Ui::selectable(code, Font::callout.mono())}.padding(12));
        content.add(Column{text->fitting()->maxHeight(340)}.on(Ink::panel, 12));
        buttons.add((new CopyButton(code, Labels::copy))->described(title));
    }
    buttons.add(Stretch{}).add(Ui::button(Labels::done, [sheet] { sheet->dismiss(); })->defaultAction());
    content.add(buttons).spacing(14).padding(22).attachTo(sheet);
    sheet->open(over);
}

} // namespace parvalo::PageParts

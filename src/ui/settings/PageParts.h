#pragma once

#include "platform/base/Setting.h"
#include "ui/kit/Kit.h"

/// What the pages and the guide are made of, beside SettingsGroup and SettingRow.
namespace parvalo::PageParts {

inline constexpr int groupSpacing = 22;
/// For a SettingRow that ends its group.
inline constexpr bool last = true;

/// A switch that shows the setting, whoever changes it, and writes it.
Toggle* switchFor(const QString& name, const Setting<bool>& setting);
SettingRow* switchRow(const QString& title, const QString& detail, const Setting<bool>& setting, bool isLast = false);

struct Choice {
    QString value;
    QString title;
};
/// Likewise for a text. A value that is none of the choices shows as the first.
Segmented* segmentsFor(const QString& name, const Setting<QString>& setting, const QList<Choice>& choices);

/// The hairline between two rows of a group.
Item rowDivider();
Picture* applicationIcon(int side);

/// A sheet that explains something, with a text to copy if there is one.
void explain(QWidget* over, const QString& title, const QString& explanation, const QString& code = {});

} // namespace parvalo::PageParts

/*
 * Renders a widget in the light and then the dark appearance and saves both pictures, in the
 * folder from the environment variable or else the working directory. The setting isn't put back,
 * so callers carry on in dark.
 */
#include "screenshots/Scene.h"

#include "platform/base/Settings.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QPainter>

namespace parvalo {

void takePicture(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("PARVALO_PICTURES", u"."_s);
    for (const QString& appearance : {u"light"_s, u"dark"_s}) {
        Settings::appearance.set(appearance);
        Preferences::applyAppearance();
        settle();
        // Through the window, which paints the background.
        const QPoint corner = widget->mapTo(widget->window(), QPoint(0, 0));
        QPixmap picture = widget->window()->grab({corner, widget->size()});
        // A menu is a window of its own, which grab() leaves out. With the widget's corner at
        // (100, 50) on screen and the menu at (130, 90), it is painted at (30, 40).
        if (QWidget* menu = QApplication::activePopupWidget())
            QPainter(&picture).drawPixmap(widget->mapFromGlobal(menu->pos()), menu->grab());
        EXPECT_TRUE(picture.save(Path::join(folder, u"%1-%2.png"_s.arg(name, appearance))));
    }
}

} // namespace parvalo

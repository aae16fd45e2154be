#include "ui/menubar/PocketBar.h"

#include "model/Brand.h"
#include "platform/base/Settings.h"
#include "ui/kit/Symbols.h"
#include "ui/menubar/FloatingPanel.h"
#include "ui/menubar/Lifetimes.h"
#include "ui/menubar/PocketView.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/menubar/StatusDrop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>

namespace parvalo {
namespace {

constexpr int gapToItem = 6;

/// White on a colour of its own, since a tray may be dark or light and doesn't say which.
QIcon itemIcon(bool highlighted)
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        Surface{highlighted ? Tint::green : Tint::blue, side / 4.0}.paint(painter, picture.rect());
        Symbols::paint(painter, picture.rect(), u"square.stack.3d.down.right.fill"_s, Font(side * 3 / 5), Ink::white);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

/// Under the item, or over it when the tray is in the lower half of the screen.
QPoint hangingFrom(const QRect& item, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(item.center());
    const bool isLow = screen && item.center().y() > screen->geometry().center().y();
    return {item.center().x() - size.width() / 2,
            isLow ? item.top() - gapToItem - size.height() : item.bottom() + gapToItem};
}

} // namespace

PocketBar& PocketBar::shared()
{
    return applicationWide<PocketBar>();
}

PocketBar::PocketBar() = default;
PocketBar::~PocketBar() = default;

void PocketBar::install()
{
    QuickPanel::shared().install();
    if (m_item)
        return;
    m_item = std::make_unique<QSystemTrayIcon>(itemIcon(false));
    m_item->setToolTip(u"Open %1 or drop files here"_s.arg(Brand::name()));
    connect(m_item.get(), &QSystemTrayIcon::activated, this, &PocketBar::toggle);
    qApp->installEventFilter(this);

    const auto applyVisibility = [this] { m_item->setVisible(Settings::menuBarVisible.value()); };
    Settings::menuBarVisible.observe(this, applyVisibility);
    applyVisibility();
}

bool PocketBar::isVisible()
{
    return Settings::menuBarVisible.value() && QSystemTrayIcon::isSystemTrayAvailable();
}

bool PocketBar::eventFilter(QObject* watched, QEvent* event)
{
    // Qt keeps the item's widget to itself, and makes a new one each time that the item or the tray comes back.
    // There is none where the tray draws the item.
    if (event->type() == QEvent::Show && watched->inherits("QSystemTrayIconSys"))
        acceptDrops(static_cast<QWidget*>(watched));
    return false;
}

void PocketBar::acceptDrops(QWidget* item)
{
    if (item->acceptDrops())
        return;
    item->setAccessibleName(Brand::name());
    new StatusDrop(item, {.highlight = [this](bool highlighted) { m_item->setIcon(itemIcon(highlighted)); },
                          .reveal = [this] { show(); },
                          .receive =
                              [this](const QList<QUrl>& files) {
                                  pocket.take(files);
                                  show();
                              }});
}

void PocketBar::show()
{
    if (!m_popover) {
        m_popover = std::make_unique<FloatingPanel>(Brand::name() + u" Menu Bar"_s);
        m_popover->setContent(new PocketView(pocket, [this] { close(); }));
    }
    // A tray that draws the item doesn't say where, but the pointer is on it.
    const QRect known = m_item ? m_item->geometry() : QRect();
    const QRect item = known.isEmpty() ? QRect(QCursor::pos(), QSize(1, 1)) : known;
    m_popover->present(item.center(), std::bind_front(hangingFrom, item));
}

void PocketBar::close()
{
    if (popover())
        m_popover->close();
}

void PocketBar::toggle()
{
    popover() ? close() : show();
}

QWidget* PocketBar::popover() const
{
    return m_popover && m_popover->isVisible() ? m_popover.get() : nullptr;
}

} // namespace parvalo

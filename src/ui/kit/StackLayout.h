#pragma once

#include "ui/kit/Layout.h"

#include <QLayout>

namespace parvalo {

/// Lays out what a Stack describes. Qt's box layouts spread spare room between their items and mishandle wrapped text
/// in aligned rows, which is why this is our own.
class StackLayout : public QLayout {
public:
    explicit StackLayout(const Stack::Options& options);
    ~StackLayout() override;

    /// `spans` makes it as long as the stack is thick, without making the stack grow.
    void append(QWidget* widget, bool spans);
    void append(QLayout* layout);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;

    bool isEmpty() const override { return measures().items.isEmpty(); }
    Qt::Orientations expandingDirections() const override { return measures().expanding; }
    QSize sizeHint() const override { return measures().hint; }
    QSize minimumSize() const override { return measures().minimum; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    bool hasHeightForWidth() const override { return measures().wraps; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& bounds) override;
    void invalidate() override;

private:
    struct Measures {
        QList<QLayoutItem*> items; ///< Those that take space.
        QSize hint{0, 0};
        QSize minimum{0, 0};
        Qt::Orientations expanding;
        bool wraps = false;
    };
    /// Where the items go, from the origin. No height means as high as they like.
    using Frames = QList<QRect>;

    const Measures& measures() const;
    QSize combined(const QList<QLayoutItem*>& items, Qt::SizeHint which) const;
    Frames arrange(int width, std::optional<int> height) const;
    Frames arrangeRow(int width, std::optional<int> height) const;
    Frames arrangeColumn(int width, std::optional<int> height) const;
    Frames arrangeFlow(int width) const;
    Frames arrangeGrid(int width) const;
    Frames arrangeLayers(int width, std::optional<int> height) const;

    const Stack::Options m_options;
    QList<QLayoutItem*> m_items;
    QList<QLayoutItem*> m_spanning;
    mutable std::optional<Measures> m_measures;
    mutable QList<QSize> m_heightsForWidths;
};

} // namespace parvalo

#pragma once

#include "ui/kit/Button.h"

#include <QImage>

namespace parvalo {

/// One page in the grid of a PagePicker.
class PageCell : public Chain<PageCell, Pressable> {
public:
    static constexpr int fullHeight = 160;

    /// `wantsPicture` is called whenever it is painted without having been given one.
    PageCell(int page, bool many, Action toggle, Action wantsPicture);

    int page() const { return m_page; }
    bool awaitsPicture() const { return !m_picture; }
    /// A null one leaves the placeholder for good.
    void setPicture(const QImage& picture);
    /// Its place among the chosen pages, from 0; -1 when it isn't one.
    void setOrder(qsizetype order);
    /// Empty unless it is chosen.
    QString badge() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_page;
    bool m_many;
    Action m_wantsPicture;
    std::optional<QImage> m_picture;
    qsizetype m_order = -1;
};

} // namespace parvalo

#pragma once

#include "ui/kit/Chain.h"

#include <QImage>
#include <QPolygonF>

namespace parvalo {

class Label;
class TextField;

/// Where a signature is drawn or typed. Either way it becomes a picture of black ink on nothing; a null one is none.
class SignaturePad : public Chain<SignaturePad> {
public:
    explicit SignaturePad(std::function<void(const QImage&)> onChange);

    /// Whether there is a signature, which may be a remembered one that isn't on the pad.
    void setReady(bool ready);

    static QImage render(const QList<QPolygonF>& strokes);
    static QImage render(const QString& text);
    static QFont script(int points);

    // The remembered signature.
    static QImage saved();
    static void save(const QImage& image);

private:
    class Paper;

    void setTyping(bool typing);
    void clear();

    std::function<void(const QImage&)> m_onChange;
    Paper* m_paper;
    TextField* m_name;
    Label* m_ready;
};

} // namespace parvalo

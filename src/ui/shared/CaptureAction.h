#pragma once

#include "model/Job.h"

namespace parvalo {

/// One of the things that the Capture page offers. It is stored by its case name.
class CaptureAction {
public:
    enum Case : quint8 { recordScreen, recordAudio, captureText, pickColour, annotate, scan, recordings };
    static constexpr size_t count = recordings + 1;

    constexpr CaptureAction(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<CaptureAction>& allCases();
    /// Those that search and browsing offer: this version records neither the screen nor the voice.
    static const QList<CaptureAction>& offered();
    QString rawValue() const;

    QString title() const;
    QString detail() const;
    QString keywords() const;
    QString symbol() const;
    Tint tint() const;
    bool matches(QStringView query) const;

private:
    Case m_case;
};

} // namespace parvalo

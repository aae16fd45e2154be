#pragma once

#include "model/Job.h"

namespace parvalo {

/// One of the dedicated tool screens. It is stored by its case name.
class ToolScreen {
public:
    // clang-format off
    enum Case : quint8 {
        compressVideo, convertImages, batchRename, mergePDFs, resizeImages, removeBackground, organisePDF, redactPDF,
        trimVideo, trimAudio, extractText, summarise, transcribe, signPDF, fillForm, scanDocument,
    };
    // clang-format on
    static constexpr size_t count = scanDocument + 1;

    constexpr ToolScreen(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<ToolScreen>& allCases();
    /// The screens to offer: all of them, less Summarise while AI is hidden.
    static QList<ToolScreen> shown();
    static std::optional<ToolScreen> fromRawValue(QStringView name);
    QString rawValue() const;

    QString title() const;
    QString promise() const;
    QString icon() const;
    QString words() const;
    Tint tint() const;
    /// The kinds of file it takes, its main kind first.
    QList<Job> jobs() const;
    /// Its run does its own processing, where the others run a workflow.
    bool custom() const;
    bool matches(QStringView query) const;

private:
    Case m_case;
};

} // namespace parvalo

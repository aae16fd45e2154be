#pragma once

#include "model/Job.h"

#include <initializer_list>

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

    /// What the table in ToolScreen.cpp holds for one case. The accessors read their case's row, so a new fact is a
    /// field and a line.
    struct Row {
        Case screen;
        QStringView name;
        QStringView title;
        std::initializer_list<Job> jobs;
        QStringView icon;
        QStringView promise;
        QStringView words;
    };

    static const QList<ToolScreen>& allCases();
    /// The screens to offer: all of them, less Summarise while AI is hidden.
    static QList<ToolScreen> shown();
    static std::optional<ToolScreen> fromRawValue(QStringView name);
    QString rawValue() const { return row().name.toString(); }

    QString title() const { return row().title.toString(); }
    QString promise() const { return row().promise.toString(); }
    QString icon() const { return row().icon.toString(); }
    QString words() const { return row().words.toString(); }
    Tint tint() const;
    /// The kinds of file it takes, its main kind first.
    QList<Job> jobs() const { return row().jobs; }
    /// Its run does its own processing, where the others run a workflow.
    bool custom() const;
    bool matches(QStringView query) const;

private:
    const Row& row() const;

    Case m_case;
};

} // namespace parvalo

#pragma once

#include "model/OpCases.h"
#include "model/Recipe.h"
#include "model/ToolScreen.h"

#include <QRectF>

namespace parvalo {

/// The choices of a tool screen. Every screen has a whole record of its own, and reads the fields that concern it.
struct ToolOptions {
    // Each is shown and stored by its label.
    enum class Quality { high, balanced, small };
    enum class Naming { replace, prefix, suffix, number, date, lower, upper, title, web };
    enum class Fit { longest, percent, width, height };
    enum class PageAction { keep, remove, reverse, right, left, odd, even, blank, number };
    enum class Transcript { text, srt, burn, summary };

    /// Of one of those, in the order of its cases.
    template <class Choice>
    static QStringList labels();
    template <class Choice>
    static QString label(Choice choice)
    {
        return labels<Choice>().at(qsizetype(choice));
    }

    /// The image formats on offer.
    static const QList<Op>& formats();
    /// "JPEG", "WEBP"
    static QString formatLabel(Op format);

    /// What the screen was last used with. One unreadable field gives the defaults for all.
    static ToolOptions saved(ToolScreen screen);
    void remember(ToolScreen screen) const;

    /// What a run of the screen does to that kind of file, or else to its main kind. It may not be valid.
    Recipe recipe(ToolScreen screen, std::optional<Job> job = {}) const;
    QStringList termList() const;
    /// The pages of the result, from 1. Nothing when only the run can tell, or the page text can't be read.
    std::optional<QList<int>> pageOrder(int pageCount) const;
    qint64 keptSeconds() const;

    bool operator==(const ToolOptions&) const = default;

    // Compress Video.
    Quality quality = Quality::balanced;
    bool cap = false;
    qint64 capMB = 25;
    bool silent = false;
    // Convert Images. Resize Images has the first two as well.
    Op format = Op::jpeg;
    qint64 imageQuality = 82;
    qint64 longest = 0; ///< 0 keeps the size.
    // Batch Rename.
    Naming naming = Naming::replace;
    QString find;
    QString replace;
    QString text;
    qint64 start = 1;
    // Merge PDFs. The password itself is never stored.
    bool numbers = false;
    bool protect = false;
    // Resize Images.
    Fit fit = Fit::longest;
    qint64 size = 1600;
    qint64 percent = 50;
    // Remove Background.
    Op cutFormat = Op::png;
    // Organise PDF.
    PageAction pageAction = PageAction::keep;
    QString pages = u"1-3"_s;
    qint64 page = 1;
    // Redact PDF.
    QString terms = u"Confidential"_s;
    // Trim Video and Trim Audio.
    double trimStart = 0;
    double trimEnd = 15;
    Op audioFormat = Op::m4a;
    bool fades = false;
    // Transcribe.
    Transcript transcript = Transcript::text;
    // Sign PDF.
    qint64 signPage = 0; ///< From 1. 0 is the last page.
    bool signDate = false;
    bool rememberSignature = false;
    QRectF signPlace{0.56, 0.8, 0.3, 0.07}; ///< In fractions of the page as it is shown, from its top left corner.
    // Fill Form.
    bool flatten = true;
    // Scan Documents.
    bool scanPDF = true;
    bool scanOCR = true;
    // Extract Text.
    bool ocr = false;
    bool tidy = true;
};

// clang-format off
template <> QStringList ToolOptions::labels<ToolOptions::Quality>();
template <> QStringList ToolOptions::labels<ToolOptions::Naming>();
template <> QStringList ToolOptions::labels<ToolOptions::Fit>();
template <> QStringList ToolOptions::labels<ToolOptions::PageAction>();
template <> QStringList ToolOptions::labels<ToolOptions::Transcript>();
// clang-format on

} // namespace parvalo

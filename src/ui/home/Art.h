#pragma once

#include "model/ToolScreen.h"
#include "ui/home/Figure.h"

#include <QStringList>

namespace parvalo {

/// The illustration of a featured tile. It is only drawn up when a tile asks for it.
class Art {
public:
    // clang-format off
    enum Case {
        cutout, exif, ocr, palette, merge, searchable, split, redact, gif, soundtrack, cap, levels, fade, silence, tidy,
        replace, emails, caseChange, count, json, table, rename, folders, summary,
    };
    // clang-format on

    Art(Case picture);
    static Art of(ToolScreen screen);
    static Art formats(const QString& from, const QStringList& to, Ink colour);
    static Art convert(const QString& from, const QString& to, Ink colour);
    static Art shrink(const QString& from, const QString& to);
    static Art resize(const QString& from, const QString& to);
    static Art trim(bool audio);
    static Art symbol(const QString& name, Ink colour);
    static Art code(const QStringList& lines, Ink colour);

    /// The tint colours what has no colour of its own.
    Figure view(Ink tint) const { return m_draw(tint); }

private:
    explicit Art(std::function<Figure(Ink tint)> draw);

    std::function<Figure(Ink)> m_draw;
};

} // namespace parvalo

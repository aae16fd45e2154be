#pragma once

#include <QStringList>

#include <optional>

namespace parvalo::DevText {

/// Of the text's UTF-8 bytes. Decoding takes both alphabets, white space and missing padding, and gives nothing
/// unless the result is text.
std::optional<QString> base64(const QString& text, bool decode, bool urlSafe);

/// A character beyond ASCII.
struct Finding {
    enum class Kind { hidden, lookalike, other };

    qint64 id;         ///< Its position among all code points.
    QString character; ///< A middle dot stands in for a hidden one.
    QString code;
    QString name;
    Kind kind;

    bool operator==(const Finding&) const = default;
};

QList<Finding> inspect(const QString& text);
/// Without all that inspect() calls hidden. Unusual spaces become plain ones.
QString cleaned(const QString& text);

/// The same arguments always give the same text, and more paragraphs only add to it.
QString lorem(int paragraphs, int sentences, bool html);

} // namespace parvalo::DevText

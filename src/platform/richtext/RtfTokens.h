#pragma once

#include <QByteArray>

#include <functional>
#include <string_view>

namespace parvalo::RichText {

/// Cuts an RTF file into its groups, control words and text.
class RtfTokens {
public:
    struct Token {
        enum class Kind { open, close, word, text, binary };
        Kind kind;
        std::string_view word; ///< Also a control symbol, such as "*".
        int value = 1;         ///< A switch without a number is on.
        QByteArray bytes;      ///< Of text or binary data, with escapes resolved.

        bool is(std::string_view name) const { return kind == Kind::word && word == name; }
        bool isAny(std::initializer_list<std::string_view> names) const;
    };

    explicit RtfTokens(QByteArrayView bytes);

    /// Refuses a file that ends inside a group, or nests them without end.
    Token next();
    /// How many groups are open.
    int depth() const { return m_depth; }
    /// Visits the rest of the current group, and takes its closing brace.
    void readGroup(const std::function<void(const Token&)>& visit);
    void skipGroup();
    /// Passes over what stands in for a Unicode character in programs that can't show it.
    void skipFallback(int characters);

private:
    char peek(qsizetype ahead = 0) const;
    bool readTextByte(QByteArray& bytes);
    Token readControl();

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    int m_depth = 0;
};

} // namespace parvalo::RichText

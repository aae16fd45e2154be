#pragma once

#include <QString>

#include <optional>

/// Text written as ASCII by way of its UTF-8 bytes. Decoding gives nothing for malformed input.
namespace parvalo::Encodings {

/// The standard alphabet, padded, on one line.
QString base64(QStringView text);
/// Strict: the standard alphabet, complete padding, no white space.
std::optional<QByteArray> base64Bytes(QStringView encoded);
/// Also takes the URL-safe alphabet, and adds padding that is missing.
std::optional<QByteArray> base64UrlBytes(QStringView encoded);

/// Everything but ASCII letters, digits and -_.~ as %XX.
QString percentEncoded(QStringView text);
/// Whether two hexadecimal digits follow every percent sign.
bool hasValidEscapes(QStringView encoded);
/// A plus sign stays one. The bytes must be UTF-8.
std::optional<QString> percentDecoded(QStringView encoded);

/// Two lower-case digits a byte.
QString hex(QStringView text);

} // namespace parvalo::Encodings

namespace parvalo::TextExtras {

/// The text of hexadecimal bytes, which may be set apart by white space, colons, hyphens and "0x".
QString unhex(const QString& text);

} // namespace parvalo::TextExtras

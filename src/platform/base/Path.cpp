/*
 * Takes paths apart and puts them together as plain strings, and converts them to and from the
 * system's bytes. name(), parent() and withExtension() first drop trailing slashes, so "/a/b/" is
 * treated as "/a/b". fromNative() turns bytes that aren't UTF-8 into lone surrogates, and native()
 * turns these back, so the two must agree on the same range.
 */
#include "platform/base/Path.h"

#include "platform/base/Unicode.h"

#include <QDir>

#include <unicode/utf8.h>

namespace parvalo::Path {
namespace {

/// A kept byte from 0x80 to 0xFF becomes an unpaired low surrogate, which no UTF-8 can spell, as in other languages'
/// "surrogateescape".
constexpr char16_t firstKeptByte = 0xDC80;
constexpr char16_t lastKeptByte = 0xDCFF;
constexpr char16_t byteOffset = 0xDC00;

bool isKeptByte(const QString& path, qsizetype at)
{
    const char16_t unit = path[at].unicode();
    // The second half of a real pair can fall in the same range: U+1F480 is D83D DC80. Only a unit
    // with no high surrogate before it is a kept byte.
    return unit >= firstKeptByte && unit <= lastKeptByte && (at == 0 || !path[at - 1].isHighSurrogate());
}

QString withoutTrailingSlashes(QString path)
{
    // Stops at one character, so that "/" stays the root.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString name(const QString& path)
{
    const QString whole = withoutTrailingSlashes(path);
    return whole == u"/" ? whole : whole.sliced(whole.lastIndexOf(u'/') + 1);
}

QString parent(const QString& path)
{
    const QString whole = withoutTrailingSlashes(path);
    const qsizetype slash = whole.lastIndexOf(u'/');
    // The slash is kept for the trim to judge: "/a" gives "/" and "/a/b" gives "/a". A bare name
    // lies in ".".
    return slash < 0 ? u"."_s : withoutTrailingSlashes(whole.first(slash + 1));
}

QString extension(const QString& path)
{
    const QString last = name(path);
    const qsizetype stop = last.lastIndexOf(u'.');
    // A full stop at position 0 marks a hidden file, not an extension.
    return stop > 0 ? last.sliced(stop + 1) : QString();
}

QString stem(const QString& path)
{
    return withExtension(name(path), {});
}

QString withExtension(const QString& path, const QString& wanted)
{
    const QString present = extension(path);
    // The one more is the full stop: "/a/b.txt" loses four characters, and with "md" becomes
    // "/a/b.md".
    const QString bare = withoutTrailingSlashes(path).chopped(present.isEmpty() ? 0 : present.size() + 1);
    return wanted.isEmpty() ? bare : bare + u'.' + wanted;
}

QString standardised(const QString& path)
{
    // "~name" isn't expanded and counts as a relative path. cleanPath() resolves ".." in the text
    // alone, without following links.
    if (path == u"~" || path.startsWith(u"~/"))
        return QDir::cleanPath(QDir::homePath() + path.sliced(1));
    return QDir::cleanPath(path.startsWith(u'/') ? path : join(QDir::currentPath(), path));
}

QString abbreviated(const QString& path)
{
    const QString home = QDir::homePath();
    // The slash matters: with the home "/home/ab", the path "/home/abc" must not become "~c".
    return path == home || path.startsWith(home + u'/') ? u'~' + path.sliced(home.size()) : path;
}

QString fromNative(QByteArrayView bytes)
{
    if (auto text = Unicode::decodeUtf8(bytes))
        return *std::move(text);
    QString kept;
    const auto length = int32_t(std::min<qsizetype>(bytes.size(), INT32_MAX));
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 character = 0;
        // Moves past one character or one malformed sequence, and gives a negative value for the
        // latter. Its bytes are all 0x80 or above, so each lands in the kept range: 0xFF becomes
        // DCFF.
        U8_NEXT(bytes.data(), at, length, character);
        if (character >= 0) {
            kept += QChar::fromUcs4(char32_t(character));
            continue;
        }
        for (int32_t index = start; index < at; ++index)
            kept += QChar(char16_t(byteOffset + uint8_t(bytes[index])));
    }
    return kept;
}

QByteArray native(const QString& path)
{
    QByteArray bytes;
    // Where the text not yet copied begins. For "a", DCFF, "b", the loop writes "a" and 0xFF and
    // sets this to 2, and the return adds "b". Zero at the end means that no kept byte was found.
    qsizetype textStart = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!isKeptByte(path, at))
            continue;
        bytes += QStringView(path).sliced(textStart, at - textStart).toUtf8();
        bytes += char(path[at].unicode() - byteOffset);
        textStart = at + 1;
    }
    return textStart == 0 ? path.toUtf8() : bytes + QStringView(path).sliced(textStart).toUtf8();
}

bool isText(const QString& path)
{
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (isKeptByte(path, at))
            return false;
    }
    return true;
}

} // namespace parvalo::Path

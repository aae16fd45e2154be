/*
 * Does the work of small tools that answer as one types: reading whole numbers in a base, hashing
 * bytes or a file, and drawing QR codes. Both ways of hashing share one list of digest kinds and
 * one step that names the results.
 */
#include "processors/developer/LiveTools.h"

#include "files/FileDigest.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"
#include "platform/vision/Barcodes.h"

namespace parvalo::LiveTools {
namespace {

// named() picks the digests by position, so this order and its labels must change together.
const QList<Digest::Kind> digestKinds{Digest::Kind::md5, Digest::Kind::sha1, Digest::Kind::sha256,
                                      Digest::Kind::sha512};

NamedValues named(const QStringList& digests)
{
    return {{u"MD5"_s, digests[0]}, {u"SHA-1"_s, digests[1]}, {u"SHA-256"_s, digests[2]}, {u"SHA-512"_s, digests[3]}};
}

QStringView prefixOf(int base)
{
    switch (base) {
    case 2: return u"0b";
    case 8: return u"0o";
    case 16: return u"0x";
    default: return {};
    }
}

} // namespace

// For "-0xFF" in base 16 the sign is set aside, the prefix cut, and "FF" read as 255, which gives
// -255. In base 16 "0b1" has no prefix to cut, since only that base's own one counts.
std::optional<qint64> number(const QString& text, int base)
{
    const QString bare = Unicode::trimSpaces(text).remove(u'_').remove(u' ');
    const bool isNegative = bare.startsWith(u'-');
    QStringView digits = QStringView(bare).sliced(isNegative ? 1 : 0);
    if (digits.startsWith(prefixOf(base), Qt::CaseInsensitive))
        digits = digits.sliced(prefixOf(base).size());
    const auto magnitude = Numbers::integer(digits, base);
    // A negative magnitude means a second sign, as in "--5".
    if (!magnitude || *magnitude < 0)
        return {};
    return isNegative ? -*magnitude : *magnitude;
}

NamedValues hashes(QByteArrayView bytes)
{
    QStringList digests;
    for (const Digest::Kind kind : digestKinds)
        digests.append(Digest::of(kind, bytes));
    return named(digests);
}

NamedValues hashesOfFile(const QString& file)
{
    return named(Media::digests(digestKinds, file));
}

QImage qr(const QString& text, int scale)
{
    constexpr int margin = 4;
    // The limit is on UTF-8 bytes, so "é" counts as two.
    if (text.isEmpty() || text.toUtf8().size() > mostQrBytes)
        return {};
    const QImage modules = Vision::qrCode(text);
    return modules.isNull() ? modules : Vision::enlargedCode(modules, margin, {scale, scale});
}

} // namespace parvalo::LiveTools

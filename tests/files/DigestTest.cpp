/*
 * Checks that digests read from a file equal those of the same bytes hashed in one go.
 */
#include "support/Support.h"

#include "files/FileDigest.h"

namespace parvalo {
namespace {

using Kind = Digest::Kind;

TEST(FileDigest, ReadsInPiecesWhatOnePassWouldHash)
{
    const Scratch scratch;
    QByteArray large;
    // Grows past 3 MiB by an odd few bytes, so the length is no round number and a short last
    // piece is likely.
    for (int index = 0; large.size() < 3 * 1024 * 1024 + 17; ++index)
        large += QByteArray::number(index);
    const QByteArray contents[] = {{}, "abc", large};
    // Not in the order of the enum, so the results must follow the order asked for. SHA-256 stands
    // at index 2, which is used below.
    const QList<Kind> kinds{Kind::sha512, Kind::md5, Kind::sha256, Kind::sha1};

    for (const QByteArray& bytes : contents) {
        const QString file = scratch.write(u"%1.bin"_s.arg(bytes.size()), bytes);
        QStringList expected;
        for (const Kind kind : kinds)
            expected.append(Digest::of(kind, bytes));
        EXPECT_EQ(Media::digests(kinds, file), expected) << bytes.size();
        EXPECT_EQ(Media::digest(Kind::sha256, file), expected[2]) << bytes.size();
    }
    // The first round of the loop wrote this empty file. The written-out digest ties the result to
    // a known value.
    EXPECT_EQ(Media::digest(Kind::sha256, scratch.file(u"0.bin"_s)),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
}

} // namespace
} // namespace parvalo

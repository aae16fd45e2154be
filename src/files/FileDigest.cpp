/*
 * Hashes a file in one chunked read, feeding a chunk to every requested digest before the next is
 * read. At least one kind must be asked for.
 */
#include "files/FileDigest.h"

#include "platform/base/OpenFile.h"

#include <future>

namespace parvalo::Media {

QString digest(Digest::Kind kind, const QString& file)
{
    return digests({kind}, file).first();
}

QStringList digests(const QList<Digest::Kind>& kinds, const QString& file)
{
    std::vector<Digest> hashes(kinds.begin(), kinds.end());
    OpenFile::forReading(file).readChunks([&](QByteArrayView chunk) {
        // Side by side, so that several digests take no longer than the slowest.
        std::vector<std::future<void>> others;
        for (size_t index = 1; index < hashes.size(); ++index)
            others.push_back(std::async([&, index] { hashes[index].add(chunk); }));
        hashes.front().add(chunk);
        // The chunk is only a view, so each task must finish with it before the callback returns.
        // get() also passes on an exception.
        for (std::future<void>& other : others)
            other.get();
    });
    QStringList texts;
    for (Digest& hash : hashes)
        texts.append(hash.finish());
    return texts;
}

} // namespace parvalo::Media

#include "files/FileDigest.h"

#include "platform/base/OpenFile.h"

namespace parvalo::Media {

QString digest(Digest::Kind kind, const QString& file)
{
    return digests({kind}, file).first();
}

QStringList digests(const QList<Digest::Kind>& kinds, const QString& file)
{
    std::vector<Digest> hashes(kinds.begin(), kinds.end());
    OpenFile::forReading(file).readChunks([&](QByteArrayView chunk) {
        for (Digest& hash : hashes)
            hash.add(chunk);
    });
    QStringList texts;
    for (Digest& hash : hashes)
        texts.append(hash.finish());
    return texts;
}

} // namespace parvalo::Media

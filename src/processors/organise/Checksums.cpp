/*
 * Hashes files and turns the digests into either a manifest or a list of files with equal content.
 * The caller gets a digest for each file first, then passes them all to writeReport() with the
 * same recipe, which also decides the report's name. Files and digests are matched by position, so
 * both lists need the same order and length.
 */
#include "processors/organise/Checksums.h"

#include "files/FileDigest.h"
#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"

#include <QHash>

#include <algorithm>

namespace parvalo::Checksums {
namespace {

// A name with a line break gets a leading backslash on its line, which tells a reader of the
// manifest to undo the escapes. The backslashes are doubled first, or those added for the line
// breaks would be doubled too.
QString manifestLine(const QString& digest, QString name)
{
    if (!name.contains(u'\n') && !name.contains(u'\r'))
        return digest + u"  "_s + name;
    // A line break in a name would start a forged line. This is how sha256sum writes such a name.
    name.replace(u'\\', u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s);
    return u'\\' + digest + u"  "_s + name;
}

QString manifest(const QStringList& files, const QStringList& digests)
{
    QStringList lines;
    for (qsizetype index = 0; index < files.size(); ++index)
        lines.append(manifestLine(digests[index], Path::name(files[index])));
    return lines.join(u'\n');
}

// Files with the same digest form a block of full paths in input order, and a digest that occurs
// once is left out.
QString duplicates(const QStringList& files, const QStringList& digests)
{
    QHash<QString, QStringList> groups;
    for (qsizetype index = 0; index < files.size(); ++index)
        groups[digests[index]].append(files[index]);
    QStringList blocks;
    for (const QStringList& group : std::as_const(groups)) {
        if (group.size() > 1)
            blocks.append(group.join(u'\n'));
    }
    // QHash has no stable order, so without sorting the same files could give a different report
    // on each run.
    std::ranges::sort(blocks, Unicode::less);
    return blocks.isEmpty() ? u"No duplicates found."_s : blocks.join(u"\n\n");
}

} // namespace

QString digest(const Recipe& recipe, const QString& file)
{
    return Media::digest(recipe.has(Op::sha512) ? Digest::Kind::sha512 : Digest::Kind::sha256, file);
}

void writeReport(const Recipe& recipe, const QStringList& files, const QStringList& digests, const QString& folder)
{
    if (recipe.has(Op::duplicates))
        return Files::write(Path::join(folder, u"Duplicates.txt"_s), duplicates(files, digests).toUtf8());
    // The same test as in digest(), so the name matches the algorithm.
    const QString name = recipe.has(Op::sha512) ? u"SHA512.txt"_s : u"SHA256.txt"_s;
    Files::write(Path::join(folder, name), manifest(files, digests).toUtf8());
}

} // namespace parvalo::Checksums

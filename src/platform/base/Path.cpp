#include "platform/base/Path.h"

#include <QDir>

namespace parvalo::Path {
namespace {

QString withoutTrailingSlashes(QString path)
{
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
    return slash < 0 ? u"."_s : withoutTrailingSlashes(whole.first(slash + 1));
}

QString extension(const QString& path)
{
    const QString last = name(path);
    const qsizetype stop = last.lastIndexOf(u'.');
    return stop > 0 ? last.sliced(stop + 1) : QString();
}

QString stem(const QString& path)
{
    return withExtension(name(path), {});
}

QString withExtension(const QString& path, const QString& wanted)
{
    const QString present = extension(path);
    const QString bare = withoutTrailingSlashes(path).chopped(present.isEmpty() ? 0 : present.size() + 1);
    return wanted.isEmpty() ? bare : bare + u'.' + wanted;
}

QString standardised(const QString& path)
{
    if (path == u"~" || path.startsWith(u"~/"))
        return QDir::cleanPath(QDir::homePath() + path.sliced(1));
    return QDir::cleanPath(path.startsWith(u'/') ? path : join(QDir::currentPath(), path));
}

QString abbreviated(const QString& path)
{
    const QString home = QDir::homePath();
    return path == home || path.startsWith(home + u'/') ? u'~' + path.sliced(home.size()) : path;
}

} // namespace parvalo::Path

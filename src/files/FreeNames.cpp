#include "files/FreeNames.h"

#include "files/NameLength.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"

namespace parvalo {
namespace {

QString numbered(const QString& name, int number)
{
    const QString stem = Path::stem(name);
    const QString ending = u" (%1)%2"_s.arg(QString::number(number), name.sliced(stem.size()));
    return Engine::fittingStem(stem, ending) + ending;
}

/// The name, with its stem shortened where the whole would be too long for the file system, as that of a piece named
/// after a long input would be.
QString fitting(const QString& name)
{
    const QString stem = Path::stem(name);
    const QString ending = name.sliced(stem.size());
    return Engine::fittingStem(stem, ending, Engine::clashRoom) + ending;
}

} // namespace

QString FreeNames::next(const QString& folder, const QString& wanted)
{
    const QString name = fitting(wanted);
    QString candidate = Path::join(folder, name);
    int& number = m_lastNumbers[m_counting == Counting::ignoringCase ? candidate.toLower() : candidate];
    number = std::max(number, 1);
    while (Files::exists(candidate))
        candidate = Path::join(folder, numbered(name, ++number));
    return candidate;
}

QString Engine::free(const QString& folder, const QString& name)
{
    return FreeNames().next(folder, name);
}

} // namespace parvalo

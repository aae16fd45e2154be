#include "entry/Quoting.h"

namespace parvalo {

QString shellQuoted(QStringView text)
{
    QString quoted(u'"');
    for (const QChar unit : text) {
        if (QStringView(u"\"\\$`").contains(unit))
            quoted.append(u'\\');
        quoted.append(unit);
    }
    return quoted + u'"';
}

} // namespace parvalo

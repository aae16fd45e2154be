#include "entry/Quoting.h"

namespace parvalo {

QString shellQuoted(QStringView text)
{
    QString quoted(u'"');
    for (const QChar unit : text) {
        if (unit == u'!')
            quoted.append(uR"("\!")"); // Between double quotes, nothing keeps it from recalling the shell's history.
        else if (QStringView(u"\"\\$`").contains(unit))
            quoted.append(u'\\').append(unit);
        else
            quoted.append(unit);
    }
    return quoted + u'"';
}

} // namespace parvalo

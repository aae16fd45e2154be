#pragma once

#include <QString>

namespace parvalo::TextTools {

/// With &, <, > and the double quote written as references. Apostrophes stay.
QString escapeHTML(QStringView text);
/// Resolves numeric references and &lt; &gt; &quot; &apos; &nbsp; &amp;, each once. Anything else stays.
QString unescapeHTML(const QString& text);
/// The text without scripts, styles, comments and tags; blocks and <br> end a line.
QString stripHTML(const QString& text);

} // namespace parvalo::TextTools

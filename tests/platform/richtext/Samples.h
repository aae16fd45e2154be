#pragma once

#include "platform/richtext/Reader.h"
#include "platform/richtext/ZipWriter.h"
#include "support/Support.h"

namespace parvalo::RichText {

/// One document, as LibreOffice writes it in the format of that extension.
inline QByteArray sample(const QString& extension)
{
    return Files::read(QStringLiteral(FIXTURES "/sample.") + extension);
}

inline QByteArray zipOf(const QList<std::pair<QString, QString>>& parts)
{
    ZipWriter zip;
    for (const auto& [name, text] : parts)
        zip.addCompressed(name, text);
    return zip.finish();
}

inline QByteArray odtOf(const QString& body, const QString& prologue = {})
{
    return zipOf({{u"content.xml"_s, prologue + u"<d><body><text>%1</text></body></d>"_s.arg(body)}});
}

inline QByteArray docxOf(const QString& body, QList<std::pair<QString, QString>> parts = {})
{
    parts.append({u"_rels/.rels"_s, uR"(<r><Relationship Id="a" Type="x/officeDocument" Target="main.xml"/></r>)"_s});
    parts.append({u"main.xml"_s, u"<document><body>%1</body></document>"_s.arg(body)});
    return zipOf(parts);
}

} // namespace parvalo::RichText

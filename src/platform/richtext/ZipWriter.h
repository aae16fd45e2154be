#pragma once

#include <QString>

namespace parvalo::RichText {

/// A ZIP file in memory. libarchive's writer adds extra fields, which OpenDocument forbids on its first entry.
class ZipWriter {
public:
    void addStored(const QString& name, const QByteArray& bytes);
    void addCompressed(const QString& name, const QString& text);
    QByteArray finish() const;

private:
    void add(const QString& name, const QByteArray& bytes, const QByteArray& packed, quint16 method);

    QByteArray m_entries;
    QByteArray m_directory;
    qsizetype m_count = 0;
};

} // namespace parvalo::RichText

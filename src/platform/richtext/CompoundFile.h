#pragma once

#include "platform/richtext/Bytes.h"

#include <QHash>

namespace parvalo::RichText {

/// The container of a .doc file: named streams, kept in chains of sectors. The bytes must outlive it.
class CompoundFile {
public:
    explicit CompoundFile(QByteArrayView bytes);

    /// A stream of the top level; empty when there is none. Embedded documents have streams of the same names.
    QByteArray stream(const QString& name) const;

private:
    Bytes sector(qsizetype number) const;
    void readSectorTable();
    void readDirectory();

    Bytes m_file;
    qsizetype m_sectorSize;
    QByteArray m_sectorTable;
    QByteArray m_directory;
    QHash<QString, Bytes> m_entries;
};

} // namespace parvalo::RichText

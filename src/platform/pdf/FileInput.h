#pragma once

#include <QByteArray>
#include <QString>

#include <qpdf/InputSource.hh>

namespace parvalo::Pdf {

/// Feeds qpdf from a file that is open only while a block is read, so a run can hold any number of documents.
class FileInput : public InputSource {
public:
    explicit FileInput(QString path);

    /// Throws a Problem when the file isn't as it was at first, or a read has failed. To qpdf that is just the end of
    /// the file, which it would try to repair.
    void checkIntact() const;

    const std::string& getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_position; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { m_position = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char) override { m_position = std::max<qint64>(m_position - 1, 0); }
    qpdf_offset_t findAndSkipNextEOL() override;

private:
    struct Stamp {
        quint64 inode;
        qint64 size;
        qint64 seconds;
        qint64 nanoseconds;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp stampOf(int descriptor);
    bool loadBlock();
    bool readBlock();

    QString m_path;
    std::string m_name = "input";
    Stamp m_stamp;
    bool m_hasFailed = false;
    qint64 m_position = 0;
    qint64 m_blockStart = 0;
    QByteArray m_block;
};

} // namespace parvalo::Pdf

#pragma once

#include <QString>

#include <qpdf/InputSource.hh>

#include <array>
#include <memory>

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

    /// A piece of the file kept from an earlier read. qpdf jumps between the cross-reference table, the objects and
    /// the streams, so one piece alone would be read again and again.
    struct Block {
        qint64 start = -1;
        qint64 size = 0;
        quint64 lastUse = 0;
    };

    static constexpr size_t blockCount = 4;

    struct Unmap {
        void operator()(char* bytes) const;
    };

    static Stamp stampOf(int descriptor);
    bool loadBlock();
    bool readBlock(Block& block, qint64 start);
    char* bytesOf(const Block& block) const;
    char byteAtPosition() const { return bytesOf(*m_current)[m_position - m_current->start]; }
    void forgetBlocks();

    QString m_path;
    std::string m_name = "input";
    Stamp m_stamp;
    bool m_hasFailed = false;
    qint64 m_position = 0;
    std::array<Block, blockCount> m_blocks;
    const Block* m_current = nullptr;
    quint64 m_uses = 0;
    std::unique_ptr<char, Unmap> m_bytes;
};

} // namespace parvalo::Pdf

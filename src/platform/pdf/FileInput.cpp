#include "platform/pdf/FileInput.h"

#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Problem.h"

#include <sys/stat.h>
#include <unistd.h>

namespace parvalo::Pdf {
namespace {
constexpr qint64 blockBytes = 16 * 1024;
}

FileInput::FileInput(QString path)
    : m_path(std::move(path))
    , m_stamp(stampOf(OpenFile::forReading(m_path).descriptor()))
{
}

FileInput::Stamp FileInput::stampOf(int descriptor)
{
    struct stat status {};
    ::fstat(descriptor, &status);
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void FileInput::checkIntact() const
{
    if (m_hasFailed || stampOf(OpenFile::forReading(m_path).descriptor()) != m_stamp)
        throw Files::changedWhileRead(m_path);
}

void FileInput::seek(qpdf_offset_t offset, int whence)
{
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_END ? m_stamp.size : m_position;
    qint64 position = 0;
    if (qAddOverflow<qint64>(origin, offset, &position) || position < 0)
        throw std::runtime_error("seek outside the file");
    m_position = position;
}

bool FileInput::loadBlock()
{
    if (m_position >= m_blockStart && m_position - m_blockStart < m_block.size())
        return true;
    if (m_position >= m_stamp.size)
        return false;
    if (m_hasFailed || !readBlock()) {
        // qpdf's repair reads on until it stands at the end, so there we must stand.
        m_hasFailed = true;
        m_position = m_stamp.size;
    }
    return !m_hasFailed;
}

bool FileInput::readBlock()
{
    m_blockStart = m_position - m_position % blockBytes;
    const qint64 wanted = std::min(blockBytes, m_stamp.size - m_blockStart);
    try {
        OpenFile file = OpenFile::forReading(m_path);
        ::lseek(file.descriptor(), m_blockStart, SEEK_SET);
        m_block = file.read(wanted);
    } catch (const Problem&) {
        m_block.clear();
    }
    return m_block.size() == wanted;
}

size_t FileInput::read(char* buffer, size_t length)
{
    last_offset = std::min(m_position, m_stamp.size);
    size_t done = 0;
    while (done < length && loadBlock()) {
        const qint64 within = m_position - m_blockStart;
        const size_t count = std::min(length - done, size_t(m_block.size() - within));
        std::copy_n(m_block.constData() + within, count, buffer + done);
        done += count;
        m_position += qint64(count);
    }
    return done;
}

qpdf_offset_t FileInput::findAndSkipNextEOL()
{
    const auto isAtLineEnd = [this] {
        const char byte = m_block.at(m_position - m_blockStart);
        return byte == '\r' || byte == '\n';
    };
    while (loadBlock() && !isAtLineEnd())
        ++m_position;
    const qint64 lineEnd = m_position;
    while (loadBlock() && isAtLineEnd())
        ++m_position;
    return lineEnd;
}

} // namespace parvalo::Pdf

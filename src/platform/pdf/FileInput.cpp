/*
 * Serves qpdf's reads from a few blocks kept in memory, and opens the file anew for each block it
 * has to fetch. Reading and line skipping both move m_position and rely on loadBlock() to make
 * m_current cover it. The stamp taken at the start fixes the size for good. A failed read looks
 * like the end of the file from then on, until checkIntact() reports it.
 */
#include "platform/pdf/FileInput.h"

#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Problem.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvalo::Pdf {
namespace {

constexpr qint64 blockBytes = 16 * 1024;

/// Whether all the bytes asked for were read.
bool readFully(int descriptor, char* into, qint64 length, qint64 offset)
{
    while (length > 0) {
        // A read may bring less than asked for, so it goes on from there. Getting nothing means
        // that the file has become shorter, which counts as a failure.
        const ssize_t count = TEMP_FAILURE_RETRY(::pread(descriptor, into, size_t(length), offset));
        if (count <= 0)
            return false;
        into += count;
        offset += count;
        length -= count;
    }
    return true;
}

/// Mapped apart from the heap: freeing a piece this large there makes the allocator sweep up all the small ones that
/// qpdf has just released, once for every document.
char* mappedBytes(size_t size)
{
    void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(bytes);
}

} // namespace

void FileInput::Unmap::operator()(char* bytes) const
{
    ::munmap(bytes, blockCount * blockBytes);
}

// Works because m_path is declared before m_stamp, so it is set by the time the file is opened by
// it.
FileInput::FileInput(QString path)
    : m_path(std::move(path))
    , m_stamp(stampOf(OpenFile::forReading(m_path).descriptor()))
    , m_bytes(mappedBytes(blockCount * blockBytes))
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
    // Opened by its path again, so a file that has been put in the place of the old one shows by
    // its inode.
    if (m_hasFailed || stampOf(OpenFile::forReading(m_path).descriptor()) != m_stamp)
        throw Files::changedWhileRead(m_path);
}

void FileInput::seek(qpdf_offset_t offset, int whence)
{
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_END ? m_stamp.size : m_position;
    qint64 position = 0;
    // A position past the end is allowed and simply reads nothing. On failure the old position
    // stays.
    if (qAddOverflow<qint64>(origin, offset, &position) || position < 0)
        throw std::runtime_error("seek outside the file");
    m_position = position;
}

char* FileInput::bytesOf(const Block& block) const
{
    // The block's place in m_blocks is also its place in the memory, so it must be an element of
    // that array: the one at index 2 has its bytes from 32768.
    return m_bytes.get() + (&block - m_blocks.data()) * blockBytes;
}

void FileInput::forgetBlocks()
{
    // An empty block starts at -1, which no position rounds down to, so it is never taken for a
    // loaded one.
    m_blocks.fill({});
    m_current = nullptr;
}

bool FileInput::loadBlock()
{
    if (m_current && m_position >= m_current->start && m_position - m_current->start < m_current->size)
        return true;
    if (m_position >= m_stamp.size)
        return false;
    // Rounds down to a block's edge: position 40000 belongs to the block from 32768.
    const qint64 start = m_position - m_position % blockBytes;
    auto block = std::ranges::find(m_blocks, start, &Block::start);
    if (block == m_blocks.end()) {
        // The block unused for longest gives way; blocks never used have 0 and go first.
        block = std::ranges::min_element(m_blocks, {}, &Block::lastUse);
        if (m_hasFailed || !readBlock(*block, start)) {
            // qpdf's repair reads on until it stands at the end, so there we must stand.
            m_hasFailed = true;
            forgetBlocks();
            m_position = m_stamp.size;
            return false;
        }
    }
    block->lastUse = ++m_uses;
    m_current = &*block;
    return true;
}

bool FileInput::readBlock(Block& block, qint64 start)
{
    // The last block is usually short: in a file of 40000 bytes it starts at 32768 and has 7232.
    block = {start, std::min(blockBytes, m_stamp.size - start)};
    try {
        const OpenFile file = OpenFile::forReading(m_path);
        return readFully(file.descriptor(), bytesOf(block), block.size, start);
    } catch (const Problem&) {
        return false;
    }
}

size_t FileInput::read(char* buffer, size_t length)
{
    // qpdf takes from this where the last read began.
    last_offset = std::min(m_position, m_stamp.size);
    size_t done = 0;
    while (done < length && loadBlock()) {
        const qint64 within = m_position - m_current->start;
        // A read may cross blocks: 10 bytes from position 16380 take 4 from the first block and 6
        // from the second.
        const size_t count = std::min(length - done, size_t(m_current->size - within));
        std::copy_n(bytesOf(*m_current) + within, count, buffer + done);
        done += count;
        m_position += qint64(count);
    }
    return done;
}

qpdf_offset_t FileInput::findAndSkipNextEOL()
{
    const auto isAtLineEnd = [this] { return byteAtPosition() == '\r' || byteAtPosition() == '\n'; };
    // loadBlock() has to come first in both conditions, because byteAtPosition() needs a current
    // block.
    while (loadBlock() && !isAtLineEnd())
        ++m_position;
    const qint64 lineEnd = m_position;
    // Skips the whole run of line ends, so "\r\n" and blank lines go in one step, but the result
    // is where the run began.
    while (loadBlock() && isAtLineEnd())
        ++m_position;
    return lineEnd;
}

} // namespace parvalo::Pdf

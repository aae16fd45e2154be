/*
 * Writes a PDF file through qpdf, either into memory or to a new file on disk. Both ways hand a
 * sink to one shared function, which sets up the writer and puts a buffer between qpdf and the
 * sink. A failure of the sink is kept until qpdf has finished and then thrown again, and the
 * caller's check runs last. On disk, a failure at any of these steps removes the file.
 */
#include "platform/pdf/Output.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Uuid.h"
#include "platform/pdf/Failure.h"

#include <QScopeGuard>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace parvalo::Pdf {
namespace {

using Sink = std::function<void(QByteArrayView)>;

/// Gathers qpdf's many small writes. A failure waits for close(), because qpdf also writes from destructors.
class BufferedPipeline : public Pipeline {
public:
    explicit BufferedPipeline(Sink sink)
        : Pipeline("output", nullptr)
        , m_sink(std::move(sink))
    {
    }

    void write(const unsigned char* bytes, size_t length) override
    {
        constexpr size_t bufferBytes = 256 * 1024;
        m_buffer.append(reinterpret_cast<const char*>(bytes), length);
        if (m_buffer.size() >= bufferBytes)
            flush();
    }

    // The end of qpdf's output sends nothing on. The rest of the buffer leaves in close(), which
    // has to be called or those bytes and any failure are lost.
    void finish() override {}

    void close()
    {
        flush();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    void flush()
    {
        try {
            // After the first failure the sink is not called again, so that failure is the one
            // reported. The buffer is still emptied, or it would grow with all that qpdf goes on
            // to write.
            if (!m_failure)
                m_sink(QByteArrayView(m_buffer.data(), qsizetype(m_buffer.size())));
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_buffer.clear();
    }

    Sink m_sink;
    std::string m_buffer;
    std::exception_ptr m_failure;
};

/// The system's reason for a failure to write, such as a full disk, says more than the message of the work that saves.
void withReason(const auto& fileWork)
{
    try {
        fileWork();
    } catch (const Problem& problem) {
        throw OwnProblem(problem);
    }
}

void protect(QPDFWriter& writer, const QString& password)
{
    // qpdf takes the password as a C string, which ends at the first null: "ab", a null and "cd"
    // would lock the file with "ab" alone.
    if (password.contains(QChar::Null))
        throw std::invalid_argument("the password would be cut short");
    // Nobody is given the owner password. Whoever opens the file may do everything.
    writer.setR6EncryptionParameters(password.toUtf8().constData(), Uuid::fresh().toUtf8().constData(), true, true,
                                     true, true, true, true, qpdf_r3p_full, true);
}

void write(QPDF& file, const OutputOptions& options, Sink sink)
{
    BufferedPipeline pipeline(std::move(sink));
    QPDFWriter writer(file);
    writer.setOutputPipeline(&pipeline);
    // Streams are copied in their stored encoding instead of being decoded and compressed again.
    writer.setDecodeLevel(qpdf_dl_none);
    if (!options.version.empty())
        writer.setMinimumPDFVersion(options.version);
    if (!options.password.isEmpty())
        protect(writer, options.password);
    // The reports serve only as regular moments to look for a cancellation, so the percentage is
    // ignored.
    writer.registerProgressReporter(
        std::make_shared<QPDFWriter::FunctionProgressReporter>([](int) { checkCancellation(); }));
    writer.write();
    pipeline.close();
    // Called without a test, so every caller has to set it: an empty std::function throws when
    // called.
    options.check();
}

} // namespace

QByteArray bytesOf(QPDF& file, const OutputOptions& options)
{
    QByteArray bytes;
    write(file, options, [&](QByteArrayView more) { bytes.append(more); });
    return bytes;
}

void saveFile(QPDF& file, const QString& path, const OutputOptions& options)
{
    OpenFile output = OpenFile::create(path);
    // Set up only once the file was created, so a failure of create() removes nothing at that
    // path. It is dismissed after close(), which can still fail.
    auto discard = qScopeGuard([&] { Files::remove(path); });
    write(file, options, [&](QByteArrayView more) { withReason([&] { output.write(more); }); });
    withReason([&] { output.close(); });
    discard.dismiss();
}

} // namespace parvalo::Pdf

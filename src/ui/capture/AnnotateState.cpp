/*
 * Loads one picture, keeps the list of marks on it and writes annotated copies, calling m_changed
 * after each change so that the owner can redraw. Loading and saving each have their own
 * Background, and both report failure through fail().
 */
#include "ui/capture/AnnotateState.h"

#include "engine/Notify.h"
#include "files/FreeNames.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/imaging/ImageSource.h"
#include "processors/image/Geometry.h"

namespace parvalo {
namespace {

/// Qt paints no farther than this.
constexpr int longestSide = 32'767;

QImage read(const QString& file)
{
    const auto source = ImageSource::open(file);
    if (!source || !source->isSingleFrame())
        throw Problem(u"Choose a single-frame image."_s);
    const QSize size = source->size();
    const int edge = std::max(size.width(), size.height());
    // Multiplied as double, because the product of two int sides could overflow. The first test
    // also turns away thin pictures, such as 40,000 × 10.
    if (edge > longestSide || double(size.width()) * size.height() > Geometry::mostPixels)
        throw Problem(u"This picture is too large to annotate. Resize it first."_s);
    return source->decode(edge).toQImage();
}

} // namespace

AnnotateState::AnnotateState(const QString& path, Action changed)
    : file(path)
    , m_changed(std::move(changed))
{
    const auto show = [this](const QImage& decoded) {
        picture = decoded;
        m_changed();
    };
    // The job captures the path by value and leaves this object alone; only the callbacks change
    // its state.
    m_loading.start([path] { return read(path); }, show, [this](const Problem& problem) { fail(problem); });
}

void AnnotateState::add(const Annotation& mark)
{
    marks.append(mark);
    m_changed();
}

void AnnotateState::undo()
{
    if (!marks.isEmpty())
        marks.removeLast();
    m_changed();
}

void AnnotateState::save(const QString& folder)
{
    // The job gets its own copies of the picture and marks, so it doesn't depend on members that
    // may change meanwhile.
    const auto write = [folder, name = Path::stem(file) + u" annotated.png"_s, original = picture, drawn = marks] {
        const QByteArray png = ImageEncoder::png(annotated(original, drawn));
        const QString path = Engine::free(folder, name);
        Files::write(path, png);
        return path;
    };
    // Remembers the marks that were written, not those present at the end, so copy() and
    // hasUnsavedMarks() compare against what the file really holds.
    const auto finish = [this, drawn = marks](const QString& path) {
        m_copy = path;
        m_savedMarks = drawn;
        Notify::revealResults(path);
        m_changed();
    };
    error.clear();
    m_saving.start(write, finish, [this](const Problem& problem) { fail(problem); });
    m_changed();
}

void AnnotateState::fail(const Problem& problem)
{
    error = problem.errorDescription;
    m_changed();
}

} // namespace parvalo

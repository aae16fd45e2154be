/*
 * Turns annotations and form fields into plain page content. flattenPages first has missing
 * appearances drawn, then rebuilds the pages one at a time, and drops the form last, since
 * lendFormFonts reads its fonts until then. On each page the old content becomes the first drawing
 * on a Canvas, and the appearances of the shown annotations follow, fitted into their rectangles.
 * Canvas gathers the operators and the drawings they name in step, and putOn replaces the page's
 * content and resources with them.
 */
#include "platform/pdf/Flattening.h"

#include "platform/base/Cancellation.h"
#include "platform/pdf/CommentAppearances.h"
#include "platform/pdf/FieldAppearances.h"
#include "platform/pdf/Fields.h"
#include "platform/pdf/Syntax.h"

#include <QTransform>

namespace parvalo::Pdf {
namespace {

Objects shownAnnotations(Object page)
{
    Objects annotations = items(entry(page, "/Annots"));
    std::erase_if(annotations, [](const Object& annotation) {
        const bool isHidden = (integerOf(entry(annotation, "/F")) & (an_hidden | an_no_view)) != 0;
        return isHidden || nameOf(entry(annotation, "/Subtype")) == "/Popup";
    });
    return annotations;
}

void drawMissingAppearances(QPDF& file, const Objects& pages)
{
    Objects widgets;
    Objects comments;
    for (const Object& page : pages) {
        for (const Object& annotation : shownAnnotations(page)) {
            if (isWidget(annotation) && needsAppearance(file, annotation))
                widgets.push_back(annotation);
            else if (!isWidget(annotation) && entry(entry(annotation, "/AP"), "/N").isNull())
                comments.push_back(annotation);
        }
    }
    // This has to come before any page is redrawn: an annotation without an appearance stream is
    // skipped in flattenPage, and would then vanish along with /Annots.
    drawFieldAppearances(file, widgets);
    drawCommentAppearances(file, comments);
}

Object appearanceOf(Object annotation)
{
    Object normal = entry(entry(annotation, "/AP"), "/N");
    // The normal appearance is either one stream or a dictionary with one for each state, as check
    // boxes have. Where /AS doesn't name the state, isOn decides between on and off. The result
    // may still be no stream, which flattenPage checks.
    if (normal.isStream())
        return normal;
    const std::string state = nameOf(entry(annotation, "/AS"));
    return entry(normal, !state.empty() ? state : isOn(annotation) ? onStateOf(annotation) : offState);
}

/// What fits an appearance into its annotation's rectangle. Nothing when either is empty.
std::optional<QTransform> placementOf(Object annotation, Object appearance, int pageRotation)
{
    const auto m = numbersOf(entry(appearance, "/Matrix"));
    const QTransform own = m.size() == 6 ? QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) : QTransform();
    const QRectF from = own.mapRect(rectOf(entry(appearance, "/BBox")).value_or(QRectF()));
    const QRectF to = rectOf(entry(annotation, "/Rect")).value_or(QRectF());
    if (from.isEmpty() || to.isEmpty())
        return {};

    // The upper left corner, in coordinates that grow upwards, is what stays put when a page turns and a note doesn't.
    const QPointF anchor = to.bottomLeft();
    // Qt applies these steps to a point from the last to the first: move the appearance's upper
    // left corner to the origin, scale, turn, move to the anchor. With a box of 10 by 20 at the
    // origin and a rectangle from (100, 200) to (120, 240), the scale is 2, and the corner (10, 0)
    // goes to (10, -20), (20, -40) and (120, 200).
    QTransform placement = QTransform::fromTranslate(anchor.x(), anchor.y());
    if (integerOf(entry(annotation, "/F")) & an_no_rotate)
        placement.rotate(pageRotation);
    placement.scale(to.width() / from.width(), to.height() / from.height());
    return placement.translate(-from.left(), -from.bottom());
}

/// The content and resources of a page that is being redrawn.
class Canvas {
public:
    // The opening cm moves the crop box to the origin and turns it upright, so all that follows
    // can keep to the file's coordinates.
    explicit Canvas(const Geometry& geometry)
        : m_content(Syntax::matrix(geometry.drawingToFile(QRectF({}, geometry.size())).inverted()) + " cm\n")
    {
    }

    void draw(Object drawing, const QTransform& placement = {}, Object layer = Object::newNull())
    {
        // A drawing and its layer can share a name, as they stand in separate dictionaries,
        // /XObject and /Properties.
        const QByteArray name = "/D" + QByteArray::number(++m_count);
        m_drawings.replaceKey(name.toStdString(), drawing);
        const Matrix matrix(placement.m11(), placement.m12(), placement.m21(), placement.m22(), placement.dx(),
                            placement.dy());
        QByteArray step = "q " + Syntax::matrix(matrix) + " cm " + name + " Do Q";
        if (layer.isDictionary()) {
            m_layers.replaceKey(name.toStdString(), layer);
            step = "/OC " + name + " BDC " + step + " EMC";
        }
        m_content += step + '\n';
    }

    void putOn(QPDF& file, Object page)
    {
        page.replaceKey("/Contents", Object::newStream(&file, m_content.toStdString()));
        page.replaceKey("/Resources", Object::newDictionary({{"/XObject", m_drawings}, {"/Properties", m_layers}}));
    }

private:
    QByteArray m_content;
    int m_count = 0;
    Object m_drawings = Object::newDictionary();
    Object m_layers = Object::newDictionary();
};

/// A field's appearance may use the form's fonts without listing them.
void lendFormFonts(QPDF& file, Object appearance)
{
    const Object fonts = entry(entry(entry(file.getRoot(), "/AcroForm"), "/DR"), "/Font");
    if (!entry(appearance, "/Resources").isDictionary())
        appearance.getDict().replaceKey("/Resources", Object::newDictionary());
    if (Object resources = entry(appearance, "/Resources"); !resources.hasKey("/Font"))
        resources.replaceKey("/Font", fonts);
}

void flattenPage(QPDF& file, Object page, const Geometry& geometry)
{
    Canvas canvas(geometry);
    // As a drawing of its own, content that leaves the graphics state changed can't displace the annotations.
    canvas.draw(newDrawing(file, geometry.cropBox, contentOf(page), page.getKey("/Resources")));
    for (const Object& annotation : shownAnnotations(page)) {
        Object appearance = appearanceOf(annotation);
        const auto placement = placementOf(annotation, appearance, geometry.rotation);
        if (!appearance.isStream() || !placement)
            continue;
        // Do draws a stream as a form only if its /Subtype says so, and an appearance may come
        // without one.
        appearance.getDict().replaceKey("/Subtype", Object::newName("/Form"));
        if (isWidget(annotation))
            lendFormFonts(file, appearance);
        canvas.draw(appearance, *placement, entry(annotation, "/OC"));
    }
    canvas.putOn(file, page);

    // The content is now upright and starts at the origin. A /Rotate left behind would turn it a
    // second time, and the other boxes are in the old coordinates.
    page.replaceKey("/MediaBox", newRect(QRectF({}, geometry.size())));
    for (const char* key : {"/Annots", "/Rotate", "/CropBox", "/BleedBox", "/TrimBox", "/ArtBox", "/VP"})
        page.removeKey(key);
}

} // namespace

void flattenPages(QPDF& file, const Objects& pages, const QList<Geometry>& geometries)
{
    drawMissingAppearances(file, pages);
    for (size_t index = 0; index < pages.size(); ++index) {
        checkCancellation();
        flattenPage(file, pages[index], geometries[qsizetype(index)]);
    }
    file.getRoot().removeKey("/AcroForm");
}

} // namespace parvalo::Pdf

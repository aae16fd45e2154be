/*
 * Lists the form fields of a PDF and writes a copy with new values in them. Both jobs walk the
 * pages through listed() with a count that starts at 0, so the ids that fields() hands out are
 * found again by answersFor(). fill() opens the source afresh, puts the answers into that
 * document, then either saves it or writes its pages flattened.
 */
#include "processors/pdf/PDFForms.h"

#include "platform/base/Path.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/Form.h"
#include "processors/pdf/FieldLabels.h"

namespace parvalo::PDFForms {
namespace {

using Pdf::Widget;

struct Listed {
    Widget widget;
    QString name;
    QString id;
};

/// The fields among a page's widgets. `count` runs on through the document, to number those without a name.
QList<Listed> listed(const Pdf::Page& page, const QList<Widget>& widgets, int& count)
{
    QList<Listed> found;
    for (const Widget& widget : widgets) {
        if (widget.kind == Widget::Kind::other)
            continue;
        // Named fields count too, so an unnamed one is called after its place among all the
        // fields: after two named ones it is "Field 3". As that name goes into the id, the walk
        // must start at the first page and skip none.
        ++count;
        const QString name = widget.name.isEmpty() ? u"Field %1"_s.arg(count) : widget.name;
        found.append({widget, name, u"%1#%2#"_s.arg(page.index()).arg(widget.index) + name});
    }
    return found;
}

Field::Kind kindOf(const Widget& widget)
{
    switch (widget.kind) {
    case Widget::Kind::toggle: return Field::Kind::checkbox;
    case Widget::Kind::choice: return Field::Kind::choice;
    default: return Field::Kind::text;
    }
}

QString valueOf(const Widget& widget)
{
    if (widget.kind != Widget::Kind::toggle)
        return widget.value;
    return widget.isOn ? u"Yes"_s : QString();
}

// Looks up each field's id in the values. An id that matches no field of this document is passed
// over without an error, and a field without a value gets no answer.
QList<Pdf::Answer> answersFor(const Pdf::Document& document, const QHash<QString, QString>& values)
{
    QList<Pdf::Answer> answers;
    int count = 0;
    for (const Pdf::Page& page : document.pages()) {
        for (const Listed& field : listed(page, Pdf::widgetsOf(page), count)) {
            if (values.contains(field.id))
                answers.append({page.index(), field.widget.index, values[field.id]});
        }
    }
    return answers;
}

} // namespace

QList<Field> fields(const Pdf::Document& document)
{
    QList<Field> all;
    int count = 0;
    for (const Pdf::Page& page : document.pages()) {
        const QList<Widget> widgets = Pdf::widgetsOf(page);
        FieldLabels labels(page, widgets);
        for (const auto& [widget, name, id] : listed(page, widgets, count)) {
            all.append({.id = id,
                        .page = page.index() + 1,
                        .name = name,
                        .label = labels.labelOf(widget, name),
                        .kind = kindOf(widget),
                        .value = valueOf(widget),
                        .options = widget.choices,
                        .bounds = widget.bounds});
        }
    }
    return all;
}

Pdf::Document open(const QString& file)
{
    const auto document = Pdf::Document::open(file);
    // Asked before the page count, so that a locked file is reported as locked and not as one that
    // can't be opened.
    if (document && document->isLocked())
        throw Problem(u"%1 is locked with a password."_s.arg(Path::name(file)));
    if (!document || document->pageCount() == 0)
        throw Problem(u"Can't open %1."_s.arg(Path::name(file)));
    return *document;
}

QList<Pdf::Page> everyPage(const Pdf::Document& document)
{
    QList<Pdf::Page> pages = document.pages();
    if (pages.size() != document.pageCount())
        throw Problem(u"Unreadable page."_s);
    return pages;
}

void fill(const QString& source, const QHash<QString, QString>& values, bool flatten, const QString& destination)
{
    const Pdf::Document document = open(source);
    // The answers go in before the pages are fetched below, so that flattening works on the filled
    // fields.
    Pdf::fill(document, answersFor(document, values));
    if (!flatten)
        return Pdf::save(document, destination);
    const QList<Pdf::Page> pages = flattened(everyPage(document));
    Pdf::failingAs(u"Can't write the PDF."_s, [&] { Pdf::write(pages, destination); });
}

} // namespace parvalo::PDFForms

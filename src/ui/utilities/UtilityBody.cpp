/*
 * Builds the view of a chosen utility and makes it the content of this widget. The seed is text to
 * start with, passed on to the utilities that take one. focusInput() finds the field to type in by
 * a property, so it needs to know nothing about the view.
 */
#include "ui/utilities/UtilityBody.h"

#include "processors/text/NumberText.h"
#include "ui/kit/Layout.h"
#include "ui/utilities/Views.h"

#include <QLineEdit>

namespace parvalo {
namespace {

QWidget* viewOf(Utility tool, const QString& seed)
{
    using namespace UtilityViews;
    // Without a default, a compiler can warn when a new utility has no case. A value outside the
    // list is undefined behaviour at the end.
    switch (tool) {
    case Utility::password: return password();
    case Utility::passphrase: return passphrase();
    case Utility::uuid: return uuid();
    case Utility::regex:
        return regex(seed.isEmpty() ? u"Order 1042 shipped to ada@example.com on 2026-12-12."_s : seed);
    case Utility::dns: return dns(seed);
    case Utility::colour: return colour(seed.isEmpty() ? u"#3988ED"_s : seed);
    // A seed that isn't accepted as a number gives way to 1.
    case Utility::units: return units(TextTools::floatingPoint(seed) ? seed : u"1"_s);
    case Utility::timestamp: return timestamp();
    case Utility::bases: return bases();
    case Utility::jwt: return jwt();
    case Utility::json: return json();
    case Utility::qr: return qr();
    case Utility::hash: return hash();
    case Utility::diff: return diff();
    case Utility::base64: return base64();
    case Utility::unicode: return unicode();
    case Utility::lorem: return lorem();
    case Utility::cleanLinks: return cleanLinks();
    }
    Q_UNREACHABLE();
}

} // namespace

UtilityBody::UtilityBody(Utility tool, const QString& seed)
{
    Column{viewOf(tool, seed)}.attachTo(this);
}

void UtilityBody::focusInput()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        // A widget without this property returns an invalid value, which isn't equal to false
        // either. So labels and buttons are passed over along with read-only results.
        if (child->property("readOnly") != false)
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(child))
            field->selectAll();
        // The first editable widget gets the focus and ends the search. If there is none, the
        // focus stays where it is.
        return child->setFocus(Qt::ShortcutFocusReason);
    }
}

} // namespace parvalo

#pragma once

#include "platform/pdf/Objects.h"

#include <QList>

// What the widget annotation of a form field says about that field.
namespace parvalo::Pdf {

enum class FieldType { text, checkBox, radioButton, pushButton, choice, other };

struct Choice {
    QString stored;
    QString shown;
};

inline const std::string offState = "/Off";

/// Whether a form says that the stored appearances of its fields can't be relied on.
bool needsAppearances(Object form);

bool isWidget(Object annotation);
FieldType typeOf(Object widget);
bool hasFlag(Object widget, pdf_form_field_flag_e flag);
/// The dictionary that holds its value: the widget itself, or the parent that it shares with others.
Object fieldOf(Object widget);
/// The names from the top field down, joined by full stops.
QString fullNameOf(Object widget);

QList<Choice> choicesOf(Object widget);
/// Of a text or choice field, as a person sees it.
QString valueOf(Object widget);
/// The name of the state in which a check box or a radio button is on.
std::string onStateOf(Object widget);
bool isOn(Object widget);

} // namespace parvalo::Pdf

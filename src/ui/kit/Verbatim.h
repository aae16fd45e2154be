#pragma once

class QString;
class QWidget;

namespace parvalo {

/// Inter draws "1920x1080" with a multiplication sign and "->" as an arrow. A name has to show as it is spelled, so a
/// widget that shows such a text does without the font's shaping, at the cost of its kerning.
void keepVerbatim(QWidget* widget, const QString& text);

} // namespace parvalo

#include "engine/OutputText.h"

#include "processors/text/TextInput.h"

namespace parvalo::Engine {

QString string(const QString& file, const Recipe& recipe)
{
    return textOfFile(file, recipe);
}

} // namespace parvalo::Engine

#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// Shows one file: a picture, the pages of a PDF or a document, a text or a player, or else a card that names it.
class ResultView : public Box {
public:
    explicit ResultView(const QString& file);

private:
    Background m_loading;
};

} // namespace parvalo

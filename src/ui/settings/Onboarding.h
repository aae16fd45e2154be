#pragma once

#include "ui/kit/Sheet.h"

namespace parvalo {

class Button;

/// The first-run guide: a welcome, favourites and quick access. However it is left, it counts as seen.
class Onboarding : public Sheet {
public:
    Onboarding();

private:
    void showPage(int page);

    int m_page = 0;
    Box* m_content = new Box;
    Box* m_dots = new Box;
    Button* m_skip;
    Button* m_back;
    Button* m_next;
};

} // namespace parvalo

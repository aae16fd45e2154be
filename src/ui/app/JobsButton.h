#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class JobCenter;
class Label;
class Spinner;

/// Tells whether jobs are running, and opens their list. Hidden while there are none.
class JobsButton : public Box {
public:
    explicit JobsButton(JobCenter& center);

private:
    void refresh();

    JobCenter& m_center;
    Label* m_done;
    Spinner* m_spinner;
    Label* m_count;
};

} // namespace parvalo

#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Home;
class Label;
class TextField;
class Understanding;

/// Builds a workflow from plain words, and previews what it understands as they are typed.
class DescribeBox : public Box {
public:
    explicit DescribeBox(Home& home);
    void refresh();

private:
    Item exampleChips(const QStringList& examples);

    Home& m_home;
    Label* m_status;
    TextField* m_field;
    Button* m_build;
    Box* m_examples;
    Understanding* m_preview;
    Label* m_error;
};

} // namespace parvalo

#pragma once

#include "entry/Assistant.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// A row for each assistant application, to connect it to our server or to copy what that takes.
class AssistantSettings : public Box {
public:
    AssistantSettings();

private:
    void refresh();
    QWidget* row(Assistant assistant);
    void propose(Assistant assistant, bool add);
};

} // namespace parvalo

#pragma once

#include "entry/Assistant.h"
#include "ui/kit/Sheet.h"

namespace parvalo {

class DiffView;
class Label;

/// Shows what connecting or disconnecting would change in an assistant's settings file, and writes just that.
class AssistantChange : public Sheet {
public:
    /// Throws a Problem for a file that must be left alone.
    AssistantChange(Assistant assistant, bool add);

private:
    void prepare();
    void write();

    Assistant m_assistant;
    bool m_add;
    QString m_file;
    std::optional<QString> m_before;
    QString m_after;
    Label* m_note;
    DiffView* m_difference;
    Label* m_message;
};

} // namespace parvalo

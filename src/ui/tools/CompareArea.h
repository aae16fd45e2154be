#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

namespace parvalo {

class Box;
class Comparison;
class Label;
class Picker;
class Spinner;
class ToolState;
struct Sample;

/// One of the screen's files before and after, rendered again shortly after the options change.
class CompareArea : public Chain<CompareArea> {
public:
    explicit CompareArea(const ToolState& state);

private:
    bool isVideo() const;
    void refresh();
    void render(const QString& file);
    void showSample(const Sample& sample);
    void showProblem(const QString& problem);

    const ToolState& m_state;
    qsizetype m_index = 0;
    QStringList m_files;
    QString m_key; ///< The file and the workflow that were last asked for.
    Background m_rendering;

    Label* m_name;
    Picker* m_picker;
    Spinner* m_working;
    Box* m_content;
    Comparison* m_comparison = nullptr;
};

} // namespace parvalo

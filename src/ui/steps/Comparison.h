#pragma once

#include "ui/kit/Layout.h"
#include "ui/steps/Sample.h"

namespace parvalo {

class Button;
class Label;
class Slider;
class Wipe;

/// Shows a sample, with its sizes and the batch estimate under it. It keeps the sample's files for as long as it does.
class Comparison : public Chain<Comparison> {
public:
    /// `step` chooses the card for a text: see Recipes::resultStep.
    Comparison(const Sample& sample, std::optional<Op> step, int height);

    /// The divider and the number of the output stay where they are.
    void setSample(const Sample& sample, std::optional<Op> step);

private:
    Item pictures();
    Item sizes() const;
    void showOutput(qsizetype index);
    void moveDivider(double fraction);

    Sample m_sample;
    std::optional<Op> m_step;
    qsizetype m_position = 0; ///< Of the output that is shown.
    qsizetype m_index = 0;    ///< Of the one that was asked for, which this sample may lack.
    double m_fraction = 0.5;

    Button* m_previous;
    Label* m_counter;
    Button* m_next;
    Box* m_stepper;
    Box* m_content = new Box;
    Box* m_sizes = new Box;
    Wipe* m_wipe = nullptr;
    Slider* m_slider = nullptr;
};

} // namespace parvalo

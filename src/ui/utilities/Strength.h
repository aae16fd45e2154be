#pragma once

#include <QWidget>

namespace parvalo {

class Label;

/// A bar and a verdict on the entropy of a secret.
class Strength : public QWidget {
public:
    Strength();
    void setBits(double bits);

private:
    Label* m_verdict;
    double m_bits = 0;
};

} // namespace parvalo

#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

namespace parvalo {

class KeyedRows;
class ScrollView;

/// The text files that a run has made, each with its start and a button that copies all of it.
class TextResults : public Chain<TextResults> {
public:
    explicit TextResults(const QStringList& files);

    static qsizetype wordCount(QStringView text);

private:
    void readMoreIfNearEnd();

    const QStringList m_files;
    qsizetype m_shown = 0;
    KeyedRows* m_blocks;
    ScrollView* m_scroll;
    Background m_reading;
};

} // namespace parvalo

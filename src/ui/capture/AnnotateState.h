#pragma once

#include "ui/capture/Annotation.h"
#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

#include <QImage>

namespace parvalo {

/// The state of the annotator, without widgets. The file itself is only ever read.
class AnnotateState {
public:
    /// Starts reading the picture.
    AnnotateState(const QString& file, Action changed);

    void add(const Annotation& mark);
    void undo();
    /// As a PNG under a free name in that folder.
    void save(const QString& folder);

    bool isSaving() const { return m_saving.isRunning(); }
    bool hasUnsavedMarks() const { return !marks.isEmpty() && marks != m_savedMarks; }
    /// The path of the copy that holds the marks as they are now, if there is one.
    QString copy() const { return marks == m_savedMarks ? m_copy : QString(); }

    const QString file;
    QImage picture;
    QList<Annotation> marks;
    QString error;

private:
    void fail(const Problem& problem);

    Action m_changed;
    QList<Annotation> m_savedMarks;
    QString m_copy;
    Background m_loading;
    Background m_saving;
};

} // namespace parvalo

#pragma once

#include "model/Recipe.h"

/// The actions that scripts and automation tools can call. They block, and throw Problems.
namespace parvalo {

/// A workflow as a caller picks it.
struct WorkflowEntity {
    QString id; ///< Its title.
    QString summary;
};

/// A file that a caller hands in: by its path, or else by its content.
struct IntentFile {
    QString name;
    QByteArray data;
    QString path;
};

namespace WorkflowQuery {
QList<WorkflowEntity> entities(const QStringList& identifiers);
QList<WorkflowEntity> entitiesMatching(const QString& text);
/// All of them, the favourites first.
QList<WorkflowEntity> suggestedEntities();
} // namespace WorkflowQuery

namespace IntentRunner {
/// Returns the paths of the results, which stay in the temporary folder for the caller to take while the program runs.
QStringList run(const QList<IntentFile>& files, const Recipe& recipe);
} // namespace IntentRunner

namespace RunWorkflowIntent {
QStringList perform(const QString& workflow, const QList<IntentFile>& files);
}

namespace DescribeWorkflowIntent {
QStringList perform(const QString& text, const QList<IntentFile>& files);
}

} // namespace parvalo

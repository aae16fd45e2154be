#pragma once

#include "files/FreeNames.h"
#include "model/Recipe.h"
#include "processors/pdf/PDFRun.h"

namespace parvalo::Engine {

/// One run inside its staging folder: it hands each file to the processor of the workflow's kind, and keeps what the
/// steps after the last file need.
class Run {
public:
    Run(const Recipe& recipe, QString staging);

    void process(const QString& file);
    void finish(const std::optional<QString>& password);

private:
    void dispatch(const QString& file, qsizetype index, const QString& target);

    const Recipe& m_recipe;
    const QString m_staging;
    FreeNames m_targets{FreeNames::Counting::ignoringCase};
    FreeNames m_organised;
    QStringList m_files;
    QStringList m_digests;
    std::unique_ptr<PDFRun> m_pdfs;
};

} // namespace parvalo::Engine

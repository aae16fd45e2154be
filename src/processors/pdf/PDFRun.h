#pragma once

#include "model/Recipe.h"

#include <memory>

namespace parvalo::Engine {

/// The PDFs of one run: each input is opened as it comes, and all of them are published after the last.
class PDFRun {
public:
    static std::unique_ptr<PDFRun> start();
    virtual ~PDFRun() = default;

    /// It must open without a password, allow copying and have a page.
    virtual void add(const QString& file) = 0;
    /// Applies the workflow's steps to the documents' pages and writes the results into the folder.
    virtual void publish(const Recipe& recipe, const QString& folder, const std::optional<QString>& password) = 0;
};

} // namespace parvalo::Engine

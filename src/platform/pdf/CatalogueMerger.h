#pragma once

#include "platform/pdf/Objects.h"

namespace parvalo::Pdf {

class Copier;

/// Gives a new file's catalogue what its pages can't do without: the list of form fields, and which layers are hidden.
class CatalogueMerger {
public:
    explicit CatalogueMerger(Object catalogue);

    /// Takes one source's catalogue, and the copies of the annotations that came from that source.
    void add(Object original, Copier& copier, const Objects& annotations);

private:
    void addForm(Object form, Copier& copier, const Objects& annotations);
    void renameClashes(const Objects& fields);
    void addLayers(Object properties, Copier& copier);

    Object m_catalogue;
    /// Each name in use, with the last number given to a field that clashed with it.
    std::map<QString, int> m_fieldNames;
};

} // namespace parvalo::Pdf

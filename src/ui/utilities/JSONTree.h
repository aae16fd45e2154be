#pragma once

#include "processors/developer/JSONNode.h"
#include "ui/kit/Scroll.h"

namespace parvalo {

/// A JSON document as rows that open and close. It belongs in a ScrollView, and makes only the rows in view.
class JSONTree : public LazyGrid {
public:
    JSONTree();
    /// The root stays open or closed; its children start open, and all that is deeper closed.
    void setRoot(JSONNode root);
    /// While there is no document; the next one starts with its root open.
    void clear();

private:
    struct Branch {
        const JSONNode* node;
        int depth;
        bool open;
    };

    static void addChildren(Branch parent, std::vector<Branch>& rows);
    void toggle(int index, bool keepFocus);
    void showRows();
    QWidget* makeRow(int index);

    JSONNode m_root{};
    std::vector<Branch> m_rows;
    std::optional<int> m_rowToFocus;
};

} // namespace parvalo

#pragma once

#include "model/Recipe.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Comparison;
class EditorState;
class Label;
class LazyGrid;
struct Sample;

/// The editor's right side while it takes files: their list, and the preview of one.
class FilePane : public Box {
public:
    explicit FilePane(EditorState& state);

    void refresh();

private:
    /// All that the rows show. They are made anew when it changes.
    struct Listing {
        QStringList files;
        QList<Step> steps;
        QString selection;
        bool canPreview = false;

        bool operator==(const Listing&) const = default;
    };

    Box* makeFileBox();
    Box* makeNavigation();
    QWidget* makeRow(int position);
    void chooseFiles();
    void previewNeighbour(int offset);
    void refreshRows();
    void refreshNavigation();
    void refreshPreview();

    EditorState& m_state;
    Label* m_count;
    Button* m_clear;
    Box* m_invitation = nullptr;
    Box* m_list = new Box;
    LazyGrid* m_rows = nullptr;
    Listing m_listing;

    Box* m_navigation;
    Label* m_name = nullptr;
    Box* m_stepper = nullptr;
    Label* m_counter = nullptr;
    Button* m_previous = nullptr;
    Button* m_next = nullptr;

    Box* m_previewRegion = new Box;
    Box* m_spinner;
    Box* m_previewLayers;
    Box* m_waiting;
    Comparison* m_comparison = nullptr;
    std::shared_ptr<const Sample> m_shown;
    QString m_shownFile;
};

} // namespace parvalo

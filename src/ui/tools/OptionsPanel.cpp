/*
 * Builds the options panel of a tool screen: a headline, then the rows that belong to the screen,
 * in a scrolling column. The screen is looked up once, when the panel is made, so another screen
 * needs a new panel. Later changes of the options are followed by the rows themselves.
 */
#include "ui/tools/OptionsPanel.h"

#include "ui/tools/Areas.h"
#include "ui/tools/OptionControls.h"

namespace parvalo {
namespace {

// Gives back a plain function pointer. The return type is deduced, so all the row functions must
// have the same signature.
auto rowsOf(ToolScreen screen)
{
    switch (screen) {
    case ToolScreen::compressVideo: return OptionRows::compressVideo;
    case ToolScreen::convertImages: return OptionRows::convertImages;
    case ToolScreen::batchRename: return OptionRows::batchRename;
    case ToolScreen::mergePDFs: return OptionRows::mergePDFs;
    case ToolScreen::resizeImages: return OptionRows::resizeImages;
    case ToolScreen::removeBackground: return OptionRows::removeBackground;
    case ToolScreen::organisePDF: return OptionRows::organisePDF;
    case ToolScreen::redactPDF: return OptionRows::redactPDF;
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio: return OptionRows::trim;
    case ToolScreen::extractText: return OptionRows::extractText;
    case ToolScreen::summarise: return OptionRows::summarise;
    case ToolScreen::transcribe: return OptionRows::transcribe;
    case ToolScreen::signPDF: return OptionRows::signPDF;
    case ToolScreen::fillForm: return OptionRows::fillForm;
    case ToolScreen::scanDocument: return OptionRows::scanDocument;
    }
    // There is no default case, so that a compiler can warn when a new screen has no rows.
    Q_UNREACHABLE();
}

} // namespace

QWidget* optionsPanel(ToolState& state)
{
    Column rows{Ui::label(u"Options"_s, Font::headline)};
    rows.spacing(14).padding(Areas::panelPadding);
    // The OptionControls lives only for this call, which is enough because its callbacks hold on
    // to the state. The spacing is set before, so a screen can choose its own.
    rowsOf(state.screen)(OptionControls(state), rows);
    // It scrolls only when a long message leaves it too little room.
    return Column{Ui::scroll(rows)->fitting()}.on(Ink::panel, Areas::panelRadius);
}

} // namespace parvalo

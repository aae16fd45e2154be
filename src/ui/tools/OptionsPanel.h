#pragma once

class QWidget;

namespace parvalo {

class OptionControls;
class Stack;
class ToolState;

/// The panel with the options of the state's screen.
QWidget* optionsPanel(ToolState& state);

/// Each adds the rows of one screen.
namespace OptionRows {

// MediaOptions.cpp
void compressVideo(const OptionControls& make, Stack& rows);
void convertImages(const OptionControls& make, Stack& rows);
void resizeImages(const OptionControls& make, Stack& rows);
void removeBackground(const OptionControls& make, Stack& rows);
void trim(const OptionControls& make, Stack& rows);
// PdfOptions.cpp
void mergePDFs(const OptionControls& make, Stack& rows);
void organisePDF(const OptionControls& make, Stack& rows);
void redactPDF(const OptionControls& make, Stack& rows);
void signPDF(const OptionControls& make, Stack& rows);
void fillForm(const OptionControls& make, Stack& rows);
void scanDocument(const OptionControls& make, Stack& rows);
// TextOptions.cpp
void batchRename(const OptionControls& make, Stack& rows);
void extractText(const OptionControls& make, Stack& rows);
void summarise(const OptionControls& make, Stack& rows);
void transcribe(const OptionControls& make, Stack& rows);

} // namespace OptionRows
} // namespace parvalo

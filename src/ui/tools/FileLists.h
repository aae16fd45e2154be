#pragma once

class QWidget;

namespace parvalo {

class Thumbnails;
class ToolState;

/// The scrolling views of a tool screen's files. Each follows the state by itself.
namespace FileLists {

QWidget* fileList(ToolState& state, Thumbnails& thumbnails);
QWidget* imageGrid(ToolState& state, Thumbnails& thumbnails);
QWidget* renameTable(ToolState& state);

} // namespace FileLists
} // namespace parvalo

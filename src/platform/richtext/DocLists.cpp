/*
 * Turns a .doc file's list tables into a catalogue of lists. Definitions are read first, keyed by
 * id; each use of a list then copies its definition and lays its own overrides over the copy.
 * Levels and overrides vary in size and are stored one after the other without offsets, so the
 * functions that take them move the bytes on and have to run in stored order.
 */
#include "platform/richtext/DocLists.h"

namespace parvalo::RichText {
namespace {

/// Takes the description of a level off the front.
ListLevel takeLevel(Bytes& bytes)
{
    constexpr qsizetype fixedSize = 28;
    constexpr qsizetype sizesOfChangesAt = 24;
    // Two blocks, whose sizes are in the fixed part, lie before the label. With sizes 4 and 6 it
    // starts at 28 + 10 = 38, and three characters put the next level at 38 + 2 + 6 = 46.
    const Bytes label = bytes.from(fixedSize + bytes.u8(sizesOfChangesAt) + bytes.u8(sizesOfChangesAt + 1));
    const ListLevel level{ListLevel::markerOfCode(bytes.u8(4)), bytes.i32(0), label.utf16(2, label.u16(0))};
    bytes = label.from(2 + 2 * label.u16(0));
    return level;
}

/// By their ids.
QHash<int, ListDefinition> definitionsOf(Bytes table)
{
    constexpr qsizetype entrySize = 28;
    constexpr qsizetype flagsAt = 26;
    QHash<int, ListDefinition> definitions;
    Bytes levels = table.from(2 + table.u16(0) * entrySize);
    for (int index = 0; index < table.u16(0); ++index) {
        const Bytes entry = table.part(2 + index * entrySize, entrySize);
        // A wrong count would shift the levels of all later lists.
        const int levelCount = entry.u8(flagsAt) & 1 ? 1 : ListItem::levelCount;
        for (int level = 0; level < levelCount; ++level)
            definitions[entry.i32(0)][level] = takeLevel(levels);
    }
    return definitions;
}

/// Takes what one list changes about its definition off the front.
void takeOverrides(Bytes& bytes, int count, ListCatalogue::List& list)
{
    constexpr int hasStart = 0x10;
    constexpr int hasLevel = 0x20;
    bytes = bytes.from(4);
    for (; count > 0; --count) {
        int start = bytes.i32(0);
        const int flags = bytes.u8(4);
        const int level = clampedLevel(flags & 0xF);
        bytes = bytes.from(8);
        // A replaced level brings its own start, which outranks the entry's: flags of 0x32 replace
        // level 2 and restart it at the new level's number.
        if (flags & hasLevel) {
            list.levels[level] = takeLevel(bytes);
            start = list.levels[level].start;
        }
        if (flags & hasStart)
            list.restarts.insert(level, start);
    }
}

} // namespace

ListCatalogue listsOf(const DocFile& file)
{
    constexpr qsizetype entrySize = 16;
    constexpr qsizetype overrideCountAt = 12;
    const Bytes table = file.structureAndRest(DocFile::Structure::lists);
    const Bytes uses = file.structure(DocFile::Structure::listOverrides);
    if (table.isEmpty() || uses.isEmpty())
        return {};
    const QHash<int, ListDefinition> definitions = definitionsOf(table);
    ListCatalogue lists;
    Bytes overrides = uses.from(4 + uses.u32(0) * entrySize);
    for (qsizetype index = 0; index < uses.u32(0); ++index) {
        const Bytes entry = uses.part(4 + index * entrySize, entrySize);
        ListCatalogue::List list{definitions.value(entry.i32(0)), entry.i32(0)};
        if (!overrides.isEmpty())
            takeOverrides(overrides, entry.u8(overrideCountAt), list);
        // Lists are numbered from 1, as 0 is what a paragraph has by default.
        lists.add(int(index + 1), list);
    }
    return lists;
}

} // namespace parvalo::RichText

#pragma once
// TvnHosts_Line_Places: where the entries' lines of the hosts file's section stand, known without keeping them: the
// lines, in the file's order, are counted in blocks of a few hundred, each block with its count of lines and of bytes
// (8 bytes a block, not a number a line). A line's place is its block's, found by adding up the blocks above it,
// and then a walk over the few lines of its block above it in the file. A splice of one line changes its block.

#include <QtGlobal>
#include <cstdint>
#include <vector>

class TvnHosts_Line_Places
{
public:
    // The lines a block holds as the places are made; an add on top starts a block of its own above a full one.
    static constexpr qsizetype cBlock_Lines = 256;

    // A line of so many bytes below the others (the places are made from the top).
    void P_Append(qsizetype xcSize);
    // The line at the place in the file's order (0: the top one), its old bytes (0: none, an add) giving way to new
    // ones (0: none, a delete). The place must be one of the lines' (or, for an add, the one past them).
    void P_Splice(qsizetype xcLine, qsizetype xcOld_Size, qsizetype xcNew_Size);

    // The block that holds the line at the place: how many bytes of lines stand above it, and how many lines of it
    // above the line. The place past the lines: every byte above, no line.
    struct TBlock_Place
    {
        qsizetype _Bytes_Above = 0;
        qsizetype _Lines_Above = 0;
    };
    TBlock_Place F_Block_Place(qsizetype xcLine) const;

    qsizetype aCount() const { return fCount; }
    qsizetype aBytes() const { return fBytes; }

private:
    struct TBlock
    {
        std::uint32_t _Lines = 0;
        std::uint32_t _Bytes = 0;
    };
    // The block that holds the line at the place, and the lines of the blocks above it.
    std::size_t F_Block_Of(qsizetype xcLine, qsizetype& xvLines_Above) const;

    std::vector<TBlock> fBlocks;
    qsizetype fCount = 0;
    qsizetype fBytes = 0;
};

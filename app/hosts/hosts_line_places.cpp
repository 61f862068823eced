/*
 * Finds a line's place from sums instead of a stored offset per line: the blocks stand in file
 * order, each with its lines and bytes. Appends fill the last block, a splice adjusts one, and a
 * lookup adds up the blocks above. The totals fCount and fBytes change along with the blocks.
 */
#include "app/hosts/hosts_line_places.h"

void TvnHosts_Line_Places::P_Append(qsizetype xcSize)
{
    if (fBlocks.empty() || fBlocks.back()._Lines >= cBlock_Lines) {
        fBlocks.emplace_back();
    }
    ++fBlocks.back()._Lines;
    fBlocks.back()._Bytes += static_cast<std::uint32_t>(xcSize);
    ++fCount;
    fBytes += xcSize;
}

void TvnHosts_Line_Places::P_Splice(qsizetype xcLine, qsizetype xcOld_Size, qsizetype xcNew_Size)
{
    // With no blocks fCount is 0, so this branch also keeps the code below from indexing an empty
    // vector.
    if (xcLine >= fCount) {
        // Past the lines only an add has a place.
        if (xcOld_Size == 0 && xcNew_Size > 0) {
            P_Append(xcNew_Size);
        }
        return;
    }
    qsizetype lines_Above = 0;
    std::size_t block = F_Block_Of(xcLine, lines_Above);
    if (xcOld_Size == 0 && xcLine == lines_Above && fBlocks[block]._Lines >= cBlock_Lines) {
        // An add on top of a full block: a block of its own, so that no block grows past its size by adds.
        fBlocks.insert(fBlocks.begin() + static_cast<std::ptrdiff_t>(block), TBlock{});
    }
    // Taken after the insert, which may move the vector's storage and would leave an earlier
    // reference dangling.
    TBlock& changed = fBlocks[block];
    changed._Lines = changed._Lines + (xcNew_Size > 0 ? 1 : 0) - (xcOld_Size > 0 ? 1 : 0);
    changed._Bytes = static_cast<std::uint32_t>(changed._Bytes + xcNew_Size - xcOld_Size);
    fCount += (xcNew_Size > 0 ? 1 : 0) - (xcOld_Size > 0 ? 1 : 0);
    fBytes += xcNew_Size - xcOld_Size;
    if (changed._Lines == 0) {
        fBlocks.erase(fBlocks.begin() + static_cast<std::ptrdiff_t>(block));
    }
}

TvnHosts_Line_Places::TBlock_Place TvnHosts_Line_Places::F_Block_Place(qsizetype xcLine) const
{
    if (xcLine >= fCount) {
        return {fBytes, 0};
    }
    qsizetype lines_Above = 0;
    const std::size_t block = F_Block_Of(xcLine, lines_Above);
    qsizetype bytes_Above = 0;
    for (std::size_t above = 0; above < block; ++above) {
        bytes_Above += fBlocks[above]._Bytes;
    }
    return {bytes_Above, xcLine - lines_Above};
}

std::size_t TvnHosts_Line_Places::F_Block_Of(qsizetype xcLine, qsizetype& xvLines_Above) const
{
    xvLines_Above = 0;
    std::size_t block = 0;
    while (block + 1 < fBlocks.size() && xvLines_Above + fBlocks[block]._Lines <= xcLine) {
        xvLines_Above += fBlocks[block]._Lines;
        ++block;
    }
    return block;
}

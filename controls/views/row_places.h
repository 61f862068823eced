#pragma once
// TvnRow_Places: the store of a TvnRow_Model's row places, in one block as a vector keeps them, with room that may
// lie before the first place as well as after the last. The model keeps its places newest last, so rows added on
// top go after the last; the rows a fill brings below the bottom row go before the first, into room taken for them
// once: no place moves for either. A place inserted elsewhere or erased moves the places on its shorter side.
//
// Room taken and not yet used is memory the machine has not handed out, but for the rest of a huge page a place was
// written in (page_room.h).

#include "controls/views/list_item.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class TvnRow_Places
{
public:
    TvnRow_Places() = default;
    // The places of the vector, in its order.
    explicit TvnRow_Places(std::vector<TvnRow_Place>&& xvPlaces);
    TvnRow_Places(TvnRow_Places&& xvOther) noexcept;
    TvnRow_Places& operator=(TvnRow_Places&& xvOther) noexcept;
    TvnRow_Places(const TvnRow_Places&) = delete;
    TvnRow_Places& operator=(const TvnRow_Places&) = delete;
    ~TvnRow_Places();

    std::size_t size() const { return fSize; }
    bool empty() const { return fSize == 0; }
    TvnRow_Place* data() const { return fStore + fFront; }
    TvnRow_Place* begin() const { return data(); }
    TvnRow_Place* end() const { return data() + fSize; }
    TvnRow_Place& operator[](std::size_t xcIndex) const { return data()[xcIndex]; }
    // Room before the first place and after the last, without moving one.
    std::size_t F_Room_Before() const { return fFront; }
    std::size_t F_Room_After() const { return fCapacity - fFront - fSize; }

    // Room for at least that many places before the first and after the last.
    void P_Reserve(std::size_t xcBefore, std::size_t xcAfter);
    // The place enters after the last.
    void P_Append(TvnRow_Place&& xvPlace);
    // The places enter before the one at the index (after the last at size()), in their order.
    void P_Insert(std::size_t xcIndex, std::vector<TvnRow_Place>&& xvPlaces);
    void P_Erase(std::size_t xcIndex);

private:
    // Moves the places into a new block with that room before and after them, leaving a gap of xcGap places at the
    // index.
    void P_Move_To_New_Block(std::size_t xcBefore, std::size_t xcAfter, std::size_t xcIndex, std::size_t xcGap);
    void P_Free();

    TvnRow_Place* fStore = nullptr;
    std::size_t fCapacity = 0;
    std::size_t fFront = 0;
    std::size_t fSize = 0;
};

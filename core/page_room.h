#pragma once
// Room taken from the system in whole pages, and what the system is told about room a long list fills from front to
// back (its rows' places, its records' pools): each page of room is otherwise handed out at its first write, one page
// fault a page of 4 KiB, a large part of the cost of filling the room. Both requests are advice: where the system
// does not follow it, the room is ordinary room and the page faults come as before.

#include <cstddef>

// The size of a huge page.
inline constexpr std::size_t cHuge_Page_Size = std::size_t{2} * 1024 * 1024;

// Room of that many bytes (a multiple of the page size) in pages of its own, none resident until written; throws
// std::bad_alloc when there is none.
void* F_Map_Pages(std::size_t xcBytes);
// Room F_Map_Pages gave for that many bytes, or nullptr.
void P_Unmap_Pages(void* xvRoom, std::size_t xcBytes) noexcept;

// Asks for huge pages (2 MiB, of a transparent huge page system) for the whole huge pages lying inside the room:
// filling one then takes one page fault where pages of 4 KiB take 512, and reading it back misses the address cache
// far less. A huge page is resident as a whole once a byte of it is written: only room that is filled as soon as it
// is taken asks for them. Nothing for room that holds no whole huge page.
void P_Advise_Huge_Pages(void* xvRoom, std::size_t xcBytes) noexcept;

// Has every page the room lies in handed out at once, in one call, in place of a page fault each: for room that is
// about to be written whole. The room must be writable, as a heap block is.
void P_Populate_Pages(void* xvRoom, std::size_t xcBytes) noexcept;

// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

struct GumboInternalOptions;

// The memory of one Gumbo parse: blocks cut from large chunks, a freed block kept for the next
// of its size, everything given back at once when the arena goes. Gumbo frees its tree by
// recursion, which a deep enough document overflows, and a walk that stops early leaves the
// tree behind; so the tree is never freed block by block, and what the parser took never
// outlives the arena. A block larger than a chunk's share (a long text being gathered) comes
// from malloc itself and goes back as soon as Gumbo frees it, so that what a growing buffer
// leaves behind is not kept.
class GumboArena {
public:
    GumboArena() = default;
    GumboArena(const GumboArena&) = delete;
    GumboArena& operator=(const GumboArena&) = delete;
    ~GumboArena();

    // Gumbo's options set to take their memory from this arena.
    void serve(GumboInternalOptions& options);

    // Never null: a parse that cannot have its memory ends the process, as malloc's caller in
    // Gumbo would crash.
    void* allocate(std::size_t bytes);
    void deallocate(void* block);

    // What the arena holds from malloc now: its chunks and the large blocks in use.
    std::size_t heldBytes() const { return m_held; }

    // Above this a block is malloc's own.
    static constexpr std::size_t largeBytes = 64 * 1024;

private:
    struct Large;
    static constexpr std::size_t sizeClasses = 152;

    char* newChunk(std::size_t atLeast);

    std::vector<std::pair<char*, std::size_t>> m_chunks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::array<void*, sizeClasses> m_free{}; // the freed blocks of each size, a list through them
    Large* m_large = nullptr;
    std::size_t m_held = 0;
};

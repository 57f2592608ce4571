// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/GumboArena.h"

#include <gumbo.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define VELORN_ARENA_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORN_ARENA_POISON 1
#endif
#endif
#ifdef VELORN_ARENA_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Gumbo's blocks hold pointers, sizes and text, nothing aligned wider.
constexpr std::size_t unit = alignof(std::max_align_t) < 8 ? alignof(std::max_align_t) : 8;
static_assert(unit == 8);
// Before each block: its size class.
constexpr std::size_t headerBytes = 8;
constexpr std::size_t firstChunkBytes = 64 * 1024;
constexpr std::size_t largestChunkBytes = 4 * 1024 * 1024;
constexpr std::uint64_t largeMark = ~std::uint64_t(0);

// What AddressSanitizer is told, so that a read past a block or of a freed one is still found
// inside a chunk.
void hide([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes)
{
#ifdef VELORN_ARENA_POISON
    ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}

void show([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes)
{
#ifdef VELORN_ARENA_POISON
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

struct SizeClass {
    std::size_t index;
    std::size_t bytes;
};

// Steps of 8 bytes up to 1 KiB, then four to each doubling: Gumbo's buffers and lists grow
// by doubling from 10 bytes or two pointers, so each of their sizes has a class that fits it
// exactly or within a quarter.
constexpr SizeClass sizeClass(std::size_t bytes)
{
    if (bytes <= 1024) {
        const std::size_t units = std::max<std::size_t>(1, (bytes + unit - 1) / unit);
        return {units - 1, units * unit};
    }
    const int power = std::bit_width(bytes - 1) - 1; // 2^power < bytes <= 2^(power + 1)
    const std::size_t base = std::size_t(1) << power;
    const std::size_t step = base / 4;
    const std::size_t steps = (bytes - base + step - 1) / step; // 1 to 4
    return {128 + std::size_t(power - 10) * 4 + steps - 1, base + steps * step};
}

constexpr std::size_t classBytes(std::size_t index)
{
    if (index < 128)
        return (index + 1) * unit;
    const std::size_t base = std::size_t(1) << (10 + (index - 128) / 4);
    return base + ((index - 128) % 4 + 1) * (base / 4);
}

void* mallocOrAbort(std::size_t bytes)
{
    void* p = std::malloc(bytes);
    if (!p)
        std::abort();
    return p;
}

std::uint64_t readHeader(const char* block)
{
    std::uint64_t header;
    show(block - headerBytes, headerBytes);
    std::memcpy(&header, block - headerBytes, headerBytes);
    return header;
}

} // namespace

struct GumboArena::Large {
    Large* previous;
    Large* next;
    std::size_t bytes;
    std::uint64_t mark; // where a small block keeps its size class
};

GumboArena::~GumboArena()
{
    for (Large* l = m_large; l;) {
        Large* next = l->next;
        std::free(l);
        l = next;
    }
    for (const auto& [chunk, bytes] : m_chunks) {
        show(chunk, bytes);
        std::free(chunk);
    }
}

void GumboArena::serve(GumboInternalOptions& options)
{
    options.allocator = [](void* arena, size_t bytes) {
        return static_cast<GumboArena*>(arena)->allocate(bytes);
    };
    options.deallocator = [](void* arena, void* block) {
        static_cast<GumboArena*>(arena)->deallocate(block);
    };
    options.userdata = this;
}

void* GumboArena::allocate(std::size_t bytes)
{
    static_assert(sizeClass(largeBytes).index == sizeClasses - 1);
    static_assert(sizeof(Large) % unit == 0);
    static_assert(classBytes(sizeClass(3000).index) == sizeClass(3000).bytes);
    if (bytes > largeBytes) {
        auto* l = static_cast<Large*>(mallocOrAbort(sizeof(Large) + bytes));
        *l = {nullptr, m_large, bytes, largeMark};
        if (m_large)
            m_large->previous = l;
        m_large = l;
        m_held += sizeof(Large) + bytes;
        return l + 1;
    }
    const SizeClass c = sizeClass(bytes);
    char* block;
    if (void* freed = m_free[c.index]) {
        block = static_cast<char*>(freed);
        show(block, sizeof(void*));
        std::memcpy(&m_free[c.index], block, sizeof(void*));
        hide(block, c.bytes);
    } else {
        if (std::size_t(m_end - m_next) < headerBytes + c.bytes)
            m_next = newChunk(headerBytes + c.bytes);
        const std::uint64_t header = c.index;
        show(m_next, headerBytes);
        std::memcpy(m_next, &header, headerBytes);
        hide(m_next, headerBytes);
        block = m_next + headerBytes;
        m_next = block + c.bytes;
    }
    show(block, bytes);
    return block;
}

void GumboArena::deallocate(void* p)
{
    if (!p)
        return;
    auto* block = static_cast<char*>(p);
    const std::uint64_t header = readHeader(block);
    if (header == largeMark) {
        Large* l = static_cast<Large*>(p) - 1;
        (l->previous ? l->previous->next : m_large) = l->next;
        if (l->next)
            l->next->previous = l->previous;
        m_held -= sizeof(Large) + l->bytes;
        std::free(l);
        return;
    }
    hide(block - headerBytes, headerBytes);
    if (header >= sizeClasses)
        std::abort(); // not a block of this arena
    const std::size_t bytes = classBytes(header);
    show(block, sizeof(void*));
    std::memcpy(block, &m_free[header], sizeof(void*));
    hide(block, bytes);
    m_free[header] = block;
}

char* GumboArena::newChunk(std::size_t atLeast)
{
    // Each chunk about as large as all before it, so that their count grows with the log of
    // the parse and the last one's unused end stays a fraction of the whole.
    const std::size_t bytes =
        std::max(atLeast, std::clamp(m_held, firstChunkBytes, largestChunkBytes));
    auto* chunk = static_cast<char*>(mallocOrAbort(bytes));
    hide(chunk, bytes);
    m_chunks.emplace_back(chunk, bytes);
    m_held += bytes;
    m_end = chunk + bytes;
    return chunk;
}

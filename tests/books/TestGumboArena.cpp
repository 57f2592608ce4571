// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/GumboArena.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

class TestGumboArena : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocksAreApartAndAligned();
    void aFreedBlockServesTheNextOfItsSize_data();
    void aFreedBlockServesTheNextOfItsSize();
    void growingBuffersKeepWhatIsHeldNearWhatIsUsed();
};

void TestGumboArena::blocksAreApartAndAligned()
{
    GumboArena arena;
    // Around the size classes' edges, and past the chunks into malloc's own blocks.
    const std::vector<std::size_t> sizes{0,     1,     7,     8,      9,      24,   1023,
                                         1024,  1025,  1280,  1281,   2047,   2048, 40000,
                                         65535, 65536, 65537, 300000, 5000000};
    struct Block {
        unsigned char* p;
        std::size_t bytes;
        unsigned char fill;
    };
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round)
        for (const std::size_t bytes : sizes) {
            auto* p = static_cast<unsigned char*>(arena.allocate(bytes));
            QVERIFY(p);
            QCOMPARE(reinterpret_cast<std::uintptr_t>(p) % 8, std::uintptr_t(0));
            const auto fill = static_cast<unsigned char>(blocks.size() * 37 + 1);
            std::memset(p, fill, bytes);
            blocks.push_back({p, bytes, fill});
        }
    // Every block still holds what was written into it: none overlaps another or a header.
    for (const Block& b : blocks)
        QVERIFY(std::all_of(b.p, b.p + b.bytes, [&b](unsigned char c) { return c == b.fill; }));
    for (const Block& b : blocks)
        arena.deallocate(b.p);
    arena.deallocate(nullptr);
}

void TestGumboArena::aFreedBlockServesTheNextOfItsSize_data()
{
    QTest::addColumn<std::size_t>("bytes");
    QTest::newRow("a node") << std::size_t(136);
    QTest::newRow("a text buffer's first") << std::size_t(10);
    QTest::newRow("a list past 1 KiB") << std::size_t(4096);
    QTest::newRow("a large text") << (std::size_t(1) << 20);
}

void TestGumboArena::aFreedBlockServesTheNextOfItsSize()
{
    QFETCH(std::size_t, bytes);
    GumboArena arena;
    void* first = arena.allocate(bytes);
    arena.deallocate(first);
    const std::size_t held = arena.heldBytes();
    for (int i = 0; i < 1000; ++i) {
        void* p = arena.allocate(bytes);
        std::memset(p, 0xAB, bytes);
        arena.deallocate(p);
    }
    QVERIFY2(arena.heldBytes() <= held, qPrintable(QString::number(arena.heldBytes())));
}

void TestGumboArena::growingBuffersKeepWhatIsHeldNearWhatIsUsed()
{
    // As Gumbo gathers texts: a buffer of 10 bytes doubled up to its text's length, each step
    // a new block and the old one freed, the text then copied out and the buffer freed.
    GumboArena arena;
    std::size_t kept = 0;
    for (int text = 0; text < 20000; ++text) {
        const std::size_t length = 1 + std::size_t(text * 7919 % 3000);
        std::size_t capacity = 10;
        void* buffer = arena.allocate(capacity);
        while (capacity < length) {
            void* grown = arena.allocate(capacity * 2);
            std::memcpy(grown, buffer, capacity);
            arena.deallocate(buffer);
            buffer = grown;
            capacity *= 2;
        }
        QVERIFY(arena.allocate(length + 1));
        kept += length + 1 + 8;
        arena.deallocate(buffer);
    }
    // The texts kept and a quarter for the classes' rounding, a few chunks more at most.
    QVERIFY2(arena.heldBytes() < kept * 5 / 4 + 4 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 held for %2").arg(arena.heldBytes()).arg(kept)));
}

QTEST_GUILESS_MAIN(TestGumboArena)
#include "TestGumboArena.moc"

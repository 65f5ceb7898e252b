/*
 * Checks the handle-based memory calls and their C++ wrappers: allocate, lock to get a pointer,
 * unlock, resize, free. Mind the return values: GlobalUnlock() gives true while locks remain, and
 * GlobalFree() gives null on success.
 */
#include "platform/GlobalMemory.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qv;

TEST(GlobalMemory, ZeroInitialisedBlockLocksAndReportsItsSize) {
    GlobalMemory mem = GlobalMemory::allocate(1000, GHND);
    ASSERT_TRUE(mem);
    EXPECT_EQ(mem.size(), 1000u);
    // Declared after the block, so the guard is destroyed before the memory it locks.
    GlobalLockGuard lock(mem.get());
    ASSERT_TRUE(lock);
    for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(lock.data()[i], 0);
}

TEST(GlobalMemory, ReallocationKeepsContentsAndZeroesTheGrowth) {
    HGLOBAL h = GlobalAlloc(GHND, 4);
    auto* p = static_cast<std::uint8_t*>(GlobalLock(h));
    std::memcpy(p, "abcd", 4);
    EXPECT_FALSE(GlobalUnlock(h));
    // Resizing may give another handle and move the bytes, so both h and p are taken anew.
    h = GlobalReAlloc(h, 8, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(h, nullptr);
    p = static_cast<std::uint8_t*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "abcd\0\0\0\0", 8), 0);
    GlobalUnlock(h);
    h = GlobalReAlloc(h, 2, GMEM_MOVEABLE);
    EXPECT_EQ(GlobalSize(h), 2u);
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, NestedLocksAndNullHandles) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    GlobalLock(h);
    GlobalLock(h);
    EXPECT_TRUE(GlobalUnlock(h));   // still locked once
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
    EXPECT_FALSE(GlobalUnlock(h));  // was not locked
    GlobalFree(h);
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    EXPECT_EQ(GlobalSize(nullptr), 0u);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    EXPECT_EQ(GlobalReAlloc(nullptr, 5, 0), nullptr);
}

TEST(GlobalMemory, ImpossibleSizeFailsCleanly) {
    EXPECT_EQ(GlobalAlloc(GHND, ~std::size_t{0} / 2), nullptr);
    HGLOBAL h = GlobalAlloc(GHND, 8);
    // The result is not stored in h: on failure it is null, and the old block still has to be
    // freed.
    EXPECT_EQ(GlobalReAlloc(h, ~std::size_t{0} / 2, 0), nullptr);
    EXPECT_EQ(GlobalSize(h), 8u);  // the old block is untouched
    GlobalFree(h);
}

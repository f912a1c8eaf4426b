/*
 * Checks the ring from a table of byte sequences, then its index steps at both ends, then a stream
 * between two threads. Each table case moves the positions on with put-and-take pairs, puts its
 * bytes in, and compares the free space before and after the ring is emptied. The pattern helper
 * supplies the long sequences to both the table and the thread test. No test puts into a full ring
 * or takes from an empty one.
 */
#include "link/CircularBuffer.h"

#include "tests/support/NamedCases.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

constexpr std::uint16_t RingSize = 4096;
// One place of the 4096 stays free, so the ring is full at 4095 bytes and a full case expects a
// free space of 0.
constexpr std::int32_t Capacity = RingSize - 1;

std::vector<std::uint8_t> Pattern(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The i / 256 term shifts each block of 256 by one: i = 0 gives 0, while i = 256 gives
        // 1793, which is 1 as a byte. Without it the bytes would repeat every 256 places and a
        // slip by that distance would go unseen.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    return bytes;
}

struct RingCase : NamedCase {
    int pairsFirst; // put-and-take pairs that move both positions on before the case
    std::vector<std::uint8_t> bytes;
    bool clear; // empty the ring with Clear instead of taking the bytes one by one
};

class RingCases : public testing::TestWithParam<RingCase> {};

TEST_P(RingCases, GivesBackWhatWasPutInOrderAndEndsEmpty)
{
    const RingCase& ringCase = GetParam();
    TCircularBuffer ring(RingSize);
    // Each pair leaves the ring empty but one place further on. Counted from index 0, 4000 pairs
    // leave 96 places up to the end, so a full case has to carry on at the start.
    for (int i = 0; i < ringCase.pairsFirst; ++i) {
        ring.Put(static_cast<std::uint8_t>(i));
        ASSERT_EQ(ring.Get(), static_cast<std::uint8_t>(i));
    }
    for (const std::uint8_t byte : ringCase.bytes) {
        ring.Put(byte);
    }
    const auto count = static_cast<std::int32_t>(ringCase.bytes.size());
    EXPECT_EQ(ring.IsEmpty(), count == 0);
    EXPECT_EQ(ring.FreeSpace(), Capacity - count);

    if (ringCase.clear) {
        ring.Clear();
    } else {
        std::vector<std::uint8_t> taken;
        // Taking until the ring is empty, not up to a count, shows a byte too many as well as one
        // too few.
        while (!ring.IsEmpty()) {
            taken.push_back(ring.Get());
        }
        EXPECT_EQ(taken, ringCase.bytes);
    }
    EXPECT_TRUE(ring.IsEmpty());
    EXPECT_EQ(ring.FreeSpace(), Capacity);
}

INSTANTIATE_TEST_SUITE_P(TCircularBuffer, RingCases,
                         testing::Values(RingCase{"NewRingIsEmpty", 0, {}, false},
                                         RingCase{"OneByte", 0, {0x41}, false},
                                         RingCase{"LineEndsNulAndTopByte", 0, {0, 10, 13, 255}, false},
                                         RingCase{"FullAt4095", 0, Pattern(Capacity), false},
                                         RingCase{"FullAcrossTheEnd", 4000, Pattern(Capacity), false},
                                         RingCase{"WritePosAtTheLastIndex", 4095, {1, 2, 3}, false},
                                         RingCase{"AfterAFullRevolution", 4096, {1, 2, 3}, false},
                                         RingCase{"ClearOnEmpty", 0, {}, true},
                                         RingCase{"ClearTakesEverything", 100, Pattern(Capacity), true}),
                         ByCaseName());

TEST(TCircularBuffer, IndicesWrapAtBothEnds)
{
    TCircularBuffer ring(RingSize);
    EXPECT_EQ(ring.NextIndex(4094), 4095);
    EXPECT_EQ(ring.NextIndex(4095), 0);
    EXPECT_EQ(ring.PrevIndex(1), 0);
    EXPECT_EQ(ring.PrevIndex(0), 4095);
}

// A producer that keeps to FreeSpace() and a consumer that keeps to IsEmpty(), on two
// threads: every byte arrives once and in order. Under ThreadSanitizer this also shows that
// each operation runs inside the critical section.
TEST(TCircularBuffer, CarriesAStreamBetweenTwoThreads)
{
    TCircularBuffer ring(RingSize);
    // More than twelve times what the ring holds, so the producer cannot finish before the
    // consumer takes bytes.
    const std::vector<std::uint8_t> sent = Pattern(50000);
    std::thread producer([&] {
        for (const std::uint8_t byte : sent) {
            // Only this thread puts, so space seen here is still there at the Put.
            while (ring.FreeSpace() == 0) {
                std::this_thread::yield();
            }
            ring.Put(byte);
        }
    });
    std::vector<std::uint8_t> received;
    received.reserve(sent.size());
    // An empty ring does not mean the end, as the producer may just be behind; only the count ends
    // the loop.
    while (received.size() < sent.size()) {
        if (ring.IsEmpty()) {
            std::this_thread::yield();
            continue;
        }
        received.push_back(ring.Get());
    }
    producer.join();
    EXPECT_EQ(received, sent);
}

} // namespace

// Copying and filling images and arrays, on each path of their stores.
#include <csignal>

#include "frame/copy.hpp"
#include "frame/fill.hpp"
#include "frame/streaming_rules.hpp"
#include "support/expectations.hpp"
#include "support/substitute_core.hpp"

namespace zmv::test {
namespace {

constexpr int mebibyte = 1 << 20;

// A size that leads down one of the paths, what the core answers, and whether it should be asked.
struct Case {
    RoiSize size;
    int padding = 0;
    // What the substitute core reports as the cache size; nullopt stands for no answer.
    std::optional<int> cacheBytes = 8 * mebibyte;
    // The exact number of times one write may ask for the cache size. Zero means that the path is
    // chosen without asking.
    int cacheQueries = 0;
};

// Runs `write(source, destination)` with the destination at several distances from the source modulo a page,
// on both sides of the window in which copies run backward.
void expectWrites(const Case& each, const std::function<void(GuardedPlane&, GuardedPlane&)>& write) {
    const auto [width, height] = each.size;
    GuardedPlane source(sampleType<u8>, width, height, {.edge = Edge::start, .padding = each.padding});
    source.randomise(1);
    for (const int gap : {0, 37, 160}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height << " at offset " << gap);
        GuardedPlane destination(sampleType<u8>, width, height,
                                 {.edge = Edge::start, .gap = gap, .padding = each.padding});
        // A fresh core for each offset starts the query count at zero, so the count below belongs
        // to this write alone.
        SubstituteCore core;
        core.cacheBytes = each.cacheBytes;
        write(source, destination);
        // The destination is compared with the source as it stands after `write`, which may
        // therefore store its expected samples there.
        EXPECT_TRUE(sameSamples(destination, source));
        EXPECT_TRUE(destination.canariesIntact());
        EXPECT_EQ(core.cacheQueries, each.cacheQueries);
    }
}

TEST(ImageCopy, CopiesExactlyTheRegionOnEveryPath) {
    // The sizes sit on both sides of the points where the cache size begins to matter. With
    // padding, 1024 by 3072 (3 MiB) does not ask and 1025 by 3072 does; without padding the step
    // comes after 2048 by 2048 (4 MiB). A width of 511 does not ask even beyond 3 MiB.
    const Case cases[] = {
        {{1, 1}},
        {{511, 7000}, 3},
        {{512, 5}, 32},
        {{700, 5}, 1},
        {{1024, 3072}, 5},
        {{1025, 3072}, 5, 8 * mebibyte, 1},
        {{1025, 3072}, 5, 4 * mebibyte, 1},
        {{1025, 3072}, 5, std::nullopt, 1},
        {{32767, 1}},
        {{300, 301}},
        {{2048, 2048}},
        {{2049, 2048}, 0, 8 * mebibyte, 1},
        {{2049, 2048}, 0, std::nullopt, 1},
    };
    for (const Case& each : cases) {
        expectWrites(each, [&](GuardedPlane& from, GuardedPlane& to) {
            EXPECT_EQ(q5_zmviCopy_8u_C1R(from.row(), from.step(), to.row(), to.step(), each.size), NoError);
        });
    }
}

TEST(ImageCopy, TakesLongSizesAndNegativeSteps) {
    expectWrites({{40000, 3}, 9}, [](GuardedPlane& from, GuardedPlane& to) {
        // Row 2 is the last of three, so negative steps walk the image from its bottom row to its
        // top.
        EXPECT_EQ(q5_zmviCopy_8u_C1R_L(from.row(2), -from.step(), to.row(2), -to.step(), {40000, 3}),
                  NoError);
    });
}

TEST(VectorCopy, CopiesExactlyTheArray) {
    for (const int length : {1, 15, 16, 17, 8191, 8192, 20001}) {
        expectWrites({{4 * length, 1}}, [&](GuardedPlane& from, GuardedPlane& to) {
            EXPECT_EQ(q5_zmvsCopy<f32>(from.row<f32>(), to.row<f32>(), length), NoError);
            // Copying the result onto itself must change nothing; the comparison in expectWrites
            // runs after both calls.
            EXPECT_EQ(q5_zmvsCopy_8u(to.row(), to.row(), 4 * length), NoError);
        });
    }
}

// A copy onto itself is allowed; one whose arrays or rows overlap only in part is not.
TEST(CopyDeathTest, PartOverlapStopsTheSanitizedBuilds) {
#ifndef ZMV_CHECKED
    GTEST_SKIP() << "only the sanitized builds check preconditions";
#else
    std::array<u8, 256> bytes{};
    u8* const source = bytes.data() + 64;
    const RoiSize rows{8, 4};
    // The same address and step is the permitted case, and has to pass before the partial overlaps
    // are tried.
    EXPECT_EQ(q5_zmviCopy_8u_C1R(source, 16, source, 16, rows), NoError);
    const auto floats = [](u8* at) { return reinterpret_cast<f32*>(at); };
    // The destination lies one byte after the source, then four bytes before it, then four bytes
    // into each row of eight. These cover both directions and an overlap within rows only.
    const std::pair<const char*, std::function<void()>> overlaps[] = {
        {"array", [&] { q5_zmvsCopy_8u(source, source + 1, 64); }},
        {"array of floats", [&] { q5_zmvsCopy(floats(source), floats(source - 4), 16); }},
        {"region", [&] { q5_zmviCopy_8u_C1R(source, 16, source + 4, 16, rows); }},
    };
    for (const auto& [name, copy] : overlaps) {
        // EXPECT_EXIT runs the copy in a child process, so the trap's SIGILL ends only that child
        // and the loop goes on. The empty pattern accepts any output.
        EXPECT_EXIT(copy(), testing::KilledBySignal(SIGILL), "") << name;
    }
#endif
}

TEST(ImageFill, FillsExactlyTheRegionOnEveryPath) {
    // A fill begins to ask at a larger size than a copy: 3072 by 2048 (6 MiB) does not, one more
    // column does.
    const Case cases[] = {
        {{1, 1}},
        {{10, 9}, 51},
        {{333, 7}},
        {{3072, 2048}, 1},
        {{3073, 2048}, 1, 8 * mebibyte, 1},
        {{3073, 2048}, 1, 6 * mebibyte, 1},
        {{3073, 2048}, 0, std::nullopt, 1},
    };
    for (const Case& each : cases) {
        expectWrites(each, [&](GuardedPlane& expected, GuardedPlane& to) {
            // The random source is overwritten with the fill value to serve as the expected image,
            // row by row so that its padding is left alone.
            for (i64 y = 0; y < to.rows(); ++y) std::memset(expected.row(y), 77, to.rowBytes());
            EXPECT_EQ(q5_zmviSet_8u_C1R(77, to.row(), to.step(), each.size), NoError);
        });
    }
}

TEST(VectorFill, KeepsTheBitsOfItsValueAtAnyAlignment) {
    // The quiet bit is clear. Arithmetic on the value would turn it into 0xFFC12345, so the fill
    // has to move plain bits.
    constexpr u32 signallingNan = 0xFF812345;
    for (const int length : {1, 17, 384, mebibyte / 2, mebibyte / 2 + 5}) {
        for (const int gap : {0, 1, 6, 20}) {
            GuardedPlane array(sampleType<u32>, length, 1, {.gap = gap});
            SubstituteCore core;
            core.cacheBytes = mebibyte;
            ASSERT_EQ(q5_zmvsSet_32f(as<f32>(signallingNan), array.row<f32>(), length), NoError);
            for (int i = 0; i < length; ++i) {
                ASSERT_EQ(array.at<u32>(i, 0), signallingNan) << i << " of " << length;
            }
            EXPECT_TRUE(array.canariesIntact());
            // Only an array of more than 2 MiB at an address divisible by four asks. From any
            // other address, whole floats cannot reach an aligned boundary, so gaps 1 and 6 do not
            // ask.
            EXPECT_EQ(core.cacheQueries, length > mebibyte / 2 && gap % 4 == 0 ? 1 : 0);
        }
    }
}

// The bytes are the same either way, so only the rules themselves can show a wrong choice.
TEST(CopyAndFill, StreamFromTheirShareOfTheCache) {
    SubstituteCore core;
    const f32 array = 0;
    core.cacheBytes = 16 * mebibyte;
    // With a 16 MiB cache, a vector copy streams from half of it, 8 MiB included. An image fill
    // needs all of it: 4095 by 4097 is one byte short of 4096 by 4096. An array fill needs more
    // than all of it.
    EXPECT_FALSE(copyStreams(8 * mebibyte - 1, VectorCopyStreamingThreshold));
    EXPECT_TRUE(copyStreams(8 * mebibyte, VectorCopyStreamingThreshold));
    EXPECT_FALSE(imageFillStreams({4095, 4097}));
    EXPECT_TRUE(imageFillStreams({4096, 4096}));
    EXPECT_FALSE(arrayFillStreams(&array, 16 * mebibyte));
    EXPECT_TRUE(arrayFillStreams(&array, 16 * mebibyte + 4));

    // A reported size of 0 must not count as a tiny cache, or every large array would stream.
    core.cacheBytes = 0;
    EXPECT_FALSE(arrayFillStreams(&array, 100 * mebibyte));

    core.cacheBytes = std::nullopt;
    EXPECT_FALSE(copyStreams(100 * mebibyte, ImageCopyStreamingThreshold));
    EXPECT_FALSE(arrayFillStreams(&array, 100 * mebibyte));
    // This area, 2147385345 bytes, exceeds the 1600000000 of the next call and yet does not
    // stream, so the area alone does not decide.
    EXPECT_FALSE(imageFillStreams({32767, 65535}));
    EXPECT_TRUE(imageFillStreams({40000, 40000}));  // too many bits to ask
}

TEST(CopyAndFill, CheckPointersBeforeSizes) {
    std::array<u8, 4> bytes{};
    u8* const p = bytes.data();
    f32 value = 0;
    // A zero size accompanies each null pointer, which shows that the pointer is checked first.
    for (const Status status :
         {q5_zmviCopy_8u_C1R(nullptr, 1, p, 1, {0, 1}), q5_zmviCopy_8u_C1R_L(p, 1, nullptr, 1, {0, 1}),
          q5_zmvsCopy_8u(p, nullptr, 0), q5_zmvsCopy<f32>(nullptr, &value, 0),
          q5_zmviSet_8u_C1R(1, nullptr, 1, {0, 1}), q5_zmvsSet_32f(1, nullptr, 0)}) {
        EXPECT_EQ(status, NullPointerError);
    }
    // Negative sizes are refused like zero ones, before the four bytes or the single float are
    // touched.
    for (const Status status :
         {q5_zmviCopy_8u_C1R(p, 1, p, 1, {1, 0}), q5_zmviCopy_8u_C1R_L(p, 1, p, 1, {-1, 1}),
          q5_zmvsCopy_8u(p, p, 0), q5_zmvsCopy<f32>(&value, &value, -1), q5_zmviSet_8u_C1R(1, p, 1, {0, 1}),
          q5_zmvsSet_32f(1, &value, 0)}) {
        EXPECT_EQ(status, SizeError);
    }
}

}  // namespace
}  // namespace zmv::test

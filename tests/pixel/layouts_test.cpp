// Each reader and writer, for every pairing of sample and lane, at every block length.
#include <cmath>

#include "pixel/clamp_table.hpp"
#include "pixel/packed422.hpp"
#include "pixel/walk.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// Joins two types into one, since a typed suite takes a single type parameter.
template <class T, class V>
struct Pairing {
    using Sample = T;
    using Lanes = V;
};

// Reads a block of pixels through a view, checks each lane against the plane, then writes new
// values through the same view and compares all samples, also those that had to stay.
template <class P>
class Layouts : public testing::Test {
protected:
    using T = typename P::Sample;
    using V = typename P::Lanes;

    // `positions` says where in a pixel each channel lies.
    template <std::size_t Count>
    static void check(auto view, int stride, std::array<int, Count> positions) {
        constexpr int x = 2;
        for (int count = 1; count <= laneCount<V>; ++count) {
            // The plane ends with the last channel that the view uses. For AC4 and one pixel that
            // is 2 * 4 + 3 = 11 samples, so touching the last alpha would leave the row.
            const int samples = (x + count - 1) * stride + int{Count};
            GuardedPlane actual(sampleType<T>, samples, 1);
            GuardedPlane expected(sampleType<T>, samples, 1);
            // Both planes get the same seed and begin equal, so a sample that is changed by
            // mistake shows up as a difference.
            actual.randomise(count);
            expected.randomise(count);
            const auto row = view(actual.row<T>());

            auto channels = as<std::array<V, Count>>(readPixels<V>(row, {x, count}));
            Random random(count);
            for (std::size_t c = 0; c < Count; ++c) {
                for (int i = 0; i < count; ++i) {
                    const int sample = (x + i) * stride + positions[c];
                    ASSERT_EQ(channels[c][i], actual.get(sample, 0)) << "channel " << c << " of " << count;
                    const double low = std::is_signed_v<T> ? -32768 : 0;
                    const double high = sizeof(T) == 1 ? 255 : low + 65535;
                    // Reaches a quarter of the range beyond each end, for bytes from -64 to 318.
                    // Lanes wider than the sample get this raw value, so the writer has to
                    // saturate it; lanes of the same width cannot hold it and get the clamped one.
                    const double wanted = low + std::floor((high - low) * (1.5 * random.fraction() - 0.25));
                    const double held = std::clamp(wanted, low, high);
                    channels[c][i] = static_cast<Lane<V>>(sizeof(Lane<V>) > sizeof(T) ? wanted : held);
                    expected.put(sample, 0, held);
                }
            }
            writePixels(row, {x, count}, as<decltype(readPixels<V>(row, {}))>(channels));
            ASSERT_TRUE(sameSamples(actual, expected)) << count << " pixels of " << stride;
            ASSERT_TRUE(actual.canariesIntact());
        }
    }
};

using Pairings =
    testing::Types<Pairing<u8, U8x64>, Pairing<u8, I16x32>, Pairing<u8, I32x16>, Pairing<u16, U16x32>,
                   Pairing<u16, I32x16>, Pairing<i16, I32x16>, Pairing<f32, F32x16>, Pairing<f64, F64x8>>;
TYPED_TEST_SUITE(Layouts, Pairings, );

TYPED_TEST(Layouts, ReadAndWriteExactlyTheirSamples) {
    this->check([](auto* p) { return viewC1(p, 0); }, 1, std::array{0});
    this->check([](auto* p) { return viewC2(p, 0); }, 2, std::array{0, 1});
    this->check([](auto* p) { return viewC3(p, 0); }, 3, std::array{0, 1, 2});
    // Channels come out as R, G, B, so with Bgr red lies at position 2. AC4 lists three positions,
    // and the sameSamples check then proves that its alpha is left alone.
    this->check([](auto* p) { return viewC4<Bgr>(p, 0); }, 4, std::array{2, 1, 0, 3});
    this->check([](auto* p) { return viewAC4<Bgr>(p, 0); }, 4, std::array{2, 1, 0});
}

// Pixels of four bytes whose memory ends before the last alpha, read and written flat at the end of a row.
TEST(FlatRow, MovesOnlyTheSamplesThatItKeeps) {
    constexpr int most = 3 * vectorBytes;
    for (int pixels = 1; pixels <= most / 4; ++pixels) {
        // One sample less than the block below asks for, so the last alpha does not exist in
        // memory.
        const int samples = 4 * pixels - 1;
        GuardedPlane actual(sampleType<u8>, samples, 1);
        GuardedPlane expected(sampleType<u8>, samples, 1);
        actual.randomise(pixels);
        expected.randomise(pixels);
        const FlatRow<u8> row = flat(viewAC4(actual.row(), 0));
        const Block block{0, 4 * pixels};

        auto run = as<std::array<u8, most>>(readSamples<most>(row, block));
        for (int i = 0; i < most; ++i) {
            const bool kept = i < samples && i % 4 != 3;
            // Alpha and everything past the pixels must read as 0.
            ASSERT_EQ(run[i], kept ? actual.get(i, 0) : 0) << "byte " << i << " of " << pixels << " pixels";
            // The alpha bytes of the run get new values too, yet `expected` keeps the old ones:
            // the writer has to skip them.
            run[i] = static_cast<u8>(255 - i % 256);
            if (kept) expected.put(i, 0, run[i]);
        }
        writeSamples<most>(row, block, as<std::array<U8x64, 3>>(run));
        ASSERT_TRUE(sameSamples(actual, expected)) << pixels << " pixels";
    }
}

TEST(ConstantAlpha, FillsTheFourthChannel) {
    // Two pixels take eight bytes, and the ninth must stay 0.
    std::array<u8, 9> bytes{};
    const Triple<I16x32> rgb{splat<I16x32>(1), splat<I16x32>(2), splat<I16x32>(3)};
    writePixels(viewC4<Bgr>(bytes.data(), 0, 200), {0, 2}, rgb);
    EXPECT_EQ(bytes, (std::array<u8, 9>{3, 2, 1, 200, 3, 2, 1, 200, 0}));
}

TEST(Packed422, FindsEachComponentInEveryByteOrder) {
    // Each byte holds its own index, so a component's value tells where it was read. Pixels 26 and
    // 27 share the bytes 52 to 55, and their chroma lanes hold Cb and then Cr in all three orders.
    const auto bytes = as<std::array<u8, 64>>(tabulate<U8x64>([](int i) { return i; }));
    const auto pixel27 = [&](auto view) {
        const auto [luma, chroma] = readLumaAndChroma(view, {0, 32});
        return std::array<int, 3>{luma[27], chroma[26], chroma[27]};
    };
    EXPECT_EQ(pixel27(viewPacked422<YCbYCr>(bytes.data(), 0)), (std::array{54, 53, 55}));
    EXPECT_EQ(pixel27(viewPacked422<YCrYCb>(bytes.data(), 0)), (std::array{54, 55, 53}));
    EXPECT_EQ(pixel27(viewPacked422<CbYCrY>(bytes.data(), 0)), (std::array{55, 52, 54}));
}

TEST(ClampTable, AgreesWithTheSaturatingPack) {
    // The table is indexed with negative values too, so CHOP_ARRAY[0] has to point inside it with
    // at least 370 entries before.
    for (i16 value = -370; value <= 629; ++value) {
        ASSERT_EQ(CHOP_ARRAY[0][value], packSaturate<U8x64>(splat<I16x32>(value), I16x32{})[0]) << value;
    }
}

}  // namespace
}  // namespace zmv::test

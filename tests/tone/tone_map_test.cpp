// The tone maps, and the statistic that each scales by.
#include <cmath>

#include "frame/float_control.hpp"
#include "frame/statistics.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

constexpr auto linear = zmviToneMapLinear_32f8u_C1R;
constexpr auto mean = zmviToneMapMean_32f8u_C1R;

u8 scaled(f32 sample, f32 factor) {
    const f32 product = sample * factor;
    return product > 0 ? static_cast<u8>(std::min(product, 255.0F)) : 0;
}

TEST(ToneMap, GivesTheWorkedRows) {
    constexpr u8 untouched = 99;
    const struct {
        decltype(linear) map;
        std::vector<f32> samples;
        std::vector<u8> bytes;
        ZmvStatus status = NoError;
    } cases[] = {
        {linear, {3, 1.5F, -0.02F, -1e30F}, {255, 127, 0, 0}},
        {linear, {7}, {254}},
        {linear, {0x1p-125F, 0x1p-126F, 0x1p-127F}, {255, 127, 63}},  // 255 over the maximum is no float
        {linear, {7 * 0x1p-124F, 0}, {254, 0}},
        {linear, {0x1p-126F, 0}, {0, 0}},
        {linear, {INFINITY, 1}, {0, 0}},
        {linear, {-1, -2}, {untouched, untouched}, NegativeStatisticWarning},
        {mean, {1}, {127}},
        {mean, {1e12F, -1e12F, 1.5F}, {255, 0, 255}},
        {mean, {0x1p-126F}, {127}},
        {mean, {0x1p-127F}, {0}},
        {mean, {1, NAN}, {0, 0}},
        {mean, std::vector<f32>(17, 2.1e37F), std::vector<u8>(17, 127)},  // their sum is no float
        {mean, {1, -2}, {untouched, untouched}, NegativeStatisticWarning},
    };
    for (const auto& each : cases) {
        std::vector<u8> bytes(each.samples.size(), untouched);
        const RoiSize size{static_cast<int>(bytes.size()), 1};
        EXPECT_EQ(each.map(each.samples.data(), 0, bytes.data(), 0, size), each.status);
        EXPECT_EQ(bytes, each.bytes) << "case " << &each - cases;
    }
}

// The steps are no multiples of 4.
TEST(ToneMap, ScalesByItsStatisticAtEveryWidth) {
    const auto scalingBy = [](f32 (*factorOf)(const Call&)) {
        return [=](Call& call) {
            eachPixel([factor = factorOf(call)](const Pixel& pixel) {
                return Pixel{1.0 * scaled(static_cast<f32>(pixel[0]), factor)};
            })(call);
        };
    };
    expectMatches(operation("ToneMapLinear_32f8u_C1R"), scalingBy([](const Call& call) {
                      f32 maximum = 0;
                      q5_zmviMax_32f_C1R(call.source[0].row<f32>(), call.source[0].step(), call.size,
                                         &maximum);
                      return 255 / maximum;
                  }));
    expectMatches(operation("ToneMapMean_32f8u_C1R"), scalingBy([](const Call& call) {
                      f64 average = 0;
                      q5_zmviMean_32f_C1R(call.source[0].row<f32>(), call.source[0].step(), call.size,
                                          &average, sumInSingle);
                      return static_cast<f32>(255 / (2 * average));
                  }));
}

// Where samples stay exact, an image times a power of two gives the image's bytes: also where 255 over its
// statistic is no float, and where its sum in single precision is none.
TEST(ToneMap, GivesAPowerOfTwoOfAnImageItsBytes) {
    for (const int width : {1, 17, 64, 65, 1300}) {
        std::vector<f32> image(width);
        for (int x = 0; x < width; ++x) image[x] = static_cast<f32>(x % 17 + 16) / 16;
        for (const auto map : {linear, mean}) {
            for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
                const auto bytesOf = [&](f32 power) {
                    std::vector<f32> samples = image;
                    for (f32& sample : samples) sample *= power;
                    std::vector<u8> bytes(width);
                    const auto run = [&] { return map(samples.data(), 0, bytes.data(), 0, {width, 1}); };
                    EXPECT_EQ(inRoundingMode(mode, run), NoError);
                    return bytes;
                };
                const std::vector<u8> expected = bytesOf(1);
                for (const f32 power : {0x1p-122F, 0x1p126F}) {
                    EXPECT_EQ(bytesOf(power), expected) << (map == linear ? "linear" : "mean") << ", width "
                                                        << width << ", mode " << mode << ", power " << power;
                }
            }
        }
    }
}

TEST(ToneMap, SumsWideRowsInSinglePrecision) {
    // Added to 2^24, each 1 is lost: the mean is 0 in single precision, and would be positive in double.
    alignas(64) std::array<f32, 32> samples{0x1p24F, -0x1p24F};
    samples[16] = 1;
    std::array<u8, 32> bytes{};
    ASSERT_EQ(mean(samples.data(), 0, bytes.data(), 0, {32, 1}), NoError);
    EXPECT_EQ(bytes[0], 0);
}

// Large samples of both signs, whose sums in single precision overflow in some lanes and come back below the
// largest float as the other sign follows. Whichever lane overflows, and in every rounding mode, the
// statistic is exact: the small samples sum exactly in any order, and the large ones share their lanes only
// with zeros.
TEST(ToneMap, TakesTheMeanPastASumThatOverflowsAndComesBack) {
    const auto sixteenths = [](int from, int count) {
        std::vector<int> at(count);
        for (int i = 0; i < count; ++i) at[i] = from + 16 * i;
        return at;
    };
    const struct {
        const char* name;
        int width, height;
        f32 large;
        std::vector<int> positive, negative;
        std::vector<int> offsets;  // in samples, from a 64-byte boundary
    } cases[] = {
        {"up, then down", 512, 1, 0x1p124F, sixteenths(0, 16), sixteenths(256, 16), {0, 8}},
        {"down, then up", 512, 1, 0x1p124F, sixteenths(256, 16), sixteenths(0, 16), {0, 8}},
        {"over rows", 64, 4, 0x1p125F, sixteenths(0, 8), sixteenths(128, 8), {0}},
    };
    alignas(64) static std::array<f32, 8 + 512> buffer;
    for (const auto& each : cases) {
        const int count = each.width * each.height;
        // Small whole numbers, with zeros where the large samples go and in the lanes that they share.
        std::vector<f32> image(count);
        i64 sum = 0;
        for (int i = 0; i < count; ++i) {
            image[i] = i < 4 || i % 4 == 0 ? 0 : static_cast<f32>(1 + i % 11);
            sum += static_cast<i64>(image[i]);
        }
        for (const int i : each.positive) image[i] = each.large;
        for (const int i : each.negative) image[i] = -each.large;
        for (const int offset : each.offsets) {
            f32* const samples = &buffer[offset];
            std::copy(image.begin(), image.end(), samples);
            for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
                std::vector<u8> bytes(count);
                const auto run = [&] {
                    return mean(samples, 4 * each.width, bytes.data(), each.width, {each.width, each.height});
                };
                EXPECT_EQ(inRoundingMode(mode, run), NoError)
                    << each.name << ", offset " << offset << ", mode " << mode;
                const auto expectedBytes = [&] {
                    const f64 white = 2 * (static_cast<f64>(sum) / count);
                    const auto factor = static_cast<f32>(255 / white);
                    std::vector<u8> expected(count);
                    for (int i = 0; i < count; ++i) expected[i] = scaled(image[i], factor);
                    return expected;
                };
                EXPECT_EQ(bytes, inRoundingMode(mode, expectedBytes))
                    << each.name << ", offset " << offset << ", mode " << mode;
            }
        }
    }
}

TEST(ToneMap, KeepsTheCallersOverflowFlag) {
    const std::array<f32, 40> samples{1, 2, 3};
    std::array<u8, 40> bytes{};
    const u32 caller = ps_get_ssx();
    zmv_set_cw_ssx(caller | mxcsr::overflowFlag);
    EXPECT_EQ(mean(samples.data(), 0, bytes.data(), 0, {40, 1}), NoError);
    EXPECT_NE(ps_get_ssx() & mxcsr::overflowFlag, 0U);
    zmv_set_cw_ssx(caller);
}

TEST(ToneMap, ConvertsPixelByPixelOverItsOwnSource) {
    constexpr int width = 100;
    constexpr int step = 4 * width;
    for (const int lead : {-3, 0, 5, 200, step}) {
        std::vector<f32> actual(4 * width);
        for (int i = 0; i < 4 * width; ++i) actual[i] = static_cast<f32>(i % 17) / 16;
        std::vector<f32> expected = actual;
        for (int y = 0; y < 2; ++y) {
            f32* row = &expected[(y + 1) * width];
            for (int x = 0; x < width; ++x) reinterpret_cast<u8*>(row)[lead + x] = scaled(row[x], 255);
        }
        ASSERT_EQ(
            linear(&actual[width], step, reinterpret_cast<u8*>(&actual[width]) + lead, step, {width, 2}),
            NoError);
        // The rows hold bytes as well as floats, so they are compared as bytes.
        const auto* const actualBytes = reinterpret_cast<const u8*>(actual.data());
        EXPECT_EQ(std::memcmp(actualBytes, reinterpret_cast<const u8*>(expected.data()), 4 * step), 0)
            << "lead " << lead;
    }
}

// Two rows of `width` samples `srcStep` bytes apart, with the destination's first row right after its
// samples, and its second `lead` bytes past the start of its own: what `map` makes of them, against the bytes
// of a model that reads the second row's `blocks` whole, in turn, and writes each before it reads the next.
// The samples are sixteenths up to 1, so their maximum and their sum are exact in any order.
testing::AssertionResult readsInBlocks(decltype(linear) map, int width, int srcStep, int lead,
                                       const std::vector<int>& blocks) {
    alignas(64) static std::array<f32, 2 * 6400 / 4> samples;
    for (int i = 0; i < 2 * srcStep / 4; ++i) samples[i] = static_cast<f32>(i % 17) / 16;
    f64 sum = 0;
    for (int x = 0; x < width; ++x) sum += samples[x] + samples[srcStep / 4 + x];
    const f32 factor = map == linear ? 255 : static_cast<f32>(255 / (2 * (sum / (2 * width))));
    std::vector<u8> expected(2 * srcStep);
    std::memcpy(expected.data(), samples.data(), expected.size());
    const int dstStep = srcStep + lead - 4 * width;  // the first row's bytes follow its samples
    if (dstStep < width) return testing::AssertionFailure() << "the rows overlap";
    for (int y = 0, x = 0; y < 2; ++y, x = 0) {
        for (const int count : y == 0 ? std::vector{width} : blocks) {
            std::vector<f32> read(count);
            std::memcpy(read.data(), &expected[y * srcStep + 4 * x], 4 * count);
            for (int i = 0; i < count; ++i)
                expected[4 * width + y * dstStep + x + i] = scaled(read[i], factor);
            x += count;
        }
    }
    auto* const bytes = reinterpret_cast<u8*>(samples.data());
    if (map(samples.data(), srcStep, bytes + 4 * width, dstStep, {width, 2}) != NoError) {
        return testing::AssertionFailure() << "a status";
    }
    if (std::memcmp(bytes, expected.data(), expected.size()) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "width " << width << ", lead " << lead;
}

// With its rows clear of each other and of the first source row, the destination goes in blocks, even where
// a later row overtakes its own samples: each block is read whole before any of its bytes is written. Rows of
// 1174 pixels or more first reach a 64-byte boundary of the destination.
TEST(ToneMap, ReadsEachBlockBeforeItWritesIt) {
    std::vector<int> wide(18, 64);
    wide.insert(wide.begin(), 4);
    wide.insert(wide.end(), {16, 16, 12});
    EXPECT_TRUE(readsInBlocks(linear, 100, 800, 7, {64, 16, 16, 4}));
    EXPECT_TRUE(readsInBlocks(linear, 40, 800, 60, {16, 16, 8}));
    EXPECT_TRUE(readsInBlocks(linear, 1200, 6400, 60, wide));
}

// The blocks of a row that goes in blocks: from `aligning` pixels on, sixteens up to the destination's first
// 64-byte boundary; then sixty-fours while they fit in a row of 64 or more; then sixteens and what is left.
std::vector<int> blocksOfRow(int width, int aligning, std::uintptr_t destination) {
    std::vector<int> blocks;
    int x = 0;
    const auto sixteensUpTo = [&](int end) {
        for (; x < end; x += blocks.back()) blocks.push_back(std::min(16, end - x));
    };
    if (width >= 64 && width >= aligning) sixteensUpTo(std::min<int>(width, (64 - destination % 64) % 64));
    for (; width >= 64 && x + 64 <= width; x += 64) blocks.push_back(64);
    sixteensUpTo(width);
    return blocks;
}

TEST(ToneMap, AlignsItsStoresFromItsOwnWidth) {
    for (const auto& [map, aligning] : {std::pair{linear, 1174}, std::pair{mean, 1259}}) {
        for (const int width : {aligning - 1, aligning, aligning + 1}) {
            for (const int lead : {60, 21}) {
                // The second row's bytes lie `lead` past a multiple of 64.
                const std::uintptr_t destination = 6400 + lead;
                EXPECT_TRUE(readsInBlocks(map, width, 6400, lead, blocksOfRow(width, aligning, destination)))
                    << (map == linear ? "linear" : "mean");
            }
        }
    }
}

}  // namespace
}  // namespace zmv::test

// YCoCg, lossy and reversible.
#include <algorithm>

#include "support/expectations.hpp"

namespace zmv::test {
namespace {

i64 wrap16(i64 value) {
    // Keeps the low 16 bits and reads them as signed, so 65535 becomes -1.
    return static_cast<i16>(value);
}

// What an operation's name and layouts say about its arithmetic.
struct Form {
    explicit Form(const Operation& row)
        : forward(row.destination.planes.size() == 3),
          lifting(row.name.find("_Rev") != std::string::npos),
          pixelBytes((forward ? row.source : row.destination).planes[0].type.bytes),
          planeBytes((forward ? row.destination : row.source).planes[0].type.bytes),
          hasAlpha(row.destination.stride == 4) {}

    // Pixels run blue, green, red, except beside one-byte planes, where red comes first.
    Pixel toPlanes(const Pixel& pixel) const {
        const auto r = static_cast<i64>(pixel[planeBytes == 1 ? 0 : 2]);
        const auto g = static_cast<i64>(pixel[1]);
        const auto b = static_cast<i64>(pixel[planeBytes == 1 ? 2 : 0]);
        if (lifting) {
            // With 16-bit planes each step wraps before the next one uses it. Blue -32768, green
            // 0, red 32767 give co 65535, kept as -1, then t -32769, kept as 32767, cg -32767 and
            // luma 16383.
            const auto narrow = [&](i64 value) { return planeBytes == 2 ? wrap16(value) : value; };
            const i64 co = narrow(r - b);
            const i64 t = narrow(b + (co >> 1));
            const i64 cg = narrow(g - t);
            return pixelOf(narrow(t + (cg >> 1)), co, cg);
        }
        // Only the top needs a limit: an 8-bit difference of 255 rounds up to 128, one too many,
        // while -255 rounds to -127. Four-byte planes have room for the extra step.
        const auto chroma = [&](i64 value) {
            return planeBytes == 4 ? value
                                   : std::min<i64>(value, planeBytes == 2 ? 32767 : 127) + chromaZero();
        };
        // Adding half the divisor before the shift rounds to nearest, with halves going up.
        return pixelOf((r + 2 * g + b + 2) >> 2, chroma((r - b + 1) >> 1), chroma((2 * g - r - b + 2) >> 2));
    }

    Pixel toPixel(const Pixel& planes) const {
        const auto y = static_cast<i64>(planes[0]);
        const i64 co = static_cast<i64>(planes[1]) - chromaZero();
        const i64 cg = static_cast<i64>(planes[2]) - chromaZero();
        // Lifting is undone by subtracting the same shifted terms that the forward direction
        // added, so their rounding cancels.
        const i64 t = y - (cg >> 1);
        Pixel bgr = lifting ? pixelOf(t - (co >> 1), cg + t, t - (co >> 1) + co)
                            : pixelOf(y - co - cg, y + cg, y + co - cg);
        for (double& sample : bgr) {
            // The wrap has to precede the clamp. Planes -32768, 0, -1 give green -32769, which
            // wraps to 32767 and ends as 255; clamping first would give 0.
            sample = static_cast<i16>(static_cast<i64>(sample));
            if (pixelBytes == 1) sample = std::clamp(sample, 0.0, 255.0);
        }
        if (planeBytes == 1) std::swap(bgr[0], bgr[2]);
        if (hasAlpha) bgr.push_back(pixelBytes == 1 ? 44 : 300);
        return bgr;
    }

    int chromaZero() const { return planeBytes == 1 ? 128 : 0; }
    static Pixel pixelOf(auto... samples) { return {static_cast<double>(samples)...}; }

    // Must stay declared ahead of the two byte counts, because members initialise in declaration
    // order and both initialisers read it.
    bool forward;
    bool lifting;
    int pixelBytes;
    int planeBytes;
    bool hasAlpha;
};

// Full-range planes would clamp nearly every 8-bit result, so one row gets values that a picture could have.
void narrowFirstRow(Call& call) {
    for (GuardedPlane& plane : call.source.planes) {
        // The remainder keeps its sign: 32767 becomes 167 and -32768 becomes -168.
        for (i64 i = 0; i < plane.samples(); ++i) plane.put(i, 0, plane.at<int>(i, 0) % 200);
    }
}

TEST(YCoCg, MatchesThePlainFormulas) {
    for (const Operation& row : catalogue()) {
        if (row.family != "ycocg") continue;
        const Form form(row);
        const auto convert = [&](const Pixel& pixel) {
            return form.forward ? form.toPlanes(pixel) : form.toPixel(pixel);
        };
        expectMatches(row, eachPixel(convert), {.samples = Samples::wild, .prepare = narrowFirstRow});
    }
}

TEST(YCoCg, GivesTheWorkedNumbers) {
    // Expected values are literals, independent of Form. For RGB 0, 0, 255 in 8 bits, luma is 257
    // >> 2 = 64, co is -127 + 128 = 1 and cg is -64 + 128 = 64.
    const struct {
        const char* label;
        Pixel in, out;
    } cases[] = {
        {"SBGRToYCoCg_16s_C3P3R", {-32768, 0, 32767}, {0, 32767, 0}},
        {"SBGRToYCoCg_16s_C4P3R", {-32768, 32767, -32768}, {0, 0, 32767}},
        {"SBGRToYCoCg_16s32s_C3P3R", {-32768, 0, 32767}, {0, 32768, 0}},
        {"SBGRToYCoCg_Rev_16s_C3P3R", {-32768, 0, 32767}, {16383, -1, -32767}},
        {"SBGRToYCoCg_Rev_16s32s_C4P3R", {-32768, 0, 32767}, {-1, 65535, 1}},
        {"BGRToYCoCg_8u16s_C3P3R", {255, 0, 0}, {64, -127, -64}},
        {"BGRToYCoCg_Rev_8u16s_C3P3R", {0, 255, 255}, {191, 255, 128}},
        {"RGBToYCoCg_8u_C3P3R", {255, 0, 0}, {64, 255, 64}},
        {"RGBToYCoCg_8u_C3P3R", {0, 0, 255}, {64, 1, 64}},
        {"YCoCgToRGB_8u_P3C3R", {255, 255, 0}, {255, 127, 255}},
        {"YCoCgToRGB_8u_P3C3R", {0, 0, 255}, {0, 127, 1}},
        {"YCoCgToSBGR_16s_P3C4R", {32767, 0, 1}, {32766, -32768, 32766, 300}},
        // A round trip that wraps.
        {"SBGRToYCoCg_16s_C3P3R", {32766, 32767, 32767}, {32767, 1, 0}},
        {"YCoCgToSBGR_16s_P3C3R", {32767, 1, 0}, {32766, 32767, -32768}},
        {"YCoCgToBGR_16s8u_P3C4R", {-32768, 0, -1}, {0, 255, 0, 44}},
        {"YCoCgToSBGR_32s16s_P3C3R", {65536, 0, 0}, {0, 0, 0}},
        {"YCoCgToSBGR_Rev_16s_P3C3R", {32767, 0, -32768}, {-16385, 16383, -16385}},
        {"YCoCgToSBGR_Rev_32s16s_P3C3R", {0, 0, 65536}, {-32768, -32768, -32768}},
    };
    for (const auto& [label, in, out] : cases) EXPECT_EQ(converted(operation(label), in), out) << label;
}

// Runs `there`, then `back` on its planes.
testing::AssertionResult comesBack(Call& there, Call& back) {
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(there.run(), NoError);
    // Swapping hands the planes over and leaves the other buffers for the next forward run, so
    // both calls need matching sizes and plane types.
    std::swap(there.destination, back.source);
    EXPECT_EQ(back.run(), NoError);
    return sameSamples(back.destination, there.source);
}

TEST(YCoCg, ReversibleFormLosesNoneOfThe8BitColours) {
    Call there(operation("BGRToYCoCg_Rev_8u16s_C3P3R"), {65536, 1});
    Call back(operation("YCoCgToBGR_Rev_16s8u_P3C3R"), {65536, 1});
    // Stays valid through the loop, since comesBack swaps only the destination of this call.
    u8* samples = there.source[0].row();
    for (u32 colour = 0; colour < 1U << 24; ++colour) {
        // On a little-endian machine the low three bytes land as blue, green, red. Each batch of
        // 65536 pixels therefore holds one red value, and 256 batches cover all colours.
        std::memcpy(samples + colour % 65536 * 3, &colour, 3);
        if (colour % 65536 == 65535) {
            ASSERT_TRUE(comesBack(there, back)) << "red " << (colour >> 16);
        }
    }
}

// Wrapping loses nothing, as the inverse wraps too: planes 16383, -1, -32767 give t 32767, green
// 0, blue 32768, wrapped to -32768, and red 32767.
TEST(YCoCg, ReversibleFormLosesNo16BitExtremeOrSample) {
    for (const auto& [forward, inverse] :
         {std::pair{"SBGRToYCoCg_Rev_16s_C3P3R", "YCoCgToSBGR_Rev_16s_P3C3R"},
          {"SBGRToYCoCg_Rev_16s32s_C3P3R", "YCoCgToSBGR_Rev_32s16s_P3C3R"}}) {
        Call there(operation(forward), {1001, 50}, {}, Samples::wild);
        Call back(operation(inverse), {1001, 50});
        EXPECT_TRUE(comesBack(there, back)) << forward;
    }
}

}  // namespace
}  // namespace zmv::test

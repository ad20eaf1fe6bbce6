// RGB to YCbCr and YUV, against the plain forms.
#include <cmath>
#include <cstring>

#include "plain_forward.hpp"
#include "support/substitute_core.hpp"

namespace zmv::test {
namespace {

using namespace plain;

void put(const Format& format, Call& call, int component, int x, int y, int value) {
    // Clamping has to precede the cast, which would wrap. A sample without room is skipped: in a
    // packed 4:2:2 row of width 3, the last pixel has a Cb but no Cr.
    if (u8* const sample = format.coded(call, component, x, y)) {
        *sample = static_cast<u8>(std::clamp(value, 0, 255));
    }
}

// Writes a luma for each pixel of the unit, and one chroma pair made from the whole group,
// collected row by row.
void encodeGroup(const Format& format, Call& call, const PlainForm& form, int x, int y, RoiSize unit) {
    Group group;
    for (int row = y; row < y + unit.height; ++row) {
        for (int column = x; column < x + unit.width; ++column) {
            group.push_back(format.source(call, column, row));
            put(format, call, 0, column, row, form.luma(group.back()));
        }
    }
    const auto [cb, cr] = form.chroma(group);
    put(format, call, 1, x, y, cb);
    put(format, call, 2, x, y, cr);
    // One alpha per group suffices, as RGBToYUV_8u_AC4P4R has a 1x1 unit.
    if (call.destination.planes.size() == 4) call.destination[3].row(y)[x] = format.rgb(call, 3, x, y);
}

void encode(Call& call, const Split<PlainForm>& split) {
    const Format format(call.operation.label());
    const auto [width, height] = call.size;
    // Incomplete units stay as they were: a 4:2:0 image of height 5 converts rows 0 to 3 and
    // leaves row 4 untouched.
    for (int y = 0; y + format.unit.height <= height; y += format.unit.height) {
        for (int x = 0; x + format.unit.width <= width; x += format.unit.width) {
            // The first pixel decides the form for the group. A merged image is measured as one
            // row: with blocks of 16, a merged 2 by 128 image is all body, while 2 by 127 is all
            // tail.
            encodeGroup(format, call, inBody(call, split.bodyWidth, x, y) ? split.body : split.tail, x, y,
                        format.unit);
        }
        // An empty luma means that there is no form for the odd pixel, which then keeps its old
        // bytes. The 1x1 group takes its chroma from that pixel alone.
        if (split.oddPixel.luma && width % 2 == 1) {
            encodeGroup(format, call, split.oddPixel, width - 1, y, {1, 1});
        }
    }
}

void expectSplits(const std::vector<Split<PlainForm>>& splits) {
    for (const Split<PlainForm>& split : splits) {
        for (const char* label : split.labels) {
            expectMatchesOnAnyColour(label, [&](Call& call) { encode(call, split); });
        }
    }
}

// After the 16s comes one 8 or one 4, not both: 14 gives 8, 23 gives 20, and 28 gives 24, which
// leaves 4 pixels to the tail.
int eightOrFour(int width) {
    return whole<16>(width) + (width % 16 >= 8 ? 8 : whole<4>(width % 16));
}

TEST(Forward, Bt601MatchesThePlainForms) {
    // An entry with a single form relies on the default whole<1>, which puts the full width in the
    // body. Those that spell out whole<1> with an empty tail do so to reach the last field, the
    // form of the odd pixel.
    expectSplits({
        {{"RGBToYCbCr_8u_C3R", "RGBToYCbCr_8u_AC4R", "RGBToYCbCr_8u_C3P3R", "RGBToYCbCr_8u_AC4P3R"},
         block,
         whole<16>,
         q16},
        {{"RGBToYCbCr_8u_P3R"}, q8, whole<8>, q16},
        {{"BGRToYCbCr420_8u_C3P3R", "BGRToYCrCb420_8u_C3P3R", "BGRToYCbCr420_8u_AC4P3R",
          "BGRToYCrCb420_8u_AC4P3R", "RGBToYCrCb420_8u_AC4P3R", "RGBToYCbCr420_8u_C3P3R",
          "BGRToYCbCr411_8u_C3P3R", "BGRToYCbCr411_8u_AC4P3R"},
         block,
         whole<16>,
         q18},
        {{"BGRToYCbCr420_8u_C3P2R"}, q6, whole<16>, q18},
        {{"BGRToYCbCr420_8u_AC4P2R", "RGBToYCbCr420_8u_C4P2R"}, q6, whole<8>, q18},
        {{"RGBToYCbCr420_8u_C3P2R"}, q14},
        {{"BGRToYCbCr422_8u_AC4C2R", "BGRToCbYCr422_8u_AC4C2R"}, block, whole<1>, {}, q16},
        {{"BGRToYCbCr422_8u_C3C2R", "RGBToYCbCr422_8u_C3C2R", "RGBToYCrCb422_8u_C3C2R"},
         block,
         whole<1>,
         {},
         reference(0x802000, 16)},
        {{"BGRToYCbCr422_8u_AC4P3R"}, block, whole<16>, reference(0x1004000, 17), q16},
        {{"BGRToYCbCr422_8u_C3P3R", "RGBToYCbCr422_8u_C3P3R"},
         block,
         eightOrFour,
         reference(0x1004000, 17),
         q16},
        {{"RGBToYCbCr422_8u_P3C2R", "RGBToYCrCb422_8u_P3C2R"},
         block,
         eightOrFour,
         reference(0x1010000, 17),
         q16},
    });
}

TEST(Forward, Bt709MatchesThePlainForms) {
    expectSplits({
        {{"BGRToYCbCr420_709CSC_8u_C3P3R", "BGRToYCrCb420_709CSC_8u_C3P3R", "BGRToYCbCr420_709CSC_8u_C3P2R"},
         cscBody(subtractedFloors, 16448),
         whole<16>,
         cscTail},
        {{"BGRToYCbCr420_709CSC_8u_AC4P2R"}, cscBody(subtractedFloors, 16400), whole<8>, cscTail},
        {{"BGRToYCbCr420_709CSC_8u_AC4P3R", "BGRToYCrCb420_709CSC_8u_AC4P3R"},
         cscBody(floors, 16448),
         whole<8>,
         cscTail},
        {{"BGRToYCbCr420_709HDTV_8u_AC4P3R"}, hdtvBody, whole<8>, hdtvTail(33587200, 18)},
        {{"BGRToCbYCr422_709HDTV_8u_C3C2R"}, hdtvBody, whole<1>, {}, hdtvTail(8421376, 16)},
    });
}

TEST(Forward, FourChannelHdtvAsksForVbmiFirstAndIsTheSameEitherWay) {
    const char* const label = "BGRToCbYCr422_709HDTV_8u_AC4C2R";
    for (const bool vbmi : vbmiAnswers()) {
        SubstituteCore core;
        core.vbmi = vbmi;
        // An empty call is refused for its size, yet the feature has been asked for once, so the
        // query precedes that check. The count is read before the full comparison, whose runs may
        // ask again.
        EXPECT_EQ(Call(operation(label), {0, 0}).run(), SizeError);
        EXPECT_EQ(core.featureQueries, 1);
        expectSplits({{{label}, hdtvBody, whole<1>, {}, hdtvTail(8421376, 16)}});
    }
}

TEST(Forward, YuvMatchesThePlainForms) {
    // RGBToYUV422_8u_C3C2R names this form twice, since without one for the odd pixel the
    // reference would leave that pixel unwritten.
    const PlainForm rounded = yuvQ16(32768, 32768);
    expectSplits({
        {{"RGBToYUV_8u_C3R"}, flooredTerm, whole<16>, yuvQ16(0, 32767)},
        {{"RGBToYUV_8u_AC4R"}, rounded},
        {{"RGBToYUV_8u_C3P3R"}, flooredTerm, whole<8>, yuvQ16(0, 32767)},
        {{"RGBToYUV_8u_P3R"}, flooredTerm, whole<16>, yuvQ15},
        {{"RGBToYUV_8u_AC4P4R"}, doubledLuma, whole<8>, rounded},
        {{"RGBToYUV422_8u_P3R", "RGBToYUV422_8u_P3"}, pairQuarter, whole<16>, yuvQ16(0, 65535), oddQ15(0, 0)},
        {{"RGBToYUV422_8u_C3C2R"}, pairQ14(1), whole<16>, rounded, rounded},
        {{"RGBToYUV420_8u_P3R", "RGBToYUV420_8u_P3"}, yuvQ16(0, 0x1FFFF)},
        {{"BGRToYUV420_8u_AC4P3R"}, blockDoubledLuma, whole<16>, yuvQ16(0, 0x1FFFF)},
    });
}

TEST(Forward, YuvFromThreeChannelsDependsOnAlignment) {
    const auto reference = [](Call& call) {
        // Starts false for a merged 4:2:2 image, which takes the unaligned forms whatever its
        // addresses.
        bool isAligned = !isMerged(call);
        for (const GuardedPlane* plane :
             {&call.source[0], &call.destination[0], &call.destination[1], &call.destination[2]}) {
            // The low four bits of the combined value are clear only if address and step are both
            // multiples of 16. One failing plane settles it for the image.
            isAligned =
                isAligned && (reinterpret_cast<std::uintptr_t>(plane->row()) | plane->step()) % 16 == 0;
        }
        if (contains(call.operation.name, "420")) {
            return encode(call, {{}, roundedTerm, whole<8>, blockQ14(isAligned ? 0 : 2)});
        }
        // Alignment shifts the 4:2:2 forms by one place: pairQ14(0) is the aligned tail but the
        // unaligned body. For 4:2:0, above, just the tail changes.
        encode(call, {{},
                      isAligned ? roundedTerm : pairQ14(0),
                      whole<16>,
                      isAligned ? pairQ14(0) : yuvQ16(0, 65535),
                      oddQ15(0x3FFF, 0x7FFF)});
    };
    std::vector<RoiSize> sizes = videoSizes();
    // Without padding, 32 pixels take 96 bytes of RGB, 32 of luma and 16 of chroma, so even a
    // contiguous image can have aligned steps. Its 224 pixels stay under the 256 from which rows
    // are merged.
    sizes.push_back({32, 7});
    for (const char* label :
         {"RGBToYUV422_8u_C3P3R", "RGBToYUV422_8u_C3P3", "RGBToYUV420_8u_C3P3R", "RGBToYUV420_8u_C3P3"}) {
        for (const Placement placement :
             {Placement{.edge = Edge::start, .gap = 16, .stepMultiple = 16},
              Placement{.edge = Edge::start, .gap = 8, .stepMultiple = 16}, Placement{.edge = Edge::start}}) {
            expectMatchesOnAnyColour(label, reference, {.sizes = sizes, .placement = placement});
        }
    }
}

TEST(Forward, AnyOnePointerOrStepSpoilsTheAlignment) {
    // The two tails of 4:2:0 differ for one colour in 8192.
    constexpr u8 pair[] = {0, 34, 53, 0, 34, 53};
    constexpr int none = 8;
    // Turns 0 to 3 shift one pointer by 8, turns 4 to 7 widen one step to 24, and turn 8 is the
    // aligned control. A width of 2 is below the body's 8, so the luma comes from the tail.
    for (int spoilt = 0; spoilt <= none; ++spoilt) {
        alignas(16) u8 memory[4][64]{};
        const auto plane = arrayOf<4>([&](int i) { return memory[i] + (spoilt == i ? 8 : 0); });
        const auto step = arrayOf<4>([&](int i) { return spoilt == 4 + i ? 24 : 16; });
        std::memcpy(plane[0], pair, sizeof pair);
        ASSERT_EQ(zmviRGBToYUV420_8u_C3P3R(plane[0], step[0], &plane[1], &step[1], {2, 2}), NoError);
        EXPECT_EQ(*plane[1], spoilt == none ? 25 : 26) << spoilt;
    }
}

// ---- The three-tap filter

constexpr const char* filteredLabel = "RGBToCbYCr422_8u_C3C2R";
constexpr const char* gammaLabel = "RGBToCbYCr422Gamma_8u_C3C2R";

// `pair(x, even, odd, carried)` gives the bytes of a pair, and replaces the carried terms.
void encodeFiltered(Call& call, int (*map)(int), const auto& pair) {
    const Format format(call.operation.label());
    for (int y = 0; y < call.size.height; ++y) {
        const auto pixel = [&](int x) {
            return arrayOf<3>([&](int c) { return map(format.rgb(call, c, x, y)); });
        };
        // Reset for each row: the first pair has no odd pixel before it, so its sum lacks about a
        // quarter of the weight.
        TwoChroma carried{};
        int x = 0;
        for (; x + 1 < call.size.width; x += 2) {
            const std::array<int, 4> bytes = pair(x, pixel(x), pixel(x + 1), carried);
            std::copy(bytes.begin(), bytes.end(), call.destination[0].row(y) + 2 * x);
        }
        // An even width ends here. An odd last pixel is converted by itself, without the carried
        // terms, and gets no Cr because the row ends before its place.
        if (x == call.size.width) continue;
        put(format, call, 0, x, y, q16.luma(pixel(x)));
        put(format, call, 1, x, y, q16.chroma({pixel(x)})[0]);
    }
}

// Weighs chroma about 1:2:1 over the previous odd pixel, the even one and the odd one; the weights
// are already in the terms. The exchange hands over the old odd term and stores the new one for
// the next pair. For blue 255 in the gamma form, the even term is 1834215 and the odd one 916980:
// the first pair gives (2751195 + 0x403FFF) >> 15 = 212, and the next, with 916980 carried, 240.
int filter(int even, int odd, int& carried, int addend, int shift) {
    return (even + odd + std::exchange(carried, odd) + addend) >> shift;
}

TEST(Forward, FilterCarriesItsTermsFromTheBodyIntoTheTail) {
    const auto reference = [](Call& call) {
        const int body = whole<16>(call.size.width);
        const auto pair = [&](int x, Three even, Three odd, TwoChroma& carried) {
            if (x < body) {
                const auto luma = termLuma(rounds, yQ14, 1056, 6);
                return std::array{
                    filter(rounds(even, cbQ14, 8), rounds(odd, {-1212, -2384, 3596}, 8), carried[0], 16448,
                           7),
                    luma(even),
                    filter(rounds(even, crQ14, 8), rounds(odd, {3596, -3015, -582}, 8), carried[1], 16448, 7),
                    luma(odd)};
            }
            // Body terms are in units of 1/128 and tail terms in units of 1/65536, so what the
            // last body pair carried is multiplied by 512, once, before the first tail pair uses
            // it. With an empty body the carried terms are 0 and stay so.
            if (x == body) carried = {carried[0] * 512, carried[1] * 512};
            return std::array{
                filter(dot(even, cb601, 1), dot(odd, cb601, 2), carried[0], 0x807FFF, 16), q16.luma(even),
                filter(dot(even, cr601, 1), dot(odd, cr601, 2), carried[1], 0x807FFF, 16), q16.luma(odd)};
        };
        encodeFiltered(
            call, [](int sample) { return sample; }, pair);
    };
    expectMatchesOnAnyColour(filteredLabel, reference);
}

TEST(Forward, GammaFormFiltersCorrectedSamples) {
    // The BT.709 transfer curve on a scale of 0 to 255, linear below 5. Ties go to even: sample 1
    // gives 4.5 and becomes 4, sample 3 gives 13.5 and becomes 14.
    const auto curve = [](int i) {
        return static_cast<int>(
            std::rint(i < 5 ? 4.5 * i : 255 * (1.099 * std::pow(i / 255.0, 0.45) - 0.099)));
    };
    // Body and tail share one scale here, so the position is ignored and the carried terms need no
    // conversion.
    const auto pair = [](int, Three even, Three odd, TwoChroma& carried) {
        const auto luma = exactLuma({8422, 16515, 3212}, 0x84000, 15);
        return std::array{
            filter(dot(even, {-2426, -4769, 7193}), dot(odd, {-1213, -2385, 3596}), carried[0], 0x403FFF, 15),
            luma(even),
            filter(dot(even, {7193, -6030, -1164}), dot(odd, {3596, -3015, -582}), carried[1], 0x403FFF, 15),
            luma(odd)};
    };
    for (const bool vbmi : vbmiAnswers()) {
        SubstituteCore core;
        core.vbmi = vbmi;
        expectMatchesOnAnyColour(gammaLabel, [&](Call& call) { encodeFiltered(call, curve, pair); });
    }
}

// Colours are given as R, G, B and results as Y, Cb, Cr, whatever order the label has. Widths such
// as 17 = 16 + 1 or 36 = 32 + 4 end just past a body, so the first pixel shows the body's form and
// the last one the tail's. Where a width is odd in packed 4:2:2, the last Cr is -1 for want of
// room.
TEST(Forward, GivesTheWorkedColours) {
    expectWorked({
        {"RGBToYCbCr_8u_C3R", 17, {0, 0, 0}, {16, 128, 128}, {16, 128, 128}},
        {"RGBToYCbCr_8u_AC4R", 17, {255, 255, 255}, {235, 128, 128}, {235, 128, 128}},
        {"RGBToYCbCr_8u_AC4P3R", 17, {255, 0, 0}, {82, 90, 240}, {82, 90, 240}},
        {"RGBToYCbCr_8u_C3P3R", 17, {100, 150, 200}, {137, 157, 102}, {137, 157, 103}},
        {"RGBToYCbCr_8u_P3R", 9, {39, 39, 39}, {49, 128, 128}, {50, 128, 128}},
        {"RGBToYCbCr_8u_P3R", 9, {255, 255, 255}, {235, 128, 128}, {235, 128, 128}},
        {"BGRToYCrCb420_8u_C3P3R", 18, {0, 255, 0}, {145, 54, 34}, {145, 53, 34}},
        {"BGRToYCbCr411_8u_C3P3R", 20, {0, 0, 255}, {41, 240, 110}, {41, 240, 110}},
        {"RGBToYCbCr420_8u_C3P2R", 2, {255, 0, 0}, {81, 90, 239}, {81, 90, 239}},
        {"BGRToYCbCr420_8u_AC4P2R", 10, {1, 1, 1}, {16, 128, 128}, {17, 128, 128}},
        {"RGBToYCbCr422_8u_C3C2R", 3, {0, 1, 51}, {21, 150, 124}, {22, 150, -1}},
        {"RGBToYCbCr422_8u_C3P3R", 14, {0, 255, 0}, {145, 54, 34}, {145, 53, 34}},
        {filteredLabel, 4, {0, 0, 255}, {41, 212, 114}, {41, 240, 110}},
        {filteredLabel, 36, {100, 150, 200}, {137, 150, 109}, {137, 157, 103}},
        {gammaLabel, 3, {5, 5, 44}, {44, 154, 124}, {43, 163, -1}},
        {"BGRToYCbCr420_709CSC_8u_AC4P3R", 10, {255, 0, 0}, {63, 102, 240}, {63, 102, 240}},
        {"BGRToYCbCr420_709CSC_8u_C3P3R", 34, {39, 39, 39}, {49, 128, 128}, {50, 128, 128}},
        {"BGRToYCbCr420_709HDTV_8u_AC4P3R", 10, {0, 0, 0}, {1, 128, 128}, {1, 128, 128}},
        {"BGRToYCbCr420_709HDTV_8u_AC4P3R", 10, {255, 255, 0}, {237, 1, 140}, {237, 1, 140}},
        {"BGRToCbYCr422_709HDTV_8u_C3C2R", 3, {0, 0, 255}, {18, 254, 116}, {18, 254, -1}},
        {"BGRToCbYCr422_709HDTV_8u_AC4C2R", 3, {255, 255, 255}, {254, 128, 128}, {254, 128, -1}},
        {"RGBToYUV_8u_C3R", 17, {255, 255, 255}, {254, 127, 127}, {255, 128, 128}},
        {"RGBToYUV_8u_P3R", 17, {255, 0, 0}, {76, 90, 255}, {76, 90, 255}},
        {"RGBToYUV_8u_AC4P4R", 9, {0, 0, 0}, {0, 127, 127}, {0, 128, 128}},
        {"RGBToYUV422_8u_P3R", 19, {1, 1, 1}, {0, 128, 128}, {1, 127, 127}},
        {"RGBToYUV422_8u_P3R", 17, {128, 4, 39}, {44, 125, 202}, {45, 124, 199}},
        {"RGBToYUV422_8u_C3C2R", 18, {0, 0, 0}, {0, 127, 127}, {0, 128, 128}},
        {"RGBToYUV420_8u_C3P3R", 10, {0, 0, 255}, {29, 239, 102}, {29, 239, 102}},
        {"BGRToYUV420_8u_AC4P3R", 18, {1, 1, 1}, {0, 128, 128}, {1, 128, 128}},
    });
}

}  // namespace
}  // namespace zmv::test

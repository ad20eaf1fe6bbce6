// YCbCr and YUV to RGB, against plain forms.
#include <algorithm>

#include "format.hpp"

namespace zmv::test {
namespace {

// R, G and B before saturation, from Y as it is and from Cb and Cr less 128.
using Form = std::function<Three(int y, int u, int v)>;

// Luma, then Cr in red, Cb in green, Cr in green and Cb in blue, all without their signs.
using Coefficients = std::array<int, 5>;

// All fraction bits are kept until one right shift, which floors negative sums too. The addends
// are on the scale of 1 << shift, so half of that rounds and zero truncates. With qa, Y 80 and
// neutral chroma give 76282 * 64 + 32768 = 4914816, and >> 16 makes that 74, just short of 75.
Form exact(Coefficients k, int black, Three addends, int shift = 16) {
    return [=](int y, int u, int v) {
        const int luma = k[0] * (y - black);
        return Three{(luma + k[1] * v + addends[0]) >> shift,
                     (luma - k[2] * u - k[3] * v + addends[1]) >> shift,
                     (luma + k[4] * u + addends[2]) >> shift};
    };
}

// Green's products are floored and then subtracted.
Form subtracting(Coefficients k, int black, int addend, int shift) {
    return [=](int y, int u, int v) {
        // Each product drops 9 bits on its own, and the addend joins after that, so 4 is a half
        // when shift is 3. The coefficients must therefore be scaled by 1 << (9 + shift). In v12,
        // Y 80 gives 305216 >> 9 = 596, then (596 + 4) >> 3 = 75, where qa gives 74.
        const int luma = (k[0] * (y - black) >> 9) + addend;
        return Three{(luma + (k[1] * v >> 9)) >> shift, (luma - (k[2] * u >> 9) - (k[3] * v >> 9)) >> shift,
                     (luma + (k[4] * u >> 9)) >> shift};
    };
}

// Green's products are negated and then floored.
Form negating(Coefficients k, int black, int bits, int shift) {
    // For a product that does not divide evenly, each green term ends one unit lower than in
    // subtracting: -(1 >> 9) is 0, but -1 >> 9 is -1. There is no addend, so results are floored:
    // v13t turns Y 235 into 9536 * 219 >> 9 = 4078, then 4078 >> 4 = 254.
    return [=](int y, int u, int v) {
        const int luma = k[0] * (y - black) >> bits;
        return Three{(luma + (k[1] * v >> bits)) >> shift,
                     (luma + (-k[2] * u >> bits) + (-k[3] * v >> bits)) >> shift,
                     (luma + (k[4] * u >> bits)) >> shift};
    };
}

Three v12f(int y, int u, int v) {
    // Adding 128 back to the chroma keeps the products non-negative for byte samples, so this
    // division floors. The constants join the Y and chroma offsets with a rounding half: for red,
    // 149 + 1634 - 4 = 1779. Grey 128 gives red (1192 + 1634 - 1779) >> 3 = 130, but green 1048 >>
    // 3 = 131.
    const auto t = [](int c, int x) { return c * x / 512; };
    return {(t(4769, y) + t(6537, v + 128) - 1779) >> 3,
            (t(4769, y) - (t(1605, u + 128) + t(3330, v + 128) - 1089)) >> 3,
            (t(4769, y) + t(8263, u + 128) - 2211) >> 3};
}

// Half of 1 << 16, so it rounds only together with the default shift of exact.
constexpr Three half{32768, 32768, 32768};
// Scaled by 4096, so the shifts of a form that uses them must add up to 12; bt601Q16 is scaled by
// 65536 and needs 16.
constexpr Coefficients bt601Q12{4769, 6537, 1605, 3330, 8263};
constexpr Coefficients bt601Q16{76284, 104595, 25690, 53281, 132186};

Three qf(int y, int u, int v) {
    // 128 is added back because the addends already take off both offsets. For red those come to
    // 16 * 76284 + 128 * 104595 = 14608704, and the other -57 is no rounding half, so white (235,
    // 128, 128) ends at 254.
    return exact(bt601Q16, 0, {-14608761, 8887730, -18140365})(y, u + 128, v + 128);
}

const Form v12 = subtracting(bt601Q12, 16, 4, 3);
const Form v13 = subtracting({9535, 13074, 3211, 6660, 16523}, 16, 8, 4);
const Form v13t = negating({9536, 13074, 3203, 6660, 16523}, 16, 9, 4);
const Form qa = exact({76282, 104593, 25689, 53279, 132184}, 16, half);
const Form qb = exact(bt601Q16, 16, half);

// Cb (1) or Cr (2) for a pixel, or -1 if the pixel is not converted.
int chromaFor(const Format& format, Call& call, int component, int x, int y) {
    const u8* const own = format.coded(call, component, x, y);
    if (own != nullptr) {
        // In the Filter conversions an odd column lies between two chroma samples and takes their
        // mean, with halves rounded up. Where there is no next sample, it keeps its own.
        const bool between = x % 2 == 1 && contains(call.operation.name, "Filter");
        const u8* const next = between ? format.coded(call, component, x + 1, y) : nullptr;
        return next != nullptr ? (*own + *next + 1) / 2 : *own;
    }
    // A lone packed pixel has just one chroma sample, so 3 - component swaps 1 and 2 and that
    // sample serves as both. In the worked colour {100, 200, 0} at width 1, Cr is thus read as
    // 200, and red is 100 + 1.14 * 72 = 182.
    if (format.isPacked() && x == 0) return *format.coded(call, 3 - component, x, y);
    // A last group that is cut short before its chroma borrows that of the group before it.
    if (format.isPacked() || format.unit.width == 4) {
        return *format.coded(call, component, x - format.unit.width, y);
    }
    return -1;
}

void decode(Call& call, const Split<Form>& split) {
    const Format format(call.operation.label());
    const auto [width, height] = call.size;
    const bool writesAlpha = call.operation.destination.stride == 4 && !call.operation.destination.skipsAlpha;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int cb = chromaFor(format, call, 1, x, y);
            // Samples are bytes, so a negative value can only be the -1 of chromaFor. The
            // destination pixel is then left as it was.
            if (cb < 0) continue;
            // An empty oddPixel tests false, so the tail serves every pixel outside the body.
            // Where it is set it takes the last pixel of an odd row: YUV422ToRGB_8u_P3R at width 3
            // has green 105 in the first pixel and 104 in the last.
            const Form& rest = split.oddPixel && x == whole<2>(width) ? split.oddPixel : split.tail;
            const Form& form = inBody(call, split.bodyWidth, x, y) ? split.body : rest;
            const Three rgb =
                form(*format.coded(call, 0, x, y), cb - 128, chromaFor(format, call, 2, x, y) - 128);
            for (int c = 0; c < 3; ++c) {
                // The forms may leave the byte range in both directions, so they are saturated
                // here, after their last shift.
                format.rgb(call, c, x, y) = static_cast<u8>(std::clamp(rgb[c], 0, 255));
            }
            if (writesAlpha) format.rgb(call, 3, x, y) = contains(call.operation.name, "AC4R") ? 0 : 0xA7;
        }
    }
}

void expectSplits(const std::vector<Split<Form>>& splits, const std::vector<RoiSize>& sizes = videoSizes()) {
    for (const Split<Form>& split : splits) {
        for (const char* label : split.labels) {
            expectMatchesOnAnyColour(label, [&](Call& call) { decode(call, split); }, {.sizes = sizes});
        }
    }
}

// A rest of 12 to 15 adds 4 to the body and not 12. Width 30 has a rest of 14, and 14 % 8 is 6, so
// the body is 16 + 4 = 20.
int fourOrEight(int width) {
    const int rest = width % 16;
    return width - rest + (rest % 8 >= 4 ? 4 : whole<8>(rest));
}

// At least two pixels stay outside the body, even at a multiple of 16: width 32 gives 16 * (15 /
// 8) = 16, and width 34 gives 32. Width 1 gives 0, because -1 / 8 truncates to 0.
int beforeTheLastPair(int width) {
    return 16 * ((width / 2 - 1) / 8);
}

TEST(Inverse, Bt601MatchesThePlainForms) {
    // Each entry holds the labels that share its forms, the body form, the function giving the
    // body's width, the tail form and, if need be, the form of an odd last pixel.
    expectSplits({
        {{"YCbCrToRGB_8u_C3R"}, v12, fourOrEight, qa},
        {{"YCbCrToRGB_8u_P3C3R", "YCbCrToBGR_8u_P3C3R"}, v12, whole<4>, qa},
        {{"YCbCrToBGR_8u_P3C4R"}, v13},
        {{"YCbCrToRGB_8u_P3C4R", "CbYCr422ToBGR_8u_C2C4R"}, v13, whole<8>, qa},
        {{"YCbCrToRGB_8u_AC4R"}, exact(bt601Q16, 16, {})},
        {{"YCbCrToRGB_8u_P3R"}, v13t, whole<4>, qb},
        {{"YCbCr422ToRGB_8u_C2C3R", "YCbCr422ToBGR_8u_C2C3R", "YCrCb422ToRGB_8u_C2C3R",
          "YCrCb422ToBGR_8u_C2C3R", "YCbCr422ToRGB_8u_C2C4R", "YCbCr422ToBGR_8u_C2C4R",
          "YCrCb422ToRGB_8u_C2C4R", "YCrCb422ToBGR_8u_C2C4R"},
         v12,
         whole<16>,
         qa},
        {{"CbYCr422ToRGB_8u_C2C3R"}, v12, whole<32>, qa},
        {{"YCbCr422ToBGR_8u_P3C3R"}, v12, whole<16>, qf},
        {{"YCbCr422ToRGB_8u_P3C3R"}, v12, whole<32>, qf},
        {{"YCbCr422ToRGB_8u_C2P3R", "YCrCb422ToRGB_8u_C2P3R"}, v13t, whole<4>, qf},
        {{"YCbCr411ToBGR_8u_P3C3R", "YCbCr411ToBGR_8u_P3C4R"},
         v12,
         whole<4>,
         exact({76294, 104595, 25625, 53281, 132186}, 16, half)},
        {{"YCrCb420ToRGB_8u_P3C4R"}, v13, whole<8>, qb},
        {{"YCbCr420ToBGR_8u_P3C4R"}, v12f},
        {{"YCrCb420ToBGR_Filter_8u_P3C4R"},
         subtracting(bt601Q12, 16, 0, 3),
         beforeTheLastPair,
         exact(bt601Q12, 16, {}, 12)},
        {{"YCbCr420ToRGB_8u_P3C3R"}, v12, whole<32>, qb},
        {{"YCbCr420ToBGR_8u_P3C3R", "YCbCr420ToRGB_8u_P2C3R", "YCbCr420ToBGR_8u_P2C3R",
          "YCrCb420ToRGB_8u_P2C3R", "YCrCb420ToBGR_8u_P2C3R", "YCbCr420ToRGB_8u_P2C4R",
          "YCbCr420ToBGR_8u_P2C4R", "YCrCb420ToRGB_8u_P2C4R", "YCrCb420ToBGR_8u_P2C4R"},
         v12,
         whole<16>,
         qb},
    });
}

TEST(Inverse, Bt709MatchesThePlainForms) {
    constexpr Coefficients cscQ13{9535, 14688, 1745, 4375, 17326};
    const Form cscTail = exact({76284, 117506, 13959, 34996, 138609}, 16, half);
    // 16 * 512 makes the luma term exactly 16 * Y, so only the chroma products lose bits. For
    // {100, 120, 128} green is (1608 + 24) >> 4 = 102 here, while hdtvTail gives 101.
    const Form hdtvBody = subtracting({16 * 512, 12616, 1499, 3760, 14877}, 0, 8, 4);
    const Form hdtvTail = exact({65536, 100925, 11993, 30081, 119013}, 0, half);
    expectSplits({
        {{"YCbCrToBGR_709CSC_8u_P3C3R", "YCbCrToBGR_709CSC_8u_P3C4R"},
         subtracting(cscQ13, 16, 4, 4),
         whole<16>,
         cscTail},
        {{"YCbCr420ToBGR_709CSC_8u_P3C3R"}, subtracting(cscQ13, 16, 0, 4), whole<16>, cscTail},
        {{"CbYCr422ToBGR_709HDTV_8u_C2C3R", "CbYCr422ToBGR_709HDTV_8u_C2C4R"}, hdtvBody, whole<8>, hdtvTail},
        {{"YCbCr420ToBGR_709HDTV_8u_P3C4R"}, hdtvBody, whole<16>, hdtvTail},
    });
}

TEST(Inverse, YuvMatchesThePlainForms) {
    constexpr Coefficients set74711{65536, 74711, 25821, 38076, 133169};
    constexpr Coefficients set9338{8192, 9338, 3227, 4759, 16645};
    constexpr Coefficients set9339{8192, 9339, 3228, 4760, 16646};
    const Form truncated = exact(set74711, 0, {});
    const Form rounded = exact(set74711, 0, half);
    // Red and blue round while green truncates, so one pixel can mix both.
    const Form butGreen = exact(set74711, 0, {32768, 0, 32768});
    const Form set74710 = exact({65536, 74710, 25820, 38075, 133168}, 0, {});
    // 8192 * Y >> 12 is exactly 2 * Y, which the final shift halves again.
    const Form halving = negating(set9338, 0, 12, 1);
    const Form sixteenY = subtracting({16 * 512, 9338, 3227, 4759, 16646}, 0, 8, 4);
    expectSplits({
        {{"YUVToRGB_8u_AC4R"}, butGreen},
        {{"YUVToRGB_8u_P3R"}, set74710},
        {{"YUVToRGB_8u_P3C3R"}, halving, whole<16>, set74710},
        {{"YUVToRGB_8u_C3R"}, negating(set9339, 0, 13, 0), whole<8>, butGreen},
        {{"YUVToRGB_8u_C3C4R"}, subtracting({8 * 512, 4669, 1614, 2380, 8323}, 0, 4, 3), whole<8>, rounded},
        {{"YUV422ToRGB_8u_P3C3R", "YUV422ToRGB_8u_P3C3"}, halving, whole<16>, truncated},
        {{"YUV422ToRGB_8u_P3R", "YUV422ToRGB_8u_P3"},
         halving,
         whole<16>,
         truncated,
         exact(set9338, 0, {}, 13)},
        {{"YUV422ToRGB_8u_P3AC4R"}, sixteenY, whole<4>, truncated},
        {{"YUV420ToRGB_8u_P3C3R", "YUV420ToRGB_8u_P3C3"}, halving},
        {{"YUV420ToBGR_8u_P3C3R"}, negating(set9339, 0, 12, 1)},
        {{"YUV420ToRGB_8u_P3R", "YUV420ToRGB_8u_P3"}, truncated},
        {{"YUV420ToRGB_8u_P3AC4R"}, sixteenY, whole<4>, rounded},
    });

    // A packed row of one pixel is not rounded.
    std::vector<RoiSize> wider = videoSizes();
    // Width 1 needs another form, so it is taken out here and checked on its own below.
    std::erase_if(wider, [](RoiSize size) { return size.width == 1; });
    expectSplits({{{"YUV422ToRGB_8u_C2C3R"}, halving, whole<16>, rounded}}, wider);
    expectMatches(operation("YUV422ToRGB_8u_C2C3R"),
                  [&](Call& call) {
                      // The labels may stay empty, since decode takes its format from the call and
                      // does not read them.
                      decode(call, {{}, truncated});
                  },
                  {.sizes = {{1, 50}}});
}

TEST(Inverse, GivesTheWorkedColours) {
    // After the width and the coded colour come two results, which differ where the two ends of
    // the row use different forms. In the first entry 75 comes from v12 in the body and 74 from qa
    // past it.
    expectWorked({
        {"YCbCr422ToRGB_8u_C2C3R", 18, {80, 128, 128}, {75, 75, 75}, {74, 74, 74}},
        {"YCbCr422ToBGR_8u_C2C4R", 3, {82, 90, 240}, {255, 1, 0}, {255, 1, 0}},
        {"YCbCr422ToBGR_8u_P3C3R", 18, {235, 128, 128}, {255, 255, 255}, {254, 254, 254}},
        {"YCbCrToRGB_8u_P3R", 7, {235, 128, 128}, {254, 254, 254}, {255, 255, 255}},
        {"YCbCrToRGB_8u_C3R", 12, {16, 128, 128}, {0, 0, 0}, {0, 0, 0}},
        {"YCbCr420ToBGR_8u_P3C4R", 2, {128, 128, 128}, {130, 131, 130}, {130, 131, 130}},
        {"YCbCr420ToBGR_709CSC_8u_P3C3R", 18, {235, 128, 128}, {254, 254, 254}, {255, 255, 255}},
        {"CbYCr422ToBGR_709HDTV_8u_C2C3R", 18, {150, 44, 21}, {0, 215, 0}, {0, 214, 0}},
        {"CbYCr422ToBGR_709HDTV_8u_C2C4R", 10, {100, 120, 128}, {100, 102, 85}, {100, 101, 85}},
        {"YUVToRGB_8u_C3R", 9, {0, 0, 3}, {0, 122, 0}, {0, 123, 0}},
        {"YUVToRGB_8u_C3C4R", 9, {0, 0, 6}, {0, 122, 0}, {0, 121, 0}},
        {"YUVToRGB_8u_AC4R", 1, {100, 128, 127}, {99, 100, 100}, {99, 100, 100}},
        {"YUV422ToRGB_8u_P3R", 3, {0, 6, 30}, {0, 105, 0}, {0, 104, 0}},
        {"YUV422ToRGB_8u_C2C3R", 1, {100, 200, 0}, {182, 29, 246}, {182, 29, 246}},
        {"YUV420ToBGR_8u_P3C3R", 2, {0, 0, 178}, {57, 20, 0}, {57, 20, 0}},
        {"YUV422ToRGB_8u_P3AC4R", 9, {0, 0, 0}, {0, 125, 0}, {0, 124, 0}},
        {"YUV420ToRGB_8u_P3AC4R", 6, {0, 0, 66}, {0, 87, 0}, {0, 86, 0}},
    });
}

}  // namespace
}  // namespace zmv::test

// The forward forms, one pixel or one group of pixels at a time.
#pragma once

#include <algorithm>

#include "format.hpp"

namespace zmv::test {

// The 1, 2 or 4 pixels that share their chroma.
using Group = std::vector<Three>;
using TwoChroma = std::array<int, 2>;

struct PlainForm {
    std::function<int(Three)> luma;
    // Takes the whole group and returns Cb before Cr, or U before V.
    std::function<TwoChroma(const Group&)> chroma;
};

inline int total(const Group& group, const std::function<int(Three)>& valueOf) {
    int sum = 0;
    for (const Three& pixel : group) sum += valueOf(pixel);
    return sum;
}

inline Three sums(const Group& group) {
    return arrayOf<3>([&](int c) { return total(group, [=](Three pixel) { return pixel[c]; }); });
}

// The base-2 logarithm for the sizes in use: 1, 2 and 4 give 0, 1 and 2. Adding it to a shift
// turns a sum over the group into a mean. It would not hold for a group of 8.
inline int bits(const Group& group) {
    return static_cast<int>(group.size()) / 2;
}

// ---- Ways to weigh a pixel, each giving the sum of products over 2^shift

using Weigh = int (*)(Three, Three, int);

// One floor for the whole sum, and with the default shift of 0 no loss at all.
inline int dot(Three p, Three w, int shift = 0) {
    return (p[0] * w[0] + p[1] * w[1] + p[2] * w[2]) >> shift;
}

// Flooring each product can end lower than dot: three products of 3 with a shift of 2 give 0,
// whereas dot gives 9 >> 2 = 2.
inline int floors(Three p, Three w, int shift) {
    return (p[0] * w[0] >> shift) + (p[1] * w[1] >> shift) + (p[2] * w[2] >> shift);
}

// The shift works on the magnitude and the sign is put back afterwards. With no addend, a product
// of -5 shifted by 1 gives -2, where floors gives -3.
inline int signsOutside(Three p, Three w, int shift, int addend) {
    int sum = 0;
    for (int c = 0; c < 3; ++c) sum += (w[c] < 0 ? -1 : 1) * ((p[c] * std::abs(w[c]) + addend) >> shift);
    return sum;
}

inline int subtractedFloors(Three p, Three w, int shift) {
    return signsOutside(p, w, shift, 0);
}

// Halves move away from zero: -6 shifted by 2 is -((6 + 2) >> 2) = -2. The shift must be at least
// 1.
inline int rounds(Three p, Three w, int shift) {
    return signsOutside(p, w, shift, 1 << (shift - 1));
}

inline auto exactLuma(Three w, int addend, int shift) {
    return [=](Three p) { return (dot(p, w) + addend) >> shift; };
}

// The products drop 8 bits first, so the weights need a scale of 1 << (8 + shift) and the addend
// one of 1 << shift.
inline auto termLuma(Weigh weigh, Three w, int addend, int shift) {
    return [=](Three p) { return (weigh(p, w, 8) + addend) >> shift; };
}

// The addend and shift are those for the whole group.
inline auto exactChroma(Three cb, Three cr, int addend, int shift) {
    return [=](const Group& g) {
        return TwoChroma{(dot(sums(g), cb) + addend) >> shift, (dot(sums(g), cr) + addend) >> shift};
    };
}

inline auto termChroma(Weigh weigh, Three cb, Three cr, int termShift, int addend, int shift) {
    return [=](const Group& g) {
        // The group's size is divided out in the shift of the terms, so one addend serves every
        // group size.
        const auto one = [&](Three w) { return (weigh(sums(g), w, termShift + bits(g)) + addend) >> shift; };
        return TwoChroma{one(cb), one(cr)};
    };
}

namespace plain {

// ---- BT.601

inline constexpr Three y601{16843, 33030, 6423};
// These weights add up to 0, as do those of cr601, so a grey pixel leaves just the addend.
inline constexpr Three cb601{-9699, -19071, 28770};
inline constexpr Three cr601{28770, -24117, -4653};
inline constexpr Three yQ14{4211, 8258, 1606};
inline constexpr Three cbQ14{-2425, -4768, 7193};
inline constexpr Three crQ14{7193, -6029, -1163};

inline PlainForm reference(int addend, int shift) {
    // 0x108000 is 16 * 65536 plus a half.
    return {exactLuma(y601, 0x108000, 16), exactChroma(cb601, cr601, addend, shift)};
}

inline const PlainForm q16 = reference(0x808000, 16);
// Two more bits of shift divide the sum of four pixels. The addend is 128 << 18 plus 32768, which
// is an eighth at this scale and not a half.
inline const PlainForm q18 = reference(0x2008000, 18);
// The luma weights are half of y601, for a total shift of 15. 2112 is 16 * 128 + 64 and 16448 is
// 128 * 128 + 64, offset and half together.
inline const PlainForm block{termLuma(floors, {8422, 16515, 3212}, 2112, 7),
                             termChroma(floors, cb601, cr601, 9, 16448, 7)};
// Copies the chroma of block, which must therefore be defined above it.
inline const PlainForm q8{termLuma(floors, y601, 128 + 16 * 256, 8), block.chroma};
// At a scale of 64, 1026 and 8194 are the offsets 16 and 128 plus 2, well below the half of 32.
inline const PlainForm q6{termLuma(rounds, yQ14, 1026, 6), termChroma(rounds, cbQ14, crQ14, 8, 8194, 6)};
inline const PlainForm q14{exactLuma(yQ14, 262144, 14), exactChroma(cbQ14, crQ14, 8388608, 16)};

// ---- BT.709

inline constexpr Three cb709{-6619, -22151, 28770};
inline constexpr Three cr709{28770, -26149, -2621};

inline const PlainForm cscTail{exactLuma({11993, 40239, 4063}, 1081344, 16),
                               exactChroma(cb709, cr709, 33587200, 18)};

inline PlainForm cscBody(Weigh weigh, int addend) {
    // The luma is floored term by term whatever weigh is; only the chroma follows it.
    return {termLuma(floors, {5997, 20120, 2032}, 2112, 7), termChroma(weigh, cb709, cr709, 9, addend, 7)};
}

inline PlainForm limited(const PlainForm& form) {
    // Captured by value, since callers pass a temporary that is gone before the form is used.
    return {[=](Three p) { return std::clamp(form.luma(p), 1, 254); },
            [=](const Group& g) {
                const auto [cb, cr] = form.chroma(g);
                return TwoChroma{std::clamp(cb, 1, 254), std::clamp(cr, 1, 254)};
            }};
}

inline const PlainForm hdtvBody =
    limited({termLuma(floors, {6980, 23429, 2359}, 64, 7),
             termChroma(floors, {-3834, -12911, 16744}, {16744, -15204, -1540}, 9, 8224, 6)});

inline PlainForm hdtvTail(int addend, int shift) {
    return limited({exactLuma({13959, 46858, 4719}, 32768, 16),
                    exactChroma({-7668, -25821, 33489}, {33489, -30409, -3080}, addend, shift)});
}

// ---- Analogue YUV

inline constexpr Three uQ15{-4816, -9469, 14286};
inline constexpr Three vQ15{20152, -16875, -3276};

// The luma weights add up to 65535 and nothing is added, so white gives 255 * 65535 >> 16 = 254.
// The chroma shift has no share for the group's size, so this form suits single pixels.
inline const PlainForm yuvQ15{exactLuma({19595, 38469, 7471}, 0, 16), exactChroma(uQ15, vQ15, 128 << 15, 15)};
inline const PlainForm flooredTerm{termLuma(floors, {19595, 38469, 7471}, 0, 8),
                                   termChroma(floors, uQ15, vQ15, 9, 128 << 6, 6)};

// U from blue and V from red, before their offset. The formula is given the channel and its factor.
inline auto differences(int uFactor, int vFactor, const std::function<int(const Group&, int, int)>& formula) {
    return [=](const Group& g) {
        // Channel 2 is blue and channel 0 is red. The 128 comes after the formula's last shift, so
        // that shift floors a signed value.
        return TwoChroma{formula(g, 2, uFactor) + 128, formula(g, 0, vFactor) + 128};
    };
}

inline PlainForm yuvQ16(int a, int d) {
    // The weights add up to 65536, so grey cancels out and leaves d alone. The luma in the
    // difference is the unrounded dot, not the result of exactLuma.
    constexpr Three w{19595, 38470, 7471};
    return {exactLuma(w, a, 16), differences(32244, 57475, [=](const Group& g, int c, int factor) {
                return ((65536 * sums(g)[c] - dot(sums(g), w) + d) >> 16) * factor >> (16 + bits(g));
            })};
}

inline PlainForm oddQ15(int u, int v) {
    constexpr Three w{9798, 19235, 3736};
    return {exactLuma(w, 0, 15), differences(16121, 28737, [=](const Group& g, int c, int factor) {
                // Only the first pixel of the group counts. The weights add up to 32769, so grey
                // 100 with u = 0 leaves -100 >> 15 = -1, and U becomes 127.
                return ((32768 * g[0][c] - dot(g[0], w) + (c == 2 ? u : v)) >> 15) * factor >> 15;
            })};
}

inline PlainForm blockQ14(int e) {
    constexpr Three w{4899, 9617, 1868};
    return {exactLuma(w, e, 14), differences(8061, 14369, [=](const Group& g, int c, int factor) {
                // 8061 is a quarter of 32244, so the factor itself averages, and the group must
                // have four pixels.
                return ((16384 * sums(g)[c] - dot(sums(g), w)) >> 14) * factor >> 16;
            })};
}

// Weights scaled by 32768 but shifted by 14 give twice the luma.
inline int doubled(Three p) {
    return floors(p, {9798, 19235, 3736}, 14);
}

inline const PlainForm doubledLuma{[](Three p) { return (doubled(p) + 1) >> 1; },
                                   differences(16121, 28737, [](const Group& g, int c, int factor) {
                                       // The -1 matches the +1 in the luma. For grey 100, doubled
                                       // is 59 + 117 + 22 = 198, the luma is 99, and the
                                       // difference of 1 vanishes in the shift.
                                       return (2 * g[0][c] - doubled(g[0]) - 1) * factor >> 16;
                                   })};

inline const PlainForm blockDoubledLuma{[](Three p) { return doubled(p) >> 1; },
                                        differences(16121, 28737, [](const Group& g, int c, int factor) {
                                            // Both sides are twice the mean only for a group of
                                            // four.
                                            return (sums(g)[c] / 2 - (total(g, doubled) >> 2)) * factor >> 16;
                                        })};

inline PlainForm pairQ14(int addend) {
    // Red and green share one floor and blue has its own, so neither dot nor floors can stand in.
    const auto y2 = [](Three p) { return ((9798 * p[0] + 19235 * p[1]) >> 14) + (3736 * p[2] >> 14); };
    return {[=](Three p) { return (y2(p) + addend) >> 1; },
            differences(16121, 28737, [=](const Group& g, int c, int factor) {
                // For a pair both sides are twice the mean; addend counts once for each pixel.
                return (sums(g)[c] - ((total(g, y2) + 2 * addend) >> 1)) * factor >> 16;
            })};
}

inline int fine(Three p) {
    return rounds(p, {4899, 9617, 1868}, 8);
}

inline const PlainForm roundedTerm{
    [](Three p) { return fine(p) >> 6; }, differences(8061, 14369, [](const Group& g, int c, int factor) {
        // Both branches give 128 times the mean difference, for two and for four pixels. A single
        // pixel would get a quarter of that.
        const int difference =
            g.size() == 2 ? 64 * sums(g)[c] - total(g, fine) : 32 * sums(g)[c] - (total(g, fine) >> 1);
        return ((difference * factor + 16384) >> 15) >> 6;
    })};

inline Three widened(Three p) {
    // Repeating the top two bits stretches 0 to 255 over 0 to 1023, so white stays full: 1020 + 3.
    return arrayOf<3>([&](int c) { return 4 * p[c] + (p[c] >> 6); });
}

inline int quarterLuma(Three p) {
    return floors(widened(p), {9798, 19235, 3736}, 16);
}

inline const PlainForm pairQuarter{
    [](Three p) { return quarterLuma(p) >> 1; },
    differences(16121, 28737, [](const Group& g, int c, int factor) {
        // Reads g[1], so it needs a pair. Both sides are four times the mean, and the factor with
        // its shifts brings that back to one.
        return ((((widened(g[0])[c] + widened(g[1])[c]) >> 1) - total(g, quarterLuma)) * factor >> 16) >> 1;
    })};

}  // namespace plain
}  // namespace zmv::test

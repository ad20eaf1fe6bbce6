// HLS and HSV.
#include <cfenv>

#include "model_checks.hpp"

namespace zmv::test {
namespace {

using std::fma;

TEST(Hls, GivesTheWorkedColours) {
    // For {200, 100, 100} the range is 100 and the sum 300, so the lightness is 150 and the
    // saturation 100 / 210 * 255 = 121.4, which gives 121.
    expectColours(
        {"RGBToHLS_8u"},
        {{{9, 9, 9}, {0, 9, 0}}, {{200, 100, 100}, {0, 150, 121}}, {{255, 0, 128}, {234, 128, 255}}});
    expectColours({"RGBToHLS_16"}, {{{65535, 0, 0}, {0, 32768, 65535}}});
    // The second colour's channels differ by 1.1920929e-7, just the limit up to which the float
    // model calls a colour gray, so its hue and saturation are 0.
    expectColours({"RGBToHLS_32f"},
                  {{{1, 1, 0}, {1.0 / 6, 0.5, 1}}, {{0.5, 0.5, 0.5000001}, {0, 0.50000006, 0}}});
    expectColours(
        {"HLSToRGB_8u"},
        {{{77, 100, 0}, {100, 100, 100}}, {{85, 128, 255}, {1, 255, 1}}, {{255, 128, 255}, {255, 1, 1}}});
    expectColours({"HLSToRGB_16"}, {{{0, 32768, 65535}, {65535, 1, 1}}});
    // Floats are not clamped. Hue -0.1 is -36 degrees, where green's ramp runs on below its foot
    // to -36 / 60 = -0.6. With no saturation even an infinite hue must give plain gray.
    expectColours({"HLSToRGB_32f"},
                  {{{0.5, 0.5, 1}, {0, 1, 1}},
                   {{-0.1, 0.5, 1}, {1, -0.6, 0.6}},
                   {{-INFINITY, 0.25, 0}, {0.25, 0.25, 0.25}},
                   {{0.1, INFINITY, 0}, {INFINITY, INFINITY, INFINITY}}},
                  1e-6);
    // The BGR pair cuts where the RGB one rounds: lightness 127.5 becomes 127 here, while {255, 0,
    // 128} above gives 128.
    expectColours(
        {"BGRToHLS_8u"},
        {{{255, 0, 0}, {0, 127, 255}}, {{0, 41, 0}, {85, 20, 255}}, {{0, 0, 255}, {170, 127, 255}}});
    expectColours(
        {"HLSToBGR_8u"},
        {{{0, 127, 255}, {254, 0, 0}}, {{0, 128, 255}, {254, 1, 1}}, {{0, 255, 255}, {255, 255, 255}}});
}

TEST(Hls, KeepsTheSignOfZero) {
    // -0.0 and 0.0 compare equal, so only the sign bit can tell them apart. Green less blue is
    // -0.0 here, and the hue must keep that sign without being wrapped by a turn.
    EXPECT_TRUE(std::signbit(converted(operation("RGBToHLS_32f_C3R"), {1, -0.0, 0})[0]));
    // Red's hue is the quotient alone, here +0 also when rounding downward.
    const Pixel underflowing = inRoundingMode(FE_DOWNWARD, [] {
        // The smallest positive float over 2^100 underflows, and rounding downward takes the
        // quotient to +0.
        return converted(operation("RGBToHLS_32f_C3R"), {0x1p100, 0x1p-149, 0});
    });
    EXPECT_FALSE(std::signbit(underflowing[0]));
    for (const f64 sample : converted(operation("HLSToRGB_32f_C3R"), {0.6, -0.0, 0})) {
        EXPECT_TRUE(std::signbit(sample));
    }
}

// The terms that the hue, lightness and saturation formulas share. `full` is the value of white,
// and `widest` is the largest range that a colour of this sum can have, so range / widest is the
// saturation. The hue in degrees is primary + 60 * lean / range, between -60 and 300. On a tie red
// is taken before green, and green before blue.
struct HlsParts {
    f32 range, sum, widest, primary, lean;

    HlsParts(Colour rgb, f32 full) {
        const auto [r, g, b] = rgb;
        const auto [least, most] = std::minmax({r, g, b});
        range = most - least;
        sum = most + least;
        widest = sum <= full ? sum : 2 * full - sum;
        primary = r == most ? 0 : (g == most ? 120 : 240);
        lean = r == most ? g - b : (g == most ? b - r : r - g);
    }
};

// Adds one turn at most, which is enough for hues no lower than -60 degrees. A negative zero is
// not below 0 and passes unchanged.
f32 wrapped(f32 angle, f32 turn = 360) {
    return angle < 0 ? angle + turn : angle;
}

// Follows the rounding of each step: it multiplies by refined reciprocals and fuses the product
// with the primary angle, because a plain division could differ in the last bit and tip a code. A
// range of 0 has to leave early, since it has no finite reciprocal.
Pixel hlsOfCodes(Colour rgb, f32 full, f32 codesPerDegree) {
    const HlsParts p(rgb, full);
    if (p.range == 0) return nearest({0, p.sum / 2, 0});
    return nearest({wrapped(fma(60 * refined(p.range), p.lean, p.primary)) * codesPerDegree, p.sum / 2,
                    p.range * refined(p.widest) * full});
}

TEST(Hls, MatchesTheReference) {
    expectModel({"RGBToHLS_8u"}, [](Colour c) { return hlsOfCodes(c, 255, 0.708333313F); });
    expectModel({"RGBToHLS_16"}, [](Colour c) { return hlsOfCodes(c, 65535, 182.041672F); });
    // The hue is a fraction of a turn here and not a code, and the division is a real one.
    expectModel({"RGBToHLS_32f"}, [](Colour c) {
        const HlsParts p(c, 1);
        if (p.range <= 1.1920929e-7F) return exact({0, p.sum / 2, 0});
        return exact({wrapped(p.primary + 60 * p.lean / p.range) / 360, p.sum / 2, p.range / p.widest});
    });
    // Needs its own formula: it divides instead of using the estimate, and cuts the results
    // instead of rounding them.
    expectModel({"BGRToHLS_8u"}, [](Colour c) {
        const HlsParts p(c, 255);
        if (p.range == 0) return cut({0, p.sum / 2, 0});
        return cut(
            {wrapped(p.primary + 60 * p.lean / p.range) * 0.708333313F, p.sum / 2, p.range / p.widest * 255});
    });
}

// The hue, the hue 120 degrees either way, and 240 less the hue.
struct Angles {
    f32 hue, ahead, behind, remaining;
};

// Each channel reads the same curve at its own angle: it rises from m1 to m2 over the first 60
// degrees, stays at m2 up to 180, falls back until 240 and then rests at m1. At hue 0 red reads
// 120 and gets m2, while green reads 0 and blue 240, so both get m1. The caller supplies the
// slope, whose order of rounding differs between the models.
Colour ramps(Angles angles, f32 m1, f32 m2, f32 full, auto slope) {
    const auto ramp = [&](f32 x, f32 remaining) {
        return full * (x < 60 ? slope(x) : (x < 180 ? m2 : (x < 240 ? slope(remaining) : m1)));
    };
    // Exactly 360 is left alone. It lies past 240 and gives m1, which is also the foot of the ramp
    // at 0.
    const f32 red = angles.ahead > 360 ? angles.ahead - 360 : angles.ahead;
    const f32 blue = wrapped(angles.behind);
    return {ramp(red, 240 - red), ramp(angles.hue, angles.remaining), ramp(blue, 240 - blue)};
}

constexpr f32 sixtieth = 0.0166666675F;

// `unit` is one over full and `degrees` is 360 over full. For {85, 128, 255} the lightness is
// 0.50196 and the saturation 1, so m2 is 1 and m1 is 0.0039. Green at 120 degrees gets 255 and the
// other two get 255 * 0.0039 = 1.
Pixel rgbOfHlsCodes(Colour c, f32 full, f32 unit, f32 degrees) {
    const f32 l = c[1] * unit;
    const f32 ls = l * (c[2] * unit);
    const f32 m2 = fma(c[1], unit, l <= 0.5F ? ls : fma(c[2], unit, -ls));
    const f32 m1 = 2 * l - m2;
    // Each angle is fused from the hue's code, so it is rounded once. Deriving it from the rounded
    // hue would round twice.
    const Angles angles{c[0] * degrees, fma(c[0], degrees, 120.0F), fma(c[0], degrees, -120.0F),
                        fma(-c[0], degrees, 240.0F)};
    return nearest(ramps(angles, m1, m2, full, [&](f32 x) { return fma(x * (m2 - m1), sixtieth, m1); }));
}

TEST(Hls, MatchesTheReferenceOnTheWayBack) {
    expectModel({"HLSToRGB_8u"}, [](Colour c) { return rgbOfHlsCodes(c, 255, 0.00392156886F, 1.41176474F); });
    expectModel({"HLSToRGB_16"},
                [](Colour c) { return rgbOfHlsCodes(c, 65535, 1.52590219e-05F, 0.00549324788F); });
    // The same curve in floats, but here x is scaled by a sixtieth before it meets m2 - m1, which
    // can change the last bit.
    expectModel({"HLSToRGB_32f"}, [](Colour c) {
        const f32 h = 360 * c[0], l = c[1], s = c[2];
        const f32 m2 = l <= 0.5F ? fma(s, l, l) : fma(-s, l - 1, l);
        const f32 m1 = 2 * l - m2;
        return exact(ramps({h, h + 120, h - 120, 240 - h}, m1, m2, 1,
                           [&](f32 x) { return fma(m2 - m1, x * sixtieth, m1); }));
    });
    expectModel({"HLSToBGR_8u"}, [](Colour c) {
        // Without saturation the lightness code is returned as it is, past the products and the
        // cut.
        if (c[2] == 0) return exact({c[1], c[1], c[1]});
        const f32 h = c[0] * 1.41176474F, l = c[1] * 0.00392156886F, s = c[2] * 0.00392156886F;
        const f32 m2 = l > 0.5F ? l + s - l * s : l + l * s;
        const f32 m1 = 2 * l - m2;
        return cut(ramps({h, h + 120, h - 120, 240 - h}, m1, m2, 255,
                         [&](f32 x) { return x * sixtieth * (m2 - m1) + m1; }));
    });
}

// Leaves several arguments wrong at once, so that the status shows which is checked first. The
// null pointer is added last, with the width and the step still bad, and must outrank both.
TEST(Hls, ChecksStepsBeforeTheSizeOnlyWithPlanes) {
    for (const Operation& row : catalogue()) {
        if (row.family != "models" || row.contract.badStep == NoError) continue;
        Call call(row, {4, 4});
        call.size.width = 0;
        call.badStep = 1;
        EXPECT_EQ(call.run(), row.label() == "BGRToHLS_8u_AC4R" ? SizeError : StepError) << row.label();
        call.nullPointer = 1;
        EXPECT_EQ(call.run(), NullPointerError) << row.label();
    }
}

TEST(Hsv, GivesTheWorkedColours) {
    expectColours(
        {"RGBToHSV_8u"},
        {{{7, 7, 7}, {0, 0, 7}}, {{200, 100, 50}, {14, 191, 200}}, {{255, 0, 128}, {234, 255, 255}}});
    // In the first colour red and green tie, and the sector is 1: 65535 / 6 = 10922.5, which goes
    // up to 10923. The last colour has a hue just below red, which wraps to the top code and not
    // to 0.
    expectColours({"RGBToHSV_16u"}, {{{65535, 65535, 0}, {10923, 65535, 65535}},
                                     {{30000, 20000, 10000}, {5461, 43690, 30000}},
                                     {{65535, 0, 1}, {65535, 65535, 65535}}});
    expectColours({"HSVToRGB_8u"}, {{{123, 0, 77}, {77, 77, 77}},
                                    {{255, 255, 255}, {255, 0, 0}},
                                    {{43, 255, 255}, {252, 255, 0}},
                                    {{54, 199, 206}, {162, 206, 45}}});
    expectColours({"HSVToRGB_16u"},
                  {{{43690, 65535, 65535}, {0, 0, 65535}}, {{5461, 43690, 30000}, {30000, 20000, 10000}}});
}

// a, b and c tell how far red, green and blue lie below the greatest channel, as shares of the
// range, and h counts sixths of a turn. The later tests overwrite the earlier, so on a tie blue is
// taken before green and green before red. {200, 100, 50} gives h = 1 - 2 / 3, and times 42.5 that
// is hue 14.
Pixel hsvOf(Colour rgb, bool bytes) {
    const auto [least, most] = std::minmax({rgb[0], rgb[1], rgb[2]});
    const f32 d = most - least;
    if (d == 0) return {0, 0, most};
    const f32 r = bytes ? estimate(d) : 1 / d;
    const f32 a = (most - rgb[0]) * r, b = (most - rgb[1]) * r, c = (most - rgb[2]) * r;
    f32 h = c - b;
    if (rgb[1] == most) h = bytes ? (a - c) + 2 : (2 + a) - c;
    if (rgb[2] == most) h = bytes ? (b - a) + 4 : (4 - a) + b;
    // Bytes use the raw estimate and round to even; words divide, add a half and cut, so their
    // halves go up.
    if (bytes) return nearest({wrapped(h * 42.5F, 255), estimate(most) * d * 255, most});
    return cut({wrapped(h, 6) * 65535 / 6 + 0.5F, fma(d / most, 65535.0F, 0.5F), most});
}

// The sector is the whole part of the hue in sixths of a turn, and f the rest. The code `full`
// must become 0, because it would give sector 6, past the end of the table. For {43, 255, 255} the
// hue is 1.0118, so the sector is 1, f is 0.0118 and q is 255 - 3 = 252, which makes {252, 255,
// 0}.
Pixel rgbOfHsv(Colour c, f32 full, f32 unit, f32 degrees) {
    const f32 h = (c[0] == full ? 0 : c[0]) * sixtieth, s = c[1] * unit, v = c[2];
    const int sector = static_cast<int>(h * degrees);
    const f32 f = fma(h, degrees, static_cast<f32>(-sector));
    const f32 p = fma(-s, v, v), q = fma(-(v * s), f, v), t = fma(v * s, f, p);
    const Colour sectors[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return nearest(sectors[sector]);
}

TEST(Hsv, MatchesTheReference) {
    expectModel({"RGBToHSV_8u"}, [](Colour c) { return hsvOf(c, true); });
    expectModel({"RGBToHSV_16u"}, [](Colour c) { return hsvOf(c, false); });
    expectModel({"HSVToRGB_8u"}, [](Colour c) { return rgbOfHsv(c, 255, 0.00392156886F, 1.41176474F); });
    expectModel({"HSVToRGB_16u"},
                [](Colour c) { return rgbOfHsv(c, 65535, 1.52590219e-05F, 0.00549324788F); });
}

}  // namespace
}  // namespace zmv::test

// The LA power formula for one element, step by step, with none of the kernel's short cuts.
#pragma once

#include <bit>
#include <cmath>
#include <optional>

#include "simd/vector.hpp"

namespace zmv::test {

// Nothing for an element that is left to the scalar handler.
inline std::optional<f32> plainPowerLa(f32 x, f32 b) {
    using std::fma;
    const auto f = [](u32 bits) { return as<f32>(bits); };
    struct Entry {
        f32 high, low, reciprocal;
    };
    static const auto table = [] {
        std::array<Entry, 65> entries{};
        for (int i = 0; i <= 64; ++i) {
            // This is 1 / (1 + i / 64) rounded to a multiple of 1/256: 1 for i = 0, 171/256 for i
            // = 32 and 1/2 for i = 64.
            const long double reciprocal = std::round(16384.0 / (64 + i)) / 256;
            const long double high = std::trunc(std::log(1 / reciprocal) * 16384) / 16384;
            entries[i] = {f32(high), f32(std::log(1 / reciprocal) - high), f32(reciprocal)};
        }
        return entries;
    }();

    const auto u = as<u32>(x);
    // As unsigned numbers, negative values, infinities and NaNs all lie above the upper bound, and
    // so does `FLT_MAX`; zeros and subnormals lie below the lower one.
    if (u < 0x00800000 || u > 0x7F7FFFFE || !std::isfinite(b)) return {};
    const auto exponent = static_cast<f32>(static_cast<int>(u >> 23) - 127);
    const f32 m = f(0x3F800000 | (u & 0x007FFFFF));
    // Seven fraction bits are rounded to six. A mantissa of 1.5 gives 0x410000 >> 17 = 32, and the
    // topmost rounds up to 64, hence 65 entries.
    const Entry entry = table[((u & 0x007F0000) + 0x00010000) >> 17];
    const f32 mHigh = f(as<u32>(m) & 0x7FFFC000);
    // `mHigh` has ten significant bits and the reciprocal at most eight, so this product is exact.
    const f32 a = mHigh * entry.reciprocal - 1;
    const f32 c = (m - mHigh) * entry.reciprocal;
    const f32 t = a + c;
    f32 high = exponent * f(0x3F317000) + (a + entry.high);
    f32 low = fma(fma(-0.25F, t, f(0x3EAAAAAB)), t, -0.5F) * (t * t) + (exponent * f(0x3805FDF4) + entry.low);
    (u > 0x3F7E0000 && u < 0x3F820000 ? high : low) += c;

    const f32 ln = high + low;
    // Multiplying by 4097, which is 2^12 + 1, splits off the upper bits; the next line gathers
    // what the split and the sum lost.
    const f32 lnHigh = (ln + ln * 4097) - ln * 4097;
    const f32 lnLow = low + (high - lnHigh);
    const f32 bHigh = b * 4097 - (b * 4097 - b);
    const f32 bLow = b - bHigh;
    const f32 productHigh = lnHigh * bHigh;
    const f32 productLow = fma(lnLow, bHigh, fma(lnHigh, bLow, lnLow * bLow));
    // Written as a negation so that a NaN product is left out too.
    if (!(std::abs(productHigh) <= 64.810546875F)) return {};

    const f32 shifted = fma(f(0x3FB8AA3B), productHigh, 12582912.0F);
    const f32 k = shifted - 12582912.0F;
    const f32 s = fma(-k, f(0x35BFBE8E), fma(-k, f(0x3F317200), productHigh)) + productLow;
    f32 y = f(0x3C07D9FE);
    for (const u32 bits : {0x3D2B8392, 0x3E2AACAC, 0x3EFFFF34, 0x3F7FFFFE, 0x3F800000}) {
        y = fma(y, s, f(bits));
    }
    // The low bits of `shifted` hold k, and the shift drops the rest: k = 3 adds 3 to the exponent
    // field, a factor of 8.
    return f(as<u32>(y) + (as<u32>(shifted) << 23));
}

}  // namespace zmv::test

// RGB to BT.601 CbYCr 4:2:2 with a three-tap chroma filter: half of a pair's even pixel, and a quarter each
// of the odd pixels on both sides. The pixel before a row counts as neutral, which draws the first pair
// toward 128.
#include "frame/core_queries.hpp"
#include "frame/implementations.hpp"
#include "pixel/gamma_tables.hpp"
#include "video/encode.hpp"

namespace zmv {
namespace {

using namespace video;

using RgbPixels = Interleaved<const u8, 3>;
using EvenPixels = Colour<Samples<Even>>;
using OddPixels = Colour<Samples<Odd>>;

// Hands each pair a value of the pair before it, from block to block along a row.
class Delay {
public:
    I16x32 operator()(I16x32 lanes) {
        constexpr ByteMap map = laneMap<u16>([](int i) { return i + 31; });
        return rearrange<map>(std::exchange(before_, lanes), lanes);
    }

private:
    I16x32 before_{};
};

// Each product is rounded to 1/64. The odd pixels' weights are about half the even one's.
class FilteredBlockForm {
public:
    static I16x32 luma(const auto& pixels) {
        return weigh<bt601MatrixQ14.y, Rounding{Products::roundedMagnitude, 8, 1056, 6}>(pixels);
    }

    static Chroma oddTerms(const OddPixels& odd) {
        return {term<Weights{-1212, -2384, 3596}>(odd), term<Weights{3596, -3015, -582}>(odd)};
    }

    Chroma chroma(const EvenPixels& even, const OddPixels& odd) {
        const auto [cb, cr] = oddTerms(odd);
        return {(term<bt601MatrixQ14.cb>(even) + cb + delayCb_(cb) + 16448) >> 7,
                (term<bt601MatrixQ14.cr>(even) + cr + delayCr_(cr) + 16448) >> 7};
    }

private:
    template <Weights W>
    static I16x32 term(const auto& pixels) {
        return weigh<W, Rounding{Products::roundedMagnitude, 8}>(pixels);
    }

    Delay delayCb_;
    Delay delayCr_;
};

// For the up to seven pairs after the body, in 32-bit lanes.
struct FilteredReferenceForm {
    Chroma carried;  // in the first lane, the odd terms of the body's last pair

    static I16x32 luma(const auto& pixels) { return Bt601ForwardQ16::luma(pixels); }

    static I32x16 sum(const auto& pixels, Weights weights) {
        const auto [r, g, b] = pixels.values();
        return widen<I32x16>(r) * weights[0] + widen<I32x16>(g) * weights[1] + widen<I32x16>(b) * weights[2];
    }

    Chroma chroma(const EvenPixels& even, const OddPixels& odd) const {
        const auto filtered = [&](Weights weights, I16x32 fromBody) {
            constexpr ByteMap delay = laneMap<u32>([](int i) { return i == 0 ? 0 : 15 + i; });
            constexpr ByteMap highHalves = laneMap<u16>([](int i) { return i < 16 ? 2 * i + 1 : anyLane; });
            const I32x16 quarter = sum(odd, weights) >> 2;
            const I32x16 previous = rearrange<delay>(widen<I32x16>(fromBody) * 512, quarter);
            return as<I16x32>(
                rearrange<highHalves>((sum(even, weights) >> 1) + quarter + previous + 0x807FFF));
        };
        return {filtered(Bt601StudioMatrix.cb, carried.cb), filtered(Bt601StudioMatrix.cr, carried.cr)};
    }
};

// Nothing is rounded before the sum, so the two odd pixels can be added before they are weighed.
class GammaForm {
public:
    static I16x32 luma(const auto& pixels) {
        return weigh<Weights{8422, 16515, 3212}, exactly(0x84000, 15)>(pixels);
    }

    Chroma chroma(const EvenPixels& even, const OddPixels& odd) {
        const auto taps = arrayOf<6>([&](int i) {
            return i < 3 ? even.values()[i] : odd.values()[i - 3] + delay_[i - 3](odd.values()[i - 3]);
        });
        return {exactSum<WeightedSum<6>{{-2426, -4769, 7193, -1213, -2385, 3596}, 0x403FFF, 15}>(taps),
                exactSum<WeightedSum<6>{{7193, -6030, -1164, 3596, -3015, -582}, 0x403FFF, 15}>(taps)};
    }

private:
    Triple<Delay> delay_;
};

// Pixels seen through the forward gamma table.
template <bool WithVbmi>
struct GammaCorrected {
    RgbPixels pixels;

    GammaCorrected row(i64 y) const { return {pixels.row(y)}; }
};

template <class V, bool WithVbmi>
Triple<V> readPixels(GammaCorrected<WithVbmi> row, Block block) {
    const auto linear = readPixels<V>(row.pixels, block);
    return arrayOf<3>([&](int i) {
        return WithVbmi ? lookUpBytesWithVbmi(tableFwd8u, linear[i]) : lookUpBytes(tableFwd8u, linear[i]);
    });
}

// `startRow(row)` gives the form in its state before the first of these columns.
template <class Source, class Columns, class StartRow>
ZMV_KERNEL void filterColumns(Source source, Packed422<u8, CbYCrY> destination, Columns columns, i64 height,
                              StartRow startRow) {
    if (columns.begin == columns.end) return;
    for (i64 y = 0; y < height; ++y) {
        const Source from = source.row(y);
        const auto to = destination.row(y);
        auto form = startRow(from);
        const auto read = [&](Block block) { return readPixels<U8x64>(from, block); };
        forEachBlockAhead<blockWidth>(columns, read, [&](Block block, const Triple<U8x64>& rgb) {
            const auto [cb, cr] = form.chroma(pixelsOf<Even>(rgb), pixelsOf<Odd>(rgb));
            writePairs(to, block, form.luma(pixelsOf<Even>(rgb)), form.luma(pixelsOf<Odd>(rgb)), cb, cr);
        });
    }
}

template <class Source>
void q5_myRGBToCbYCr422Gamma(Source source, Packed422<u8, CbYCrY> destination, Size size) {
    filterColumns(source, destination, Span{0, roundDown(size.width, 2)}, size.height,
                  [](Source) { return GammaForm{}; });
    encodeOddPixel<Bt601ForwardQ16>(source, destination, size);
}

}  // namespace

Status q5_zmviRGBToCbYCr422_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    const auto source = viewC3(pSrc, srcStep);
    const auto destination = viewPacked422<CbYCrY>(pDst, dstStep);
    const i64 body = roundDown(roiSize.width, 16);
    filterColumns(source, destination, Span{0, body}, roiSize.height,
                  [](RgbPixels) { return FilteredBlockForm{}; });
    filterColumns(source, destination, Tail{{body, roundDown(roiSize.width, 2)}}, roiSize.height,
                  [body](RgbPixels row) {
                      if (body == 0) return FilteredReferenceForm{};
                      const auto lastPair = readPixels<U8x64>(row, {body - 2, 2});
                      return FilteredReferenceForm{FilteredBlockForm::oddTerms(pixelsOf<Odd>(lastPair))};
                  });
    encodeOddPixel<Bt601ForwardQ16>(source, destination, roiSize);
    return NoError;
}

Status q5_zmviRGBToCbYCr422Gamma_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                          RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    const auto source = viewC3(pSrc, srcStep);
    const auto destination = viewPacked422<CbYCrY>(pDst, dstStep);
    if (hasVbmi()) {
        q5_myRGBToCbYCr422Gamma(GammaCorrected<true>{source}, destination, roiSize);
    } else {
        q5_myRGBToCbYCr422Gamma(GammaCorrected<false>{source}, destination, roiSize);
    }
    return NoError;
}

}  // namespace zmv

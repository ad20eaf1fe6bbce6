// Rows of v210: 10-bit 4:2:2 in the order Cb Y0 Cr Y1, three fields to a 32-bit word.
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// Sixteen pairs fill a vector's lanes, and three times as many fill four vectors of words.
constexpr int pixelsPerPart = 32;
constexpr int parts = 3;
using Words = Quad<U8x64>;

enum Field { cbField, firstLumaField, crField, secondLumaField };

// One field of each pair of a part.
template <int Part, Field Which>
I32x16 fieldOf(const Words& words) {
    constexpr auto position = [](int pair) { return 4 * (16 * Part + pair) + Which; };
    constexpr ByteMap map = laneMap<u32>([=](int pair) { return position(pair) / 3; });
    constexpr I32x16 shifts = tabulate<I32x16>([=](int pair) { return position(pair) % 3 * 10; });
    return (as<I32x16>(rearrange<map>(words)) >> shifts) & 1023;
}

struct ToGray {
    static constexpr int lastField(int pixels) { return 2 * pixels - 1; }

    template <int Part>
    static U16x32 convert(const Words& words) {
        return as<U16x32>(fieldOf<Part, firstLumaField>(words) | fieldOf<Part, secondLumaField>(words) << 16);
    }
};

// `Order` names the fields of the 565 word from its low bits up.
template <ChannelOrder Order>
struct To565 {
    // An odd last pixel still needs the Cr of its pair.
    static constexpr int lastField(int pixels) { return 2 * pixels - 1 + pixels % 2; }

    template <int Part>
    static U16x32 convert(const Words& words) {
        const F32x16 first = toFloat(fieldOf<Part, firstLumaField>(words));
        const F32x16 second = toFloat(fieldOf<Part, secondLumaField>(words));
        const F32x16 cb = toFloat(fieldOf<Part, cbField>(words) - 512);
        const F32x16 cr = toFloat(fieldOf<Part, crField>(words) - 512);
        // Limiting a channel to 10 bits is the same as limiting its top bits to their field.
        const auto channel = [&](auto formula) {
            return min(packSaturate<U16x32>(roundToInt(formula(first)), roundToInt(formula(second))),
                       splat<U16x32>(1023));
        };
        const U16x32 red = channel([&](F32x16 y) { return fma(cr, 1.54F, y); });
        const U16x32 green = channel([&](F32x16 y) { return fma(cb, -0.183F, fma(cr, -0.459F, y)); });
        const U16x32 blue = channel([&](F32x16 y) { return fma(cb, 1.816F, y); });
        const U16x32 pixels = ((Order == Rgb ? blue : red) << 6 & 0xF800) | (green << 1 & 0x07E0) |
                              (Order == Rgb ? red : blue) >> 5;
        constexpr ByteMap inOrder =
            laneMap<u16>([](int x) { return packedPosition<u16, I32x16>(x % 2, x / 2); });
        return rearrange<inOrder>(pixels);
    }
};

template <class Conversion>
ZMV_KERNEL void convertRows(Plane<const u32> source, Plane<u16> destination, Size size) {
    for (i64 y = 0; y < size.height; ++y) {
        const u32* const from = source.row(y).origin;
        const FlatRow<u16> to = flat(destination.row(y));
        forEachBlock<parts * pixelsPerPart>({0, size.width}, [&](Block block) {
            const int wordCount = Conversion::lastField(block.count) / 3 + 1;
            const Words words = loadRun<bytesOf<Words>>(from + block.x / 3 * 2, wordCount * bytesOf<u32>);
            const auto pixels = arrayOf<parts>(
                [&](auto part) { return as<U8x64>(Conversion::template convert<part>(words)); });
            writeSamples<parts * laneCount<U16x32>>(to, block, pixels);
        });
    }
}

// Unlike all others, these steps count elements.
template <class Conversion>
Status readV210(const u32* pSrc, i64 srcStep, u16* pDst, i64 dstStep, Size size) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(size) || anyStepBelowOne(srcStep, dstStep)) return SizeError;
    convertRows<Conversion>({pSrc, srcStep * bytesOf<u32>}, {pDst, dstStep * bytesOf<u16>}, size);
    return NoError;
}

}  // namespace

Status q5_zmviYUV422v210ToGray_709HDTV_32u16u_C3C1(const u32* pSrc, int srcStep, u16* pDst, int dstStep,
                                                   RoiSize roiSize) {
    return readV210<ToGray>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYUV422v210ToBGR_709HDTV_32u16u_C3(const u32* pSrc, int srcStep, u16* pDst, int dstStep,
                                                RoiSize roiSize) {
    return readV210<To565<Bgr>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYUV422v210ToRGB_709HDTV_32u16u_C3(const u32* pSrc, int srcStep, u16* pDst, int dstStep,
                                                RoiSize roiSize) {
    return readV210<To565<Rgb>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv

// Between 4:2:0 and 4:2:2 for interlaced frames. Each chroma row mixes two rows of its own field.
#include "chroma/arguments.hpp"
#include "chroma/averages.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace {

using namespace chroma;

// The two source rows of a chroma row, and their shares of it.
struct FieldChromaWeights {
    // The two row indices have the same parity, so a mix never crosses fields. The lower row gets
    // the remaining 8 - upperEighths.
    i64 upper;
    i64 lower;
    int upperEighths;

    // For row y of 4:2:0 chroma.
    static FieldChromaWeights down(i64 y) {
        // Four source rows make two: y = 0 mixes rows 0 and 2 at 6:2, and y = 1 mixes rows 1 and 3
        // at 2:6. The height must be a multiple of 4, since with 6 rows y = 2 would read row 6,
        // past the end.
        const i64 first = 2 * y - y % 2;
        return {first, first + 2, y % 2 == 0 ? 6 : 2};
    }

    // For row y of `height` rows of 4:2:2 chroma. The first and last row of each field are copies.
    static FieldChromaWeights up(i64 y, i64 height) {
        if (y < 2) return {y, y, 8};
        // With 8 rows, y = 6 and y = 7 take chroma rows 2 and 3, the last of the four. Naming one
        // row twice with a share of 8 makes mix return it unchanged.
        if (y >= height - 2) return {y - height / 2, y - height / 2, 8};
        static constexpr int eighths[] = {5, 7, 1, 3};
        // y = 2 and y = 4 both mix rows 0 and 2, at 5:3 and then 1:7, while y = 3 and y = 5 mix
        // rows 1 and 3, at 7:1 and then 3:5. The two returns above keep y - 2 from being negative
        // and first + 2 inside the plane.
        const i64 first = (y - 2) / 4 * 2 + y % 2;
        return {first, first + 2, eighths[(y - 2) % 4]};
    }

    // The shares add up to 8, so the result cannot exceed a byte: 100 and 50 at 6:2 give (700 + 4)
    // >> 3 = 88.
    U8x64 mix(U8x64 upperBytes, U8x64 lowerBytes) const {
        return weightedSum(upperBytes, lowerBytes, weightPair(upperEighths, 8 - upperEighths))
            .scaledDown<3>();
    }

    // A function from a block to its bytes of the mixed row.
    auto mixerOf(auto rows) const {
        // Weights and rows are captured by value, so the returned function does not refer back to
        // the object that made it.
        return [*this, rows](Block block) {
            return mix(readBytes(rows.row(upper), block), readBytes(rows.row(lower), block));
        };
    }
};

struct q5_ownYCbCr422To420_Interlace {
    ZMV_KERNEL static void run(Plane<const u8> source, Plane<u8> destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            writeRow(destination.row(y), size.width, FieldChromaWeights::down(y).mixerOf(source));
        }
    }
};

struct q5_ownYCbCr420To422_Interlace {
    ZMV_KERNEL static void run(Plane<const u8> source, Plane<u8> destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) {
            writeRow(destination.row(y), size.width, FieldChromaWeights::up(y, size.height).mixerOf(source));
        }
    }
};

struct q5_ownCbYCr422ToYCbCr420_Interlace {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            const auto weights = FieldChromaWeights::down(y);
            forEachBlock<vectorBytes>({0, size.width}, [&](Block block) {
                const LumaAndChroma upper = readLumaAndChroma(source.row(weights.upper), block);
                const LumaAndChroma lower = readLumaAndChroma(source.row(weights.lower), block);
                // y = 0 takes rows 0 and 2 and y = 1 takes rows 1 and 3, so the loop writes each
                // luma row exactly once and needs no separate luma pass.
                writeBytes(destination.luma.row(weights.upper), block, upper.luma);
                writeBytes(destination.luma.row(weights.lower), block, lower.luma);
                writeBytes(destination.chroma.row(y), block, weights.mix(upper.chroma, lower.chroma));
            });
        }
    }
};

struct q5_ownYCbCr420ToCbYCr422_Interlace {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) {
            packRow(source.luma.row(y), destination.row(y), size.width,
                    FieldChromaWeights::up(y, size.height).mixerOf(source.chroma));
        }
    }
};

// The 4 keeps both fields at an even number of rows, as `down` and `up` need. A height of 10 is
// cut to 8, and the caller is told by the warning.
constexpr SizeRule wholeFields{{2, 4}, SizeNotMultipleWarning};

}  // namespace

Status q5_zmviYCbCr422To420_Interlace_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<Unpaired<q5_ownYCbCr422To420_Interlace>>>(
        threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize, wholeFields);
}

Status q5_zmviCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                                    const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownCbYCr422ToYCbCr420_Interlace>(packed<CbYCrY>(pSrc, srcStep),
                                                       threePlanes(pDst, dstStep), roiSize, wholeFields);
}

Status q5_zmviYCbCr420To422_Interlace_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<Unpaired<q5_ownYCbCr420To422_Interlace>>>(
        threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize, wholeFields);
}

Status q5_zmviYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                                    int dstStep, RoiSize roiSize) {
    return convert<q5_ownYCbCr420ToCbYCr422_Interlace>(threePlanes(pSrc, srcStep),
                                                       packed<CbYCrY>(pDst, dstStep), roiSize, wholeFields);
}

}  // namespace zmv

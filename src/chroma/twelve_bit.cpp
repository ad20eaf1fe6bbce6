// Packed12: two 12-bit samples in three bytes, the highest bits first.
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// Four vectors of samples make three of packed bytes.
constexpr int blockSamples = 128;

// Rounds up, so an odd sample at the end gets a whole second byte: 3 samples take 5 bytes, and 128
// take 192, which is three vectors.
constexpr i64 packedBytes(i64 samples) {
    return (3 * samples + 1) >> 1;
}

std::array<U8x64, 3> packSamples(const std::array<U8x64, 4>& samples) {
    // Multiplying the even sample by 4096 and adding the odd one puts them side by side: 0xABC and
    // 0xDEF give 0xABCDEF. The mask below drops bits above the twelfth, which would spill into the
    // neighbour.
    constexpr I16x32 placeValues = tabulate<I16x32>([](int i) { return i % 2 == 0 ? 1 << 12 : 1; });
    // Each pair becomes a 24-bit number, and each quarter closes its four up into its first twelve bytes.
    constexpr ByteMap closeUp = laneMap<u8>(
        [](int i) { return i % 16 < 12 ? i / 16 * 16 + i % 16 / 3 * 4 + 2 - i % 16 % 3 : anyLane; });
    // Lanes keep their lowest byte first, so `closeUp` takes bytes 2, 1, 0, then 6, 5, 4. That
    // stores 0xABCDEF as AB CD EF.
    const auto pieces = arrayOf<4>([&](int i) {
        return rearrange<closeUp>(as<U8x64>(multiplyAddPairs(as<I16x32>(samples[i]) & 0xFFF, placeValues)));
    });
    // Every fourth 32-bit lane of the pieces is unused and gets skipped: result lanes 0, 1, 2, 3
    // come from lanes 0, 1, 2, 4.
    return arrayOf<3>([&](auto part) {
        constexpr int first = 16 * part;
        constexpr ByteMap map = laneMap<u32>([](int i) { return (first + i) / 3 * 4 + (first + i) % 3; });
        return rearrange<map>(pieces);
    });
}

std::array<U8x64, 4> unpackSamples(const std::array<U8x64, 3>& bytes) {
    return arrayOf<4>([&](auto part) {
        // Each lane gets the two bytes that hold its sample: at the top for an even one, else at the bottom.
        constexpr int first = 32 * part;
        // From AB CD EF, sample 0 gets 0xABCD and sample 1 gets 0xCDEF. Shifting the first by 4
        // and masking both leaves 0xABC and 0xDEF.
        constexpr ByteMap map = laneMap<u8>([](int i) { return 3 * (first + i / 2) / 2 + 1 - i % 2; });
        constexpr U16x32 spareBits = tabulate<U16x32>([](int i) { return i % 2 == 0 ? 4 : 0; });
        return as<U8x64>((as<U16x32>(rearrange<map>(bytes)) >> spareBits) & 0xFFF);
    });
}

ZMV_KERNEL void q5_ownPack_16u12u_C1R(Plane<const u16> source, Plane<u8> destination, Size size) {
    for (i64 y = 0; y < size.height; ++y) {
        forEachBlock<blockSamples>({0, size.width}, [&](Block block) {
            const auto samples = readSamples<blockSamples>(flat(source.row(y)), block);
            // Blocks start at multiples of 128 samples, so the offset is exact: sample 128 starts
            // at byte 192.
            storeRun<packedBytes(blockSamples)>(destination.row(y).origin + packedBytes(block.x),
                                                packSamples(samples), packedBytes(block.count));
        });
    }
}

ZMV_KERNEL void q5_ownUnpack_12u16u_C1R(Plane<const u8> source, Plane<u16> destination, Size size) {
    for (i64 y = 0; y < size.height; ++y) {
        forEachBlock<blockSamples>({0, size.width}, [&](Block block) {
            // Loads just the bytes that the samples need: 5 samples take 8 bytes, and the last one
            // lies in bytes 6 and 7.
            const auto bytes = loadRun<packedBytes(blockSamples)>(source.row(y).origin + packedBytes(block.x),
                                                                  packedBytes(block.count));
            writeSamples<blockSamples>(flat(destination.row(y)), block, unpackSamples(bytes));
        });
    }
}

}  // namespace

Status q5_zmviPack_16u12u_C1R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // The first failing check decides the status: pointers, then size, then steps.
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    q5_ownPack_16u12u_C1R(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviUnpack_12u16u_C1R(const u8* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // Zero and negative steps are refused, even for a single row.
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    q5_ownUnpack_12u16u_C1R(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize);
    return NoError;
}

}  // namespace zmv

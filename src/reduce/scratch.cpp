/*
 * Works out how much scratch memory a dither and noise setting needs, and lays out that memory in
 * the caller's buffer. The size query validates its arguments before computing anything. Its total
 * includes one spare vector, because the buffer may start at any address and alignedBase then
 * skips up to 63 bytes.
 */
#include "reduce/scratch.hpp"

#include "frame/implementations.hpp"

namespace zmv {
namespace reduce {
namespace {

u8* alignedBase(u8* pBuffer) {
    // The outer remainder leaves an aligned pointer where it is: a misalignment of 0 gives 64 % 64
    // = 0, while 10 gives 54.
    return pBuffer + (vectorBytes - misalignment(pBuffer)) % vectorBytes;
}

// Callers may have stored these sizes, so they stay, though the kernels need a row less and no margins.
i64 bufferBytes(i64 width, int noise, int ditherType) {
    if (!needsScratch(ditherType, noise)) return 0;
    constexpr i64 noiseBytes = roundUp(bytesOf<NoiseTables>, vectorBytes);
    i64 errors = 0;
    if (ditherType != DitherBayer) {
        // For a width of 100 this is 204 values for Floyd-Steinberg and 312 for the other
        // diffusions.
        errors = ditherType == DitherFloydSteinberg ? 2 * (width + 2) : 3 * (width + 4);
    }
    return vectorBytes + (noise == 0 ? 0 : noiseBytes) + errors * bytesOf<f32>;
}

}  // namespace

const NoiseTables* drawNoise(u8* pBuffer, f32 low, f32 high) {
    auto* tables = reinterpret_cast<NoiseTables*>(alignedBase(pBuffer));
    // Each state must be initialised before the draw that advances it.
    q5_zmvsRandUniformInit<i16>(&tables->indexState, 0, NoiseTables::length, 0);
    q5_zmvsRandUniform(tables->noiseIndices, NoiseTables::length, &tables->indexState);
    q5_zmvsRandUniformInit(&tables->thresholdState, low, high, 0);
    q5_zmvsRandUniform(tables->noiseThresholds, NoiseTables::length, &tables->thresholdState);
    return tables;
}

u8* errorRowsIn(u8* pBuffer, bool withNoise) {
    return alignedBase(pBuffer) + (withNoise ? bytesOf<NoiseTables> : 0);
}

}  // namespace reduce

Status q5_zmviReduceBitsGetBufferSize(int channelCode, RoiSize roiSize, int noise, int ditherType,
                                      int* pSize) {
    if (anyNull(pSize)) return NullPointerError;
    if (roiSize.width < 1) return SizeError;
    if (channelCode != 1 && channelCode != 3 && channelCode != 4 && channelCode != 9) return ChannelCodeError;
    if (!reduce::isNoiseLevel(noise)) return NoiseLevelError;
    if (!reduce::isDitherType(ditherType)) return DitherModeError;
    const i64 bytes = reduce::bufferBytes(roiSize.width, noise, ditherType);
    // The sum is made in 64 bits, so a huge width is refused here instead of wrapping in the int
    // result.
    if (bytes > INT32_MAX) return SizeError;
    store(pSize, static_cast<int>(bytes));
    return NoError;
}

}  // namespace zmv

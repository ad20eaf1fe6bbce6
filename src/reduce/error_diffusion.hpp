// Floyd-Steinberg, Jarvis-Judice-Ninke and Stucki error diffusion. Only the reading and writing of tiles
// depend on the sample types, so the rest is compiled once.
#pragma once

#include "reduce/scratch.hpp"
#include "reduce/wavefront.hpp"

namespace zmv::reduce {

// Saturates and stores the codes of a tile, given by rows. No other channel is touched.
template <class D, int Stride>
ZMV_KERNEL void writeTile(const Band& band, i64 step, const Tile<I32x16>& tile) {
    constexpr int pixelBytes = Stride * bytesOf<D>;
    constexpr int runBytes = tileSteps * pixelBytes;
    const auto writeRow = [&](int row, Span pixels) {
        u8* to = band.destination[row] + columnAt(step, row) * pixelBytes;
        prefetch<runBytes>(to, runBytes + prefetchBytes);
        const auto run = mergeChannels<std::make_unsigned_t<D>, Stride>(std::array{tile[row]});
        unrolled<vectorsFor(runBytes)>([&](auto part) {
            storeBytes<accessSize(runBytes - part * vectorBytes)>(
                to + part * vectorBytes, flipIfSigned<D>(run[part]), firstSamplesOf<D, Stride, part>(pixels));
        });
    };
    if (band.isInterior(step)) {
        for (int row = 0; row < bandRows; ++row) writeRow(row, {0, tileSteps});
        return;
    }
    for (int row = 0; row < band.rows; ++row) {
        const Span pixels = band.inside(columnAt(step, row));
        if (pixels.begin < pixels.end) writeRow(row, pixels);
    }
}

struct Diffusion {
    ChannelRows rows;
    void (*read)(const Band&, i64, Tile<F32x16>&);
    void (*write)(const Band&, i64, const Tile<I32x16>&);
    Levels levels;
    f32 vmin;  // a value below this gives the bottom code and leaves no error
    f32 vmax;  // from this on, likewise the top code
    f32 codeScale;
    f32 codeBias;
    int noise;
    u8* pBuffer;
};

void q5_ownReduceBits_fs(const Diffusion& diffusion, bool fused);
void q5_ownReduceBits_st_jj(const Diffusion& diffusion, int ditherType);

template <class S, class D>
// NOLINTNEXTLINE(readability-non-const-parameter): the buffer is written through `diffusion`
void diffuseErrors(const Images<S, D>& images, int lastLevel, int noise, int ditherType, u8* pBuffer) {
    const int stride = images.stride();
    const bool floydSteinberg = ditherType == DitherFloydSteinberg;
    const Images<u8, u8> bytes{{reinterpret_cast<const u8*>(images.source.origin), images.source.step},
                               {reinterpret_cast<u8*>(images.destination.origin), images.destination.step},
                               images.size,
                               images.layout};
    const Diffusion diffusion{
        .rows = {bytes, bytesOf<S>, bytesOf<D>},
        .read = stride == 1 ? readTile<S, 1> : (stride == 3 ? readTile<S, 3> : readTile<S, 4>),
        .write = stride == 1 ? writeTile<D, 1> : (stride == 3 ? writeTile<D, 3> : writeTile<D, 4>),
        .levels = levelsOf<S>(lastLevel),
        .vmin = floydSteinberg && isFloat<S> ? 0x1p-23F : 0,
        .vmax = topOf<S>,
        .codeScale = codeScale<S, D>,
        .codeBias = floydSteinberg ? roundingBias<S, D> : 0,
        .noise = noise,
        .pBuffer = pBuffer,
    };
    if (floydSteinberg) {
        q5_ownReduceBits_fs(diffusion, isRoundingPair<S, D>);
    } else {
        q5_ownReduceBits_st_jj(diffusion, ditherType);
    }
}

}  // namespace zmv::reduce

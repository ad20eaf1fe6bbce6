// Gray to one bit a pixel. Bit p of a row is the value 0x80 >> p % 8 of its byte p / 8.
#include "frame/implementations.hpp"
#include "reduce/scratch.hpp"
#include "reduce/wavefront.hpp"

namespace zmv {
namespace reduce {
namespace {

// Replaces the bits that `covered` picks among the first `Bytes` at `to`, given in the order of memory.
// A byte without any is not touched.
template <int Bytes>
void mergeBits(u8* to, u64 bits, u64 covered) {
    unrolled<Bytes>([&](int i) {
        const auto mask = static_cast<u8>(covered >> (8 * i));
        if (mask != 0) to[i] = static_cast<u8>((to[i] & ~mask) | (bits >> (8 * i) & mask));
    });
}

// The 64 bits, in the order of memory, that say which samples are above the threshold.
u64 bitsAbove(U8x64 samples, u8 threshold) {
    constexpr ByteMap firstToTop = laneMap<u8>([](int i) { return i ^ 7; });
    return less(splat<U8x64>(threshold), rearrange<firstToTop>(samples));
}

ZMV_KERNEL void applyThreshold(Images<u8, u8> images, int offset, u8 threshold) {
    const i64 end = offset + images.size.width;
    for (i64 y = 0; y < images.size.height; ++y) {
        const u8* from = images.source.row(y).origin - offset;
        u8* to = images.destination.row(y).origin;
        const auto mergeBlock = [&](i64 bit, Mask pixels) {
            const u64 covered = bitsAbove(select(pixels, splat<U8x64>(1), U8x64{}), 0);
            mergeBits<8>(to + bit / 8, bitsAbove(loadBytes<64>(from + bit, pixels), threshold), covered);
        };
        i64 bit = 0;
        if (offset != 0) {
            mergeBlock(0, firstLanes(end) & ~firstLanes(offset));
            bit = 64;
        }
        for (; bit + 64 <= end; bit += 64) {
            store(to + (bit >> 3), bitsAbove(load<U8x64>(from + bit), threshold));
        }
        if (bit < end) mergeBlock(bit, firstLanes(end - bit));
    }
}

// The low 16 bits of each lane are a row of the tile, with its first pixel at the top.
void writeBits(const Band& band, i64 step, int offset, I32x16 lanes) {
    const auto rows = as<std::array<u32, bandRows>>(lanes);
    const auto writeRow = [&](int row, u32 covered) {
        const i64 bit = offset + columnAt(step, row);
        const auto inMemory = [&](u32 bits) { return __builtin_bswap32(bits << (16 - (bit & 7))); };
        mergeBits<3>(band.destination[row] + (bit >> 3), inMemory(rows[row]), inMemory(covered));
    };
    const bool interior = band.isInterior(step);
    for (int row = 0; row < band.rows; ++row) {
        const Span pixels = interior ? Span{0, tileSteps} : band.inside(columnAt(step, row));
        if (pixels.begin < pixels.end) writeRow(row, (0xFFFFU >> pixels.begin) & ~(0xFFFFU >> pixels.end));
    }
}

// Errors count eighths of a gray level. Stucki's weights add up to 42, so 23 / 1024 passes on 94% of each.
ZMV_KERNEL void diffuseToBits(Images<u8, u8> images, int offset, u8 threshold, u8* errorRows) {
    constexpr int white = 2047;
    const I32x16 limit = splat<I32x16>(threshold << 13);
    forEachTile<I32x16, 2>({images, 1, 1}, errorRows, [&](const Band& band, i64 step, auto& wavefront) {
        Tile<F32x16> values;
        readTile<u8, 1>(band, step, values);
        values = transposed(values);
        I32x16 bits{};
        wavefront.advance(step, [&](int i, const Neighbours<I32x16>& errors, Mask inside) {
            const auto& [two, one, left] = errors;
            const I32x16 sum = two[0] + two[4] + 2 * (two[1] + two[3] + one[0] + one[4]) +
                               4 * (two[2] + one[1] + one[3] + left[0]) + 8 * (one[2] + left[1]);
            const I32x16 value = (truncateToInt(values[i]) << 13) + 23 * sum;
            const Mask set = less(limit, value);
            bits = select(set, 2 * bits + 1, 2 * bits);
            return select(inside, select(set, (value >> 10) - white, value >> 10), I32x16{});
        });
        writeBits(band, step, offset, bits);
    });
}

}  // namespace
}  // namespace reduce

Status q5_zmviReduceBits_8u1u_C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, int dstBitOffset,
                                  RoiSize roiSize, int, int, int ditherType, u8 threshold, u8* pBuffer) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize) || dstBitOffset < 0) return SizeError;
    if (ditherType != DitherNone && ditherType != DitherStucki) return DitherModeError;
    if (ditherType == DitherStucki && anyNull(pBuffer)) return NullPointerError;
    const reduce::Images<u8, u8> images{{pSrc, srcStep}, {pDst, dstStep}, roiSize, reduce::c1};
    if (ditherType == DitherNone) {
        reduce::applyThreshold(images, dstBitOffset % 8, threshold);
    } else {
        reduce::diffuseToBits(images, dstBitOffset % 8, threshold, reduce::errorRowsIn(pBuffer, false));
    }
    return NoError;
}

}  // namespace zmv

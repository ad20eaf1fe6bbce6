/*
 * Fills arrays and 8-bit regions by repeating the bits of one value. The services check their
 * arguments, ask whether the size calls for streaming, and run the same kernel with either kind of
 * store. The kernel does not fence, so whoever picks streaming must do so afterwards.
 */
#include "frame/fill.hpp"

#include <bit>

#include "frame/row_stores.hpp"
#include "frame/streaming_rules.hpp"

namespace zmv {
namespace {

template <Stores Kind, class T>
ZMV_KERNEL void fill(T pattern, void* to, i64 length) {
    storeAligned<Kind>(static_cast<u8*>(to), length * bytesOf<T>, [=](Block block) {
        // In a misaligned array the cache lines begin inside an element.
        const int phase = static_cast<int>(block.x % bytesOf<T>);
        // Rotating right brings the byte due at this offset to the front, in little-endian order.
        // For 0x44332211 at phase 1 the lanes hold 0x11443322, whose bytes are 22, 33, 44, 11.
        return as<U8x64>(splat<Vector<T>>(std::rotr(pattern, 8 * phase)));
    });
}

template <Stores Kind>
void q5_owniSet_8u_C1R(u8 value, Plane<u8> destination, Size size) {
    // Rows without padding become a single row, so the kernel deals with unaligned ends once.
    if (size.width == destination.step) size = {size.width * size.height, 1};
    for (i64 y = 0; y < size.height; ++y) fill<Kind>(value, destination.row(y).origin, size.width);
}

}  // namespace

template <OneOf<u8, u16, u32> T>
void q5_ownsSet(T pattern, void* pDst, i64 len) {
    fill<Stores::cached>(pattern, pDst, len);
}

template void q5_ownsSet(u8, void*, i64);
template void q5_ownsSet(u16, void*, i64);
template void q5_ownsSet(u32, void*, i64);

Status q5_zmvsSet_32f(f32 value, f32* pDst, int len) {
    if (anyNull(pDst)) return NullPointerError;
    if (len < 1) return SizeError;
    // Widened first, since the byte count can exceed an int.
    if (arrayFillStreams(pDst, i64{len} * bytesOf<f32>)) {
        fill<Stores::streaming>(as<u32>(value), pDst, len);
        streamingFence();
    } else {
        q5_ownsSet(as<u32>(value), pDst, len);
    }
    return NoError;
}

Status q5_zmviSet_8u_C1R(u8 value, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if (imageFillStreams(roiSize)) {
        q5_owniSet_8u_C1R<Stores::streaming>(value, viewC1(pDst, dstStep), roiSize);
        streamingFence();
    } else {
        q5_owniSet_8u_C1R<Stores::cached>(value, viewC1(pDst, dstStep), roiSize);
    }
    return NoError;
}

}  // namespace zmv

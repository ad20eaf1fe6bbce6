/*
 * Copies arrays and 8-bit regions, choosing the direction and kind of store from the size, the
 * steps and how the two addresses relate. The services check their arguments and then use either
 * the array copy or the region copy, which shares its row kernels. Paths with streaming stores end
 * in a fence, since such stores are weakly ordered.
 */
#include "frame/copy.hpp"

#include "frame/row_stores.hpp"
#include "frame/streaming_rules.hpp"

namespace zmv {
namespace {

constexpr i64 ThinCopyWidthLimit = 512;
constexpr i64 ShortCopyLimit = 32768;
constexpr i64 RowChunkBytes = 0x40000000;
constexpr i64 AliasWindow = 160;

// The processor matches loads with earlier stores by the low 12 bits of their addresses. With the destination
// just above the source in those bits, every load of a forward copy would wait for a store.
bool aliases(const u8* from, const u8* to) {
    // With the source at offset 256 of its page and the destination at 320, the distance is 64 and
    // the two alias. At 512 it is 256, and they do not.
    const int distance = misalignment(to, 4096) - misalignment(from, 4096);
    return distance >= 0 && distance < AliasWindow;
}

template <Stores Kind>
ZMV_KERNEL void copyForward(const u8* from, u8* to, i64 length) {
    storeAligned<Kind>(to, length,
                       [=](Block block) { return readSamples<vectorBytes>(flat(from), block)[0]; });
}

// Going down, a load's low address bits lie below those of the stores just made, so it need not
// wait for them. The tail goes first, to bring the end of the destination to a vector boundary.
// For 200 bytes to an address 10 past a boundary, the tail is 18 bytes, two vectors follow, and 54
// bytes remain for the last call.
ZMV_KERNEL void copyBackward(const u8* from, u8* to, i64 length) {
    // Without the clamp, a copy that ends before its first boundary would start at a negative
    // offset. With it, the tail is the whole copy.
    i64 end = std::max<i64>(0, length - misalignment(to + length));
    copyForward<Stores::cached>(from + end, to + end, length - end);
    for (; end >= vectorBytes; end -= vectorBytes) {
        store(to + end - vectorBytes, load<U8x64>(from + end - vectorBytes));
    }
    copyForward<Stores::cached>(from, to, end);
}

// The order of the tests matters: a short copy never reaches the others, and a streamed one goes
// forward even where the addresses alias.
void q5_ownsCopy_8u(const u8* from, u8* to, i64 length) {
    if (length < ShortCopyLimit) {
        copyForward<Stores::cached>(from, to, length);
    } else if (copyStreams(length, VectorCopyStreamingThreshold)) {
        copyForward<Stores::streaming>(from, to, length);
        streamingFence();
    } else if (aliases(from, to)) {
        copyBackward(from, to, length);
    } else {
        copyByStringMove(from, to, length);
    }
}

template <class CopyRow>
ZMV_KERNEL void copyRows(Plane<const u8> source, Plane<u8> destination, Size size, CopyRow copyRow) {
    for (i64 y = 0; y < size.height; ++y) {
        copyRow(source.row(y).origin, destination.row(y).origin, size.width);
    }
}

void q5_owniCopy8uas(Plane<const u8> source, Plane<u8> destination, Size size) {
    const i64 bytes = size.width * size.height;
    const bool huge = bytes > INT32_MAX;
    // Rows without padding on either side form one array, so the array copy can choose for the
    // whole region. A huge region skips this and the thin case, and its rows are streamed.
    if (!huge && size.width == source.step && size.width == destination.step) {
        q5_ownsCopy_8u(source.origin, destination.origin, bytes);
    } else if (!huge && size.width < ThinCopyWidthLimit) {
        convertPixels<U8x64>(source, destination, size, [](U8x64 samples) { return samples; });
    } else if (huge || copyStreams(bytes, ImageCopyStreamingThreshold)) {
        copyRows(source, destination, size, copyForward<Stores::streaming>);
        // One fence after the last row covers them all, as the row kernel has none of its own.
        streamingFence();
    } else if (source.step == destination.step && aliases(source.origin, destination.origin)) {
        // Equal steps keep the distance between source and destination the same in each row, so
        // testing the first is enough. The rows also run from last to first, by negated steps,
        // which keeps the whole walk descending.
        const i64 last = size.height - 1;
        copyRows({source.row(last).origin, -source.step}, {destination.row(last).origin, -destination.step},
                 size, copyBackward);
    } else {
        copyRows(source, destination, size, copyForward<Stores::cached>);
    }
}

// Whether each row of the source is that of the destination, or shares no byte with it. A row that meets
// another row than its own goes unseen. Only the sanitized builds ask.
[[maybe_unused]] bool rowsSameOrApart(Plane<const u8> source, Plane<u8> destination, Size size) {
    for (i64 y = 0; y < size.height; ++y) {
        if (!sameOrApart(source.row(y).origin, destination.row(y).origin, size.width)) return false;
    }
    return true;
}

// Each chunk chooses its own way to copy, by its own length and addresses. The chunk must be
// positive, or the loop would not advance.
void copyInChunks(const u8* from, u8* to, i64 length, i64 chunk) {
    for (i64 done = 0; done < length; done += chunk) {
        q5_ownsCopy_8u(from + done, to + done, std::min(chunk, length - done));
    }
}

}  // namespace

Status q5_zmvsCopy_8u(const u8* pSrc, u8* pDst, int len) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (len < 1) return SizeError;
    if constexpr (checked) expect(sameOrApart(pSrc, pDst, len));
    q5_ownsCopy_8u(pSrc, pDst, len);
    return NoError;
}

template <OneOf<f32, i32> T>
Status q5_zmvsCopy(const T* pSrc, T* pDst, int len) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (len < 1) return SizeError;
    constexpr i64 longCopyChunk = 0x7FFFFFE0;
    // Widened before multiplying, because the bytes of a long array exceed an int. 600,000,000
    // elements make 2,400,000,000 bytes, copied as 2,147,483,616 and then 252,516,384.
    const i64 bytes = i64{len} * bytesOf<T>;
    if constexpr (checked) expect(sameOrApart(pSrc, pDst, bytes));
    copyInChunks(reinterpret_cast<const u8*>(pSrc), reinterpret_cast<u8*>(pDst), bytes,
                 bytes <= INT32_MAX ? bytes : longCopyChunk);
    return NoError;
}

// The template is defined only here, so other files can link just these two.
template Status q5_zmvsCopy(const f32*, f32*, int);
template Status q5_zmvsCopy(const i32*, i32*, int);

Status q5_zmviCopy_8u_C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if constexpr (checked) expect(rowsSameOrApart(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize));
    q5_owniCopy8uas(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviCopy_8u_C1R_L(const u8* pSrc, i64 srcStep, u8* pDst, i64 dstStep, RoiSizeL roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if constexpr (checked) expect(rowsSameOrApart(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize));
    // Here each row goes through the array copy by itself, even when the rows are contiguous.
    copyRows(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize,
             [](const u8* from, u8* to, i64 width) { copyInChunks(from, to, width, RowChunkBytes); });
    return NoError;
}

}  // namespace zmv

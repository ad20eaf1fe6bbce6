#include "chroma/row_copy.hpp"

#include "chroma/views.hpp"
#include "frame/row_stores.hpp"

namespace zmv::chroma {

ZMV_KERNEL void q5_ownccCopy_8u_C1_B1(const u8* pSrc, u8* pDst, u32 len, int nonTemporal) {
    // Some processors run a string move slowly between addresses that are aligned differently.
    constexpr u32 longRow = 32768;
    expect(pSrc != pDst && sameOrApart(pSrc, pDst, len));
    const auto bytesFor = [=](Block block) { return readSamples<vectorBytes>(flat(pSrc), block)[0]; };
    if (nonTemporal != 0) {
        storeAligned<Stores::streaming>(pDst, len, bytesFor);
        streamingFence();
    } else if (len >= longRow && misalignment(pSrc) == misalignment(pDst)) {
        copyByStringMove(pSrc, pDst, len);
    } else {
        storeAligned<Stores::cached>(pDst, len, bytesFor);
    }
}

ZMV_KERNEL void copyPlane(Plane<const u8> source, Plane<u8> destination, Size size) {
    // Streaming loses while source and destination together fit a cache of 32 MiB, and gains beyond.
    constexpr i64 LumaCopyStreamingThreshold = 16 << 20;
    const i64 bytes = size.width * size.height;
    const int nonTemporal = bytes >= LumaCopyStreamingThreshold ? 1 : 0;
    const bool contiguous = isContiguous(source, size.width) && isContiguous(destination, size.width);
    size = joinedIf(contiguous && bytes <= UINT32_MAX, size);
    for (i64 y = 0; y < size.height; ++y) {
        q5_ownccCopy_8u_C1_B1(source.row(y).origin, destination.row(y).origin, static_cast<u32>(size.width),
                              nonTemporal);
    }
}

}  // namespace zmv::chroma

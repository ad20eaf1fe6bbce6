#include "chroma/row_copy.hpp"

#include "frame/row_stores.hpp"

namespace zmv::chroma {

ZMV_KERNEL void q5_ownccCopy_8u_C1_B1(const u8* pSrc, u8* pDst, u32 len, int nonTemporal) {
    const auto bytesFor = [=](Block block) { return loadFirst<U8x64>(pSrc + block.x, block.count); };
    if (nonTemporal != 0) {
        storeAligned<Stores::streaming>(pDst, len, bytesFor);
        streamingFence();
    } else {
        storeAligned<Stores::cached>(pDst, len, bytesFor);
    }
}

ZMV_KERNEL void copyPlane(Plane<const u8> source, Plane<u8> destination, Size size) {
    for (i64 y = 0; y < size.height; ++y)
        q5_ownccCopy_8u_C1_B1(source.row(y).origin, destination.row(y).origin, static_cast<u32>(size.width),
                              0);
}

}  // namespace zmv::chroma

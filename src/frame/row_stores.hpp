// Writing a run of bytes so that all whole vectors land on cache lines.
#pragma once

#include <algorithm>

#include "pixel/walk.hpp"

namespace zmv {

// Streaming stores go past the caches, which suits a destination too large to stay there.
enum class Stores { cached, streaming };

// Writes the `length` bytes at `to`, taking those of each block from `bytesFor(block)`.
template <Stores Kind, class BytesFor>
void storeAligned(u8* to, i64 length, BytesFor bytesFor) {
    const i64 head = std::min<i64>(length, (vectorBytes - misalignment(to)) % vectorBytes);
    const auto storeBlock = [&](Block block) {
        if (Kind == Stores::streaming && block.count == vectorBytes) {
            storeStreaming(to + block.x, bytesFor(block));
        } else {
            writeSamples<vectorBytes>(flat(to), block, {bytesFor(block)});
        }
    };
    forEachBlock<vectorBytes>({0, head}, storeBlock);
    forEachBlock<vectorBytes>({head, length}, storeBlock);
}

// The processor's own copy: slow to start, but the fastest for a long run that stays in the caches.
inline void copyByStringMove(const u8* from, void* to, i64 length) {
    asm volatile("rep movsb" : "+S"(from), "+D"(to), "+c"(length) : : "memory");
}

}  // namespace zmv

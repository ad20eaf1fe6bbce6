// A row as a flat run of samples, for the operations that treat each sample alike whatever its channel: a
// table, a scale, a threshold or a copy for every one. Its blocks count samples, not pixels, and its reader
// and writer move the bytes of a block as they lie, in as many vectors as `Most` samples fill.
#pragma once

#include "pixel/interleaved.hpp"
#include "pixel/planar.hpp"

namespace zmv {

// `kept` has the bytes of each vector that hold samples the operation owns: only those are written, and at
// the end of a row only those are read. A vector's first byte begins a pixel.
template <class T>
struct FlatRow {
    T* origin;
    Mask kept = allLanes;
};

template <class T>
FlatRow<T> flat(T* origin) {
    return {origin};
}

template <class T>
FlatRow<T> flat(Plane<T> row) {
    return {row.origin};
}

template <class T, int Stride, int Count, ChannelOrder Order>
FlatRow<T> flat(Interleaved<T, Stride, Count, Order> row) {
    static_assert(Count == Stride || vectorBytes % (Stride * bytesOf<T>) == 0,
                  "`kept` serves every vector only if each starts on a pixel");
    return {row.origin, row.usedBytes};
}

// The samples of a block of pixels of `Stride` samples each.
template <int Stride>
constexpr Block samplesOf(Block pixels) {
    return {pixels.x * Stride, pixels.count * Stride, pixels.last};
}

// The bytes of the block's samples, of at most `Most`. Those past the block are zero and are not read.
// Masked loads are slow, so only the end of a row leaves out the samples that are not kept.
template <int Most, class T>
auto readSamples(FlatRow<T> row, Block block) {
    return loadRun<Most * bytesOf<T>>(row.origin + block.x, block.count * bytesOf<T>,
                                      block.last ? row.kept : allLanes);
}

template <int Most, class T>
void writeSamples(FlatRow<T> row, Block block, const std::array<U8x64, vectorsFor(Most* bytesOf<T>)>& run) {
    storeRun<Most * bytesOf<T>>(row.origin + block.x, run, block.count * bytesOf<T>, row.kept);
}

}  // namespace zmv

/*
 * Describes images as planes whose extents are functions of width and height, and builds them in
 * guarded memory. Image evaluates a Layout for one size, then keeps just the stride and channel
 * count, from which pixel and setPixel find a channel's plane and sample. Layouts that do not
 * share a step get a changed placement after each plane.
 */
#include "support/layout.hpp"

namespace zmv::test {

Extent perWhole(int count, int per) {
    // With count 2 and per 2, 5 pixels give 5 / 2 * 2 = 4, since the division drops the unpaired
    // pixel; perStarted gives 6.
    return [=](i64 pixels) { return pixels / per * count; };
}

Extent perStarted(int count, int per) {
    return [=](i64 pixels) { return (pixels + per - 1) / per * count; };
}

Layout interleaved(SampleType type, int channels, bool skipsAlpha) {
    // Four channels at width 5 make 19 samples with skipsAlpha. A width of 0 gives -1, which
    // GuardedPlane clamps to 0.
    const Extent samples = [=](i64 width) { return width * channels - (skipsAlpha ? 1 : 0); };
    return {.planes = {{type, samples}}, .stride = channels, .skipsAlpha = skipsAlpha};
}

Layout packed422() {
    return interleaved(sampleType<u8>, 2);
}

Layout threePlanes(RoiSize unit) {
    const PlaneFormat chroma{sampleType<u8>, perWhole(1, unit.width), perWhole(1, unit.height)};
    return {.planes = {{sampleType<u8>, perWhole(1)}, chroma, chroma}, .sharesStep = false};
}

Layout twoPlanes(RoiSize unit) {
    const PlaneFormat chroma{sampleType<u8>, perWhole(2, unit.width), perWhole(1, unit.height)};
    return {.planes = {{sampleType<u8>, perWhole(1)}, chroma}, .sharesStep = false};
}

Image::Image(const Layout& layout, RoiSize size, Placement placement)
    : stride_(layout.stride),
      channels_(layout.skipsAlpha ? 3 : layout.stride * static_cast<int>(layout.planes.size())) {
    for (const PlaneFormat& format : layout.planes) {
        planes.emplace_back(format.type, format.samples(size.width), format.rows(size.height), placement);
        if (layout.sharesStep) continue;
        // A padding of 3 becomes 67 and then 131. The row distance grows by 4096 instead, because
        // it must stay a whole number of pages.
        if (placement.padding != 0) placement.padding += 64;
        if (placement.rowDistance != 0) placement.rowDistance += 4096;
    }
}

Pixel Image::pixel(i64 x, i64 y) const {
    Pixel channels(channels_);
    // Channel 2 is sample 3 * x + 2 of plane 0 when the stride is 3, and sample x of plane 2 when
    // it is 1.
    for (int c = 0; c < channels_; ++c) channels[c] = planes[c / stride_].get(x * stride_ + c % stride_, y);
    return channels;
}

void Image::setPixel(i64 x, i64 y, const Pixel& channels) {
    for (int c = 0; c < std::ssize(channels); ++c) {
        planes.at(c / stride_).put(x * stride_ + c % stride_, y, channels[c]);
    }
}

void Image::randomise(u64 seed, Samples samples) {
    Random seeds(seed);
    // Each plane has its own seed, so that mixing up two planes changes the result.
    for (GuardedPlane& plane : planes) plane.randomise(seeds(), samples);
}

std::vector<u8> Image::bytes() const {
    std::vector<u8> all;
    for (const GuardedPlane& plane : planes) {
        const std::vector<u8> more = plane.bytes();
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

}  // namespace zmv::test

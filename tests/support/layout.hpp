// What memory an image of a given size takes, and such an image in guarded memory.
#pragma once

#include <functional>

#include "support/guarded_plane.hpp"
#include "zmvcc/types.h"

namespace zmv::test {

// A number of samples or rows, from the image's width or height.
using Extent = std::function<i64(i64)>;

// `count` for every `per` pixels, rounded down or up.
Extent perWhole(int count, int per = 1);
Extent perStarted(int count, int per);

struct PlaneFormat {
    SampleType type;
    Extent samples;
    Extent rows = perWhole(1);
};

struct Layout {
    std::vector<PlaneFormat> planes;
    int stride = 1;           // samples in a pixel of the first plane
    bool skipsAlpha = false;  // no fourth sample is touched, so each row ends after its last pixel's third
    bool sharesStep = true;   // otherwise each plane is given a different step, to catch a mix-up
};

Layout interleaved(SampleType type, int channels, bool skipsAlpha = false);

template <class T>
Layout c1() {
    return interleaved(sampleType<T>, 1);
}

template <class T>
Layout c3() {
    return interleaved(sampleType<T>, 3);
}

template <class T>
Layout c4() {
    return interleaved(sampleType<T>, 4);
}

template <class T>
Layout ac4() {
    return interleaved(sampleType<T>, 4, true);
}

// Planes of full size.
template <class T>
Layout planar(int count = 3, bool sharesStep = true) {
    return {.planes = std::vector(count, PlaneFormat{sampleType<T>, perWhole(1)}), .sharesStep = sharesStep};
}

// 8-bit video. `unit` is the pixels that share a chroma sample: {2, 2} for 4:2:0. Chroma extents round down.
Layout packed422();
Layout threePlanes(RoiSize unit);
Layout twoPlanes(RoiSize unit);

// The size of a plane of one channel.
inline RoiSize sizeOf(const GuardedPlane& plane) {
    return {static_cast<int>(plane.samples()), static_cast<int>(plane.rows())};
}

// In place of a destination: the operation changes its source.
inline const Layout inPlace{};

// The channels of a pixel, in memory or plane order.
using Pixel = std::vector<double>;

class Image {
public:
    Image(const Layout& layout, RoiSize size, Placement placement = {});

    GuardedPlane& operator[](std::size_t i) { return planes.at(i); }
    const GuardedPlane& operator[](std::size_t i) const { return planes.at(i); }

    // For one interleaved plane, or planes of full size. `setPixel` may be given only the first channels.
    Pixel pixel(i64 x, i64 y) const;
    void setPixel(i64 x, i64 y, const Pixel& channels);

    void randomise(u64 seed, Samples samples = Samples::ordinary);
    std::vector<u8> bytes() const;

    std::vector<GuardedPlane> planes;

private:
    int stride_;
    int channels_;
};

}  // namespace zmv::test

/*
 * Pairs libyuv's functions with operations of the catalogue and times them on the call's own
 * images. For most pairs one template gathers the planes, source before destination, and each
 * trial spreads them into the function's arguments. The two functions that also take a matrix or a
 * table have preparations of their own.
 */
#include <libyuv.h>

#include <numeric>

#include "peer.hpp"

namespace zmv::bench {
namespace {

// Most of libyuv takes a pointer and a step for each plane, then the width and the height.
template <class... Parameter>
auto onPlanes(int (*function)(Parameter...)) {
    return [=](Call& call) {
        // The order must match the function's parameters. The pointers refer to planes of the
        // call, which must outlive the trial.
        std::vector<const test::GuardedPlane*> planes;
        for (const auto& plane : call.source.planes) planes.push_back(&plane);
        for (const auto& plane : call.destination.planes) planes.push_back(&plane);
        return timing([=, size = call.size] {
            const auto expand = [&]<std::size_t... I>(std::index_sequence<I...>) {
                std::apply(function, std::tuple_cat(std::tuple(planes[I]->row(), planes[I]->step())...,
                                                    std::tuple(size.width, size.height)));
            };
            // Two parameters for each plane and two for the size give the count of planes:
            // I420ToRAW has ten, so 10 / 2 - 1 = 4, three of the source and one of the
            // destination. The operation must have at least as many planes, or the index would run
            // past the vector.
            expand(std::make_index_sequence<sizeof...(Parameter) / 2 - 1>{});
        });
    };
}

Trial colourMatrix(Call& call) {
    // In sixty-fourths. Each colour row sums to 64, as 40 + 20 + 4 does, so gray stays gray, and
    // the last row keeps alpha. Being static, the matrix outlives this function without a capture.
    static constexpr int8_t matrix[16] = {40, 20, 4, 0, 10, 44, 10, 0, 4, 20, 40, 0, 0, 0, 0, 64};
    return timing([&] {
        libyuv::ARGBColorMatrix(call.source[0].row(), call.source[0].step(), call.destination[0].row(),
                                call.destination[0].step(), matrix, call.size.width, call.size.height);
    });
}

Trial colourTable(Call& call) {
    std::array<u8, 1024> table{};
    // Four bytes for each of 256 sample values. The count wraps after 255, so entry 400 holds 144;
    // the table is a filler, not a gamma curve.
    std::iota(table.begin(), table.end(), 0);
    return timing([&call, table] {
        // This overwrites the call's source. Our own trial restores the samples from a copy taken
        // before the peers were prepared.
        libyuv::RGBColorTable(call.source[0].row(), call.source[0].step(), table.data(), 0, 0,
                              call.size.width, call.size.height);
    });
}

#define NAMED(function) #function, onPlanes(libyuv::function)

// libyuv names the channels of a little-endian word from the top: its ARGB lies in memory as B, G,
// R, A, and its RAW as R, G, B.
const PeerLibrary library("libyuv", {
                                        {"YCbCr420ToBGR_8u_P3C4R", NAMED(I420ToARGB)},
                                        {"YCbCr420ToBGR_709HDTV_8u_P3C4R", NAMED(H420ToARGB)},
                                        {"YCbCr420ToRGB_8u_P3C3R", NAMED(I420ToRAW)},
                                        {"YCbCr420ToBGR_8u_P2C4R", NAMED(NV12ToARGB)},
                                        {"YCbCr422ToBGR_8u_C2C4R", NAMED(YUY2ToARGB)},
                                        {"BGRToYCbCr420_8u_AC4P3R", NAMED(ARGBToI420)},
                                        {"BGRToYCbCr420_8u_AC4P2R", NAMED(ARGBToNV12)},
                                        {"RGBToYCbCr420_8u_C3P3R", NAMED(RAWToI420)},
                                        {"YCbCr422ToYCbCr420_8u_C2P3R", NAMED(YUY2ToI420)},
                                        {"YCbCr420_8u_P2P3R", NAMED(NV12ToI420)},
                                        {"YCbCr420_8u_P3P2R", NAMED(I420ToNV12)},
                                        {"YCbCr422_8u_P3C2R", NAMED(I422ToYUY2)},
                                        {"YCbCr422_8u_C2P3R", NAMED(YUY2ToI422)},
                                        {"YCbCr422ToGray_8u_C2C1R", NAMED(YUY2ToY)},
                                        {"RGBToGray_8u_AC4C1R", NAMED(ARGBToJ400)},
                                        {"RGBToGray_8u_C3C1R", NAMED(RAWToJ400)},
                                        {"GrayToRGB_8u_C1C4R", NAMED(J400ToARGB)},
                                        {"ColorTwist32f_8u_AC4R", "ARGBColorMatrix", colourMatrix},
                                        {"GammaFwd_8u_AC4IR", "RGBColorTable", colourTable},
                                    });

}  // namespace
}  // namespace zmv::bench

extern "C" {
#include <libswscale/swscale.h>
}

#include "peer.hpp"

namespace zmv::bench {
namespace {

// The arrays of row starts and steps that sws_scale takes. Entries beyond the image's planes stay
// null and zero: RGB24 fills one entry, YUV420P three.
struct PlaneArrays {
    std::array<u8*, 4> origins{};
    std::array<int, 4> steps{};

    explicit PlaneArrays(const test::Image& image) {
        for (std::size_t i = 0; i < image.planes.size(); ++i) {
            origins[i] = image[i].row();
            steps[i] = image[i].step();
        }
    }
};

auto converting(AVPixelFormat from, AVPixelFormat to) {
    return [=](Call& call) {
        const RoiSize size = call.size;
        // Both sizes are the same, so the context converts the format without scaling.
        const std::shared_ptr<SwsContext> context(
            sws_getContext(size.width, size.height, from, size.width, size.height, to, SWS_FAST_BILINEAR,
                           nullptr, nullptr, nullptr),
            sws_freeContext);
        // A null context means that the library does not take this pair of formats or this size.
        if (!context) throw std::runtime_error("libswscale refuses " + call.operation.label());
        // It reads and writes past the ends of rows, so it gets images with room to spare.
        const RoiSize roomy{size.width, size.height + 2};
        const auto source = std::make_shared<test::Image>(call.operation.source, roomy, test::aligned);
        const auto destination =
            std::make_shared<test::Image>(call.operation.destination, roomy, test::aligned);
        // The samples are fresh ones, not those of the call, whose images this peer leaves
        // untouched.
        source->randomise(1);
        // Copies of the shared pointers keep the context and both images alive for as long as the
        // trial.
        return timing([=] {
            const PlaneArrays in(*source);
            const PlaneArrays out(*destination);
            // The slice is size.height rows from row 0, so the two extra rows are not part of the
            // picture.
            sws_scale(context.get(), in.origins.data(), in.steps.data(), 0, size.height, out.origins.data(),
                      out.steps.data());
        });
    };
}

const PeerLibrary library("libswscale", {
                                            {"RGBToYCbCr420_8u_C3P3R", "RGB24 to YUV420P",
                                             converting(AV_PIX_FMT_RGB24, AV_PIX_FMT_YUV420P)},
                                            {"CFAToRGB_8u_C1C3R", "Bayer to RGB24",
                                             converting(AV_PIX_FMT_BAYER_RGGB8, AV_PIX_FMT_RGB24)},
                                        });

}  // namespace
}  // namespace zmv::bench

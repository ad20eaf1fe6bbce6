/*
 * Times zimg on matrix, gamma and bit-depth conversions. A pair is two format descriptions and a
 * dither type, from which the preparation builds a filter graph, its scratch memory and the buffer
 * descriptions, all untimed. Each trial only runs the graph. What the graph has to do follows from
 * the fields in which the two formats differ, so a pair should differ only in what its operation
 * converts.
 */
#include <zimg.h>

#include "peer.hpp"

namespace zmv::bench {
namespace {

struct Format {
    zimg_pixel_type_e type;
    // The defaults describe a full-range gray plane, so such a format needs nothing but its pixel
    // type.
    zimg_color_family_e family = ZIMG_COLOR_GREY;
    zimg_matrix_coefficients_e matrix = ZIMG_MATRIX_UNSPECIFIED;
    zimg_transfer_characteristics_e transfer = ZIMG_TRANSFER_UNSPECIFIED;
    zimg_pixel_range_e range = ZIMG_RANGE_FULL;
};

zimg_image_format describe(const Format& format, RoiSize size) {
    zimg_image_format described;
    // This must come before the assignments, as it resets the whole structure. Fields not set
    // below keep its defaults, among them chroma without subsampling.
    zimg_image_format_default(&described, ZIMG_API_VERSION);
    described.width = size.width;
    described.height = size.height;
    described.pixel_type = format.type;
    described.color_family = format.family;
    described.matrix_coefficients = format.matrix;
    described.transfer_characteristics = format.transfer;
    // The same primaries on both sides, so the graph has no gamut to convert.
    described.color_primaries = ZIMG_PRIMARIES_BT709;
    described.pixel_range = format.range;
    return described;
}

// Serves both of zimg's buffer types, the one with const pointers for the source and the other for
// the destination. The result only points into the image, which must outlive it.
template <class Buffer>
Buffer bufferOf(const test::Image& image) {
    Buffer buffer{};
    buffer.version = ZIMG_API_VERSION;
    for (std::size_t i = 0; i < image.planes.size(); ++i) {
        // ZIMG_BUFFER_MAX says that the plane holds the whole image and not a ring of a few lines.
        buffer.plane[i] = {image[i].row(), image[i].step(), ZIMG_BUFFER_MAX};
    }
    return buffer;
}

// zimg at its best: AVX-512, and its approximate gamma.
auto converting(Format from, Format to, zimg_dither_type_e dither = ZIMG_DITHER_NONE) {
    return [=](Call& call) {
        zimg_graph_builder_params options;
        zimg_graph_builder_params_default(&options, ZIMG_API_VERSION);
        options.cpu_type = ZIMG_CPU_AUTO_64B;
        options.allow_approximate_gamma = 1;
        options.dither_type = dither;
        const zimg_image_format sourceFormat = describe(from, call.size);
        const zimg_image_format destinationFormat = describe(to, call.size);
        const std::shared_ptr<zimg_filter_graph> graph(
            zimg_filter_graph_build(&sourceFormat, &destinationFormat, &options), zimg_filter_graph_free);
        std::size_t scratchBytes = 0;
        // The graph is tested first, since its scratch size can be asked only if it was built.
        if (!graph || zimg_filter_graph_get_tmp_size(graph.get(), &scratchBytes) != ZIMG_ERROR_SUCCESS) {
            throw std::runtime_error("zimg refuses " + call.operation.label());
        }
        const auto scratch =
            std::make_shared<test::GuardedPlane>(test::sampleType<u8>, scratchBytes, 1, test::aligned);

        // zimg reads only planes, so it gets those in place of interleaved pixels.
        const bool interleaved = call.operation.source.stride > 1;
        // For a source that is planar already, this image goes unused and the call's own planes
        // are read.
        const auto planes = std::make_shared<test::Image>(interleaved ? test::planar<u8>() : test::Layout{},
                                                          call.size, test::aligned);
        planes->randomise(1);
        const auto source = bufferOf<zimg_image_buffer_const>(interleaved ? *planes : call.source);
        const auto destination = bufferOf<zimg_image_buffer>(call.destination);
        // The trial never names the planes, but must hold them: the source description may point
        // into their memory.
        return timing([graph, scratch, planes, source, destination] {
            // The four nulls are the callbacks that would load and store lines, with their user
            // data; whole images in memory need none.
            zimg_filter_graph_process(graph.get(), &source, &destination, scratch->row(), nullptr, nullptr,
                                      nullptr, nullptr);
        });
    };
}

constexpr Format rgb8{ZIMG_PIXEL_BYTE, ZIMG_COLOR_RGB, ZIMG_MATRIX_RGB};
// In limited range, 8-bit luma runs from 16 to 235 and chroma from 16 to 240.
constexpr Format bt601{ZIMG_PIXEL_BYTE, ZIMG_COLOR_YUV, ZIMG_MATRIX_BT470_BG, ZIMG_TRANSFER_UNSPECIFIED,
                       ZIMG_RANGE_LIMITED};
constexpr Format ycgco{ZIMG_PIXEL_BYTE, ZIMG_COLOR_YUV, ZIMG_MATRIX_YCGCO};
// This format and the next differ in the transfer alone, so going between them times the gamma and
// nothing else.
constexpr Format linear{ZIMG_PIXEL_FLOAT, ZIMG_COLOR_RGB, ZIMG_MATRIX_RGB, ZIMG_TRANSFER_LINEAR};
constexpr Format encoded{ZIMG_PIXEL_FLOAT, ZIMG_COLOR_RGB, ZIMG_MATRIX_RGB, ZIMG_TRANSFER_BT709};
constexpr Format bt709{ZIMG_PIXEL_FLOAT, ZIMG_COLOR_YUV, ZIMG_MATRIX_BT709, ZIMG_TRANSFER_BT709};
// Between the gray formats only the sample type changes: 65535 and 1.0 both become 255.
constexpr Format gray8{ZIMG_PIXEL_BYTE};
constexpr Format gray16{ZIMG_PIXEL_WORD};
constexpr Format gray32{ZIMG_PIXEL_FLOAT};

const PeerLibrary library(
    "zimg", {
                {"RGBToYCbCr_8u_P3R", "RGB to BT.601", converting(rgb8, bt601)},
                {"RGBToYCoCg_8u_C3P3R", "planar RGB to YCgCo", converting(rgb8, ycgco)},
                {"ColorTwist_32f_P3R", "RGB to BT.709", converting(encoded, bt709)},
                {"GammaFwd_32f_P3R", "approximate gamma", converting(linear, encoded)},
                {"GammaInv_32f_P3R", "approximate gamma", converting(encoded, linear)},
                {"ReduceBits_16u8u_C1R_none", "no dither", converting(gray16, gray8)},
                {"ReduceBits_32f8u_C1R_none", "no dither", converting(gray32, gray8)},
                {"ReduceBits_16u8u_C1R_ordered", "ordered", converting(gray16, gray8, ZIMG_DITHER_ORDERED)},
                {"ReduceBits_32f8u_C1R_ordered", "ordered", converting(gray32, gray8, ZIMG_DITHER_ORDERED)},
                {"ReduceBits_16u8u_C1R_floydSteinberg", "error diffusion",
                 converting(gray16, gray8, ZIMG_DITHER_ERROR_DIFFUSION)},
                {"ReduceBits_32f8u_C1R_floydSteinberg", "error diffusion",
                 converting(gray32, gray8, ZIMG_DITHER_ERROR_DIFFUSION)},
            });

}  // namespace
}  // namespace zmv::bench

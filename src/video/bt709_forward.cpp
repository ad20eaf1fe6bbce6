// BGR to BT.709 YCbCr, in studio range and with full-range luma.
#include "frame/core_queries.hpp"
#include "frame/implementations.hpp"
#include "video/encode420.hpp"

namespace zmv {
namespace {

using namespace video;

using CscBodyOfC3 = Bt709CscSubtracting<16448>;
using CscBodyOfAC4 = Bt709CscSubtracting<16400>;

// Four-byte pixels whose channels are gathered by VBMI's byte permutes.
struct PermutedBgra {
    // Pixels lie four samples apart, of which three are colour channels in BGR order.
    Interleaved<const u8, 4, 3, Bgr> pixels;

    // The row is wrapped again so that reading from it still selects the overload below; returning
    // the bare view would fall back to the ordinary reader.
    PermutedBgra row(i64 y) const { return {pixels.row(y)}; }
};

// This may run only where the processor has VBMI, which the caller tests before it builds a
// PermutedBgra.
template <class V>
Triple<V> readPixels(PermutedBgra row, Block block) {
    using View = decltype(row.pixels);
    // The block is loaded as one flat run of samples, four per pixel, and each channel is then
    // picked out of that same run.
    const auto run = readSamples<4 * blockWidth>(flat(row.pixels), samplesOf<4>(block));
    return arrayOf<3>([&](auto channel) {
        // The channel arrives as a compile-time constant, hence the auto parameter; an ordinary
        // int could not initialise a constexpr position or shape the byte map.
        constexpr int position = View::position(channel);
        // Lane i takes byte 4 * i + position. For a channel at position 2, lanes 0, 1 and 2 take
        // bytes 2, 6 and 10.
        constexpr ByteMap map = laneMap<u8>([](int i) { return 4 * i + position; });
        return rearrangeWithVbmi<map>(run);
    });
}

// `pairs` and `source` are the same pixels, perhaps read in two ways.
template <class Pairs, class Source>
Status toPackedHdtv(Pairs pairs, Source source, u8* pDst, int dstStep, Size size) {
    // The null test looks at source because pairs may be a wrapper that has no origin of its own.
    if (anyNull(source.origin, pDst)) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    const auto destination = viewPacked422<CbYCrY>(pDst, dstStep);
    // One form covers all whole pairs, with no separate tail form. At width 7 it encodes columns 0
    // to 5.
    encodeColumns<Bt709HdtvBlockForm>(pairs, destination, Span{0, roundDown(size.width, 2)}, size.height);
    // The column left by an odd width has no partner to share chroma with, so it is encoded apart,
    // and always through the plain view.
    encodeOddPixel<Bt709HdtvReferenceForm<chromaAndHalf>>(source, destination, size);
    return NoError;
}

}  // namespace

Status q5_zmviBGRToYCbCr420_709CSC_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                            const int dstStep[3], RoiSize roiSize) {
    // cbFirst sends Cb to pDst[1] and Cr to pDst[2]. The body advances in sixteens.
    return encodeThreePlanes420<CscBodyOfC3, Bt709CscForwardQ18, 16>(viewC3<Bgr>(pSrc, srcStep), pDst,
                                                                     dstStep, roiSize, cbFirst);
}

Status q5_zmviBGRToYCrCb420_709CSC_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                            const int dstStep[3], RoiSize roiSize) {
    // Only the order of the chroma planes differs from the function above, so a change to the
    // forms belongs in both.
    return encodeThreePlanes420<CscBodyOfC3, Bt709CscForwardQ18, 16>(viewC3<Bgr>(pSrc, srcStep), pDst,
                                                                     dstStep, roiSize, crFirst);
}

Status q5_zmviBGRToYCbCr420_709CSC_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize) {
    // Four-byte input has another body form and a unit of 8. At width 24 the body covers
    // everything, while the three-byte version leaves 8 columns to Bt709CscForwardQ18.
    return encodeThreePlanes420<Bt709CscForwardQ7, Bt709CscForwardQ18, 8>(viewAC4<Bgr>(pSrc, srcStep), pDst,
                                                                          dstStep, roiSize, cbFirst);
}

Status q5_zmviBGRToYCrCb420_709CSC_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize) {
    return encodeThreePlanes420<Bt709CscForwardQ7, Bt709CscForwardQ18, 8>(viewAC4<Bgr>(pSrc, srcStep), pDst,
                                                                          dstStep, roiSize, crFirst);
}

Status q5_zmviBGRToYCbCr420_709CSC_8u_C3P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep,
                                            u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    // The luma plane and the interleaved chroma plane each keep their own step.
    return encodeTwoPlanes420<CscBodyOfC3, Bt709CscForwardQ18, 16>(
        viewC3<Bgr>(pSrc, srcStep), {{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}}, roiSize, {2, 2});
}

Status q5_zmviBGRToYCbCr420_709CSC_8u_AC4P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep,
                                             u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    // The body form is built with 16400 where the three-byte version has 16448, so the two aliases
    // are not interchangeable. The unit also drops from 16 to 8.
    return encodeTwoPlanes420<CscBodyOfAC4, Bt709CscForwardQ18, 8>(
        viewAC4<Bgr>(pSrc, srcStep), {{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}}, roiSize, {2, 2});
}

Status q5_zmviBGRToYCbCr420_709HDTV_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                              const int dstStep[3], RoiSize roiSize) {
    // The reference form is parameterised with chromaAndEighth here, but with chromaAndHalf for
    // the odd pixel of the packed 4:2:2 output.
    return encodeThreePlanes420<Bt709HdtvBlockForm, Bt709HdtvReferenceForm<chromaAndEighth>, 8>(
        viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, cbFirst);
}

Status q5_zmviBGRToCbYCr422_709HDTV_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                             RoiSize roiSize) {
    const auto source = viewC3<Bgr>(pSrc, srcStep);
    // The same view serves both roles, as three-byte pixels have no alternative reader here.
    return toPackedHdtv(source, source, pDst, dstStep, roiSize);
}

Status q5_zmviBGRToCbYCr422_709HDTV_8u_AC4C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                              RoiSize roiSize) {
    const auto source = viewAC4<Bgr>(pSrc, srcStep);
    // The test happens at run time, and both paths use the same encoding forms; only the gathering
    // of channels for whole pairs differs. The plain view is still passed along for the null test
    // and the odd pixel.
    if (hasVbmi()) return toPackedHdtv(PermutedBgra{source}, source, pDst, dstStep, roiSize);
    return toPackedHdtv(source, source, pDst, dstStep, roiSize);
}

}  // namespace zmv

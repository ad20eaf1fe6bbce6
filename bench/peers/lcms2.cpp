/*
 * Times Little CMS conversions from sRGB for three operations of the catalogue. Preparing a pair
 * builds the transform once, untimed, and each trial then runs it over the call's own images. The
 * constant at the end adds the pairs to the shared list as the program starts.
 */
#include <lcms2.h>

#include "peer.hpp"

namespace zmv::bench {
namespace {

cmsHPROFILE labProfile() {
    // A null white point stands for D50.
    return cmsCreateLab4Profile(nullptr);
}

// From sRGB, so unlike ours these conversions also undo a transfer curve.
auto converting(cmsUInt32Number from, cmsHPROFILE (*makeProfile)(), cmsUInt32Number to) {
    return [=](Call& call) {
        const std::shared_ptr<void> rgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
        const std::shared_ptr<void> target(makeProfile(), cmsCloseProfile);
        // The transform does not need its profiles once it exists, so they are closed when the
        // preparation returns.
        const std::shared_ptr<void> transform(
            cmsCreateTransform(rgb.get(), from, target.get(), to, INTENT_RELATIVE_COLORIMETRIC, 0),
            cmsDeleteTransform);
        // The shared pointer is copied into the trial and keeps the transform alive; the call is
        // only referred to and must outlive the trial.
        return timing([&call, transform] {
            cmsDoTransformLineStride(transform.get(), call.source[0].row(), call.destination[0].row(),
                                     call.size.width, call.size.height, call.source[0].step(),
                                     call.destination[0].step(), 0, 0);
        });
    };
}

const PeerLibrary library("lcms2", {
                                       {"RGBToLab_8u_C3R", "(with a transfer curve)",
                                        converting(TYPE_RGB_8, labProfile, TYPE_Lab_8)},
                                       {"RGBToLab_32f_C3R", "(with a transfer curve)",
                                        converting(TYPE_RGB_FLT, labProfile, TYPE_Lab_FLT)},
                                       {"RGBToXYZ_16u_C3R", "(with a transfer curve)",
                                        converting(TYPE_RGB_16, cmsCreateXYZProfile, TYPE_XYZ_16)},
                                   });

}  // namespace
}  // namespace zmv::bench

/*
 * Adds the plain and the VNG demosaic exports. Call binds the region, planes and steps of the
 * plain ones by type; vng makes its calls by hand, because arguments given in a row can only come
 * last.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

CfaGrid anyGrid(Call& call) {
    return call.integer(CfaRGGB, -1, 4);
}

// The factors lie between the images, and may be null.
template <class T, class Rect, class Size, class Step>
Operation vng(const std::string& name,
              ZmvStatus (*function)(const T*, Rect, Size, Step, const f32*, T*, Step, CfaGrid), bool scaled) {
    const auto invoke = [=](Call& call) {
        const Rect roi = call.region<Rect>();
        // Neither form goes through call.pointer, so null tests do not count the factors among the
        // arguments to be rejected.
        const f32* factors = scaled ? call.parameters<f32>({1.5F, 1, 0.75F}) : nullptr;
        // Drawn in a statement of its own: the order in which function arguments are evaluated is
        // not fixed, and the random draws should come in a fixed one.
        const CfaGrid grid = anyGrid(call);
        return function(call.plane<T>(0), roi, {call.size.width, call.size.height}, call.step(0), factors,
                        call.plane<T>(1), call.step(1), grid);
    };
    // Not ac4: the frame's alpha is written, and the interior's is read for it.
    return {
        name, invoke, c1<T>(), c4<T>(), {.smallest = {5, 5}, .leavesSamples = true}, scaled ? "scaled" : ""};
}

std::vector<Operation> rows() {
    std::vector<Operation> all{
        {ZMV_CALL(zmviCFAToRGB_8u_C1C3R, anyGrid(call)), c1<u8>(), c3<u8>(), {.smallest = {2, 2}}},
        {ZMV_CALL(zmviCFAToRGB_16u_C1C3R, anyGrid(call)),
         c1<u16>(),
         c3<u16>(),
         {.smallest = {2, 2}, .wholeSampleSteps = true}},
    };
    // Each export gets two rows, and the variant keeps their labels apart: CFAToBGRA_VNG_8u_C1C4R
    // and CFAToBGRA_VNG_8u_C1C4R_scaled.
    for (const bool scaled : {false, true}) {
        all.insert(all.end(), {vng("zmviCFAToBGRA_VNG_8u_C1C4R", zmviCFAToBGRA_VNG_8u_C1C4R, scaled),
                               vng("zmviCFAToBGRA_VNG_8u_C1C4R_L", zmviCFAToBGRA_VNG_8u_C1C4R_L, scaled),
                               vng("zmviCFAToBGRA_VNG_16u_C1C4R", zmviCFAToBGRA_VNG_16u_C1C4R, scaled),
                               vng("zmviCFAToBGRA_VNG_16u_C1C4R_L", zmviCFAToBGRA_VNG_16u_C1C4R_L, scaled)});
    }
    return all;
}

const Family family("demosaic", rows());

}  // namespace
}  // namespace zmv::test

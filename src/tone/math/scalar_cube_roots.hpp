// x^(1/3), x^(-1/3) and x^(2/3) of one element, for any x, rounded once from double precision.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// The handler of the reciprocal cube root's kernel. A zero gives MathSingularityCode.
Status vsinvcbrt_cout_rare(const f32* x, f32* result);

// These always return NoError. Their kernels have no special lanes, and so never call them.
Status vscbrt_cout_rare(const f32* x, f32* result);
Status vspow2o3_cout_rare(const f32* x, f32* result);

}  // namespace zmv

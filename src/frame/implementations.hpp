// Declares the implementation q5_N of each export N with N's own type, so that the two cannot drift apart.
#pragma once

#include "pixel/checks.hpp"
#include "zmvcc.h"

namespace zmv {

#define ZMV_EXPORT(name) extern "C" decltype(::name) q5_##name;
#include "frame/exports.def"
#undef ZMV_EXPORT

}  // namespace zmv

// Prints a digest of what each operation makes of fixed images. Builds agree if they print the same.
#include <cmath>
#include <cstdio>

#include "support/call.hpp"

namespace zmv::test {
namespace {

// Which NaN comes out of two is the compiler's choice, so all count as one.
u64 addToDigest(u64 digest, const Image& image) {
    for (const GuardedPlane& plane : image.planes) {
        for (i64 y = 0; y < plane.rows(); ++y) {
            for (i64 i = 0; i < plane.samples(); ++i) {
                const double sample = plane.get(i, y);
                digest = Random(digest ^ (std::isnan(sample) ? 1 : as<u64>(sample)))();
            }
        }
    }
    return digest;
}

// In the caller's rounding mode `mode`.
u64 digestOf(const Operation& operation, Samples samples, int mode = FE_TONEAREST) {
    u64 digest = 0;
    for (const RoiSize size : {RoiSize{13, 9}, {95, 10}, {300, 40}}) {
        Call call(operation, size, {.padding = 4}, samples);
        const ZmvStatus status = inRoundingMode(mode, [&] { return call.run(); });
        digest = addToDigest(digest + status, call.result());
    }
    return digest;
}

// The same in the three other modes, for both kinds of samples.
u64 directedDigestOf(const Operation& operation) {
    u64 digest = 0;
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        for (const Samples samples : {Samples::ordinary, Samples::wild}) {
            digest = Random(digest ^ digestOf(operation, samples, mode))();
        }
    }
    return digest;
}

}  // namespace
}  // namespace zmv::test

int main() {
    using namespace zmv::test;
    for (const Operation& operation : catalogue()) {
        std::printf("%s %016lx %016lx %016lx%s\n", operation.label().c_str(),
                    digestOf(operation, Samples::ordinary), digestOf(operation, Samples::wild),
                    directedDigestOf(operation), operation.contract.usesEstimates ? " estimates" : "");
    }
}

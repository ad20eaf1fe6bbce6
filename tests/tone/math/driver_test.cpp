// What all vector math kernels have in common: the checks, the blocks, the status and the environment.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "flavours.hpp"
#include "frame/float_control.hpp"
#include "support/guarded_plane.hpp"

namespace zmv::test {
namespace {

// Three flavours and fifteen exponents make 45 calls of `check`. The trace names the pair in a
// failure, which the line number inside the shared lambda could not tell.
void forEveryPath(auto check) {
    for (const Flavour flavour : flavours) {
        for (const f32 b : exponentsOfEveryPath) {
            SCOPED_TRACE(testing::Message() << "flavour " << flavour << ", exponent " << b);
            check(flavour, b);
        }
    }
}

struct FloatState {
    u32 mxcsr;
    u32 x87Control;
    // Six x87 exception flags fold into one bool: a test asks whether a raised flag survived, not
    // which one.
    bool x87Flag;

    bool operator==(const FloatState&) const = default;
};

constexpr u32 x87Default = 0x037F;

// The state that `call` leaves behind when it starts from the given words, with an x87 flag raised.
FloatState stateAfter(u32 mxcsr, u32 x87Control, auto call) {
    // `volatile` keeps the division at run time. Its inexact result raises the x87 flag that
    // `call` must either leave or clear; a folded constant would raise nothing.
    volatile long double third = 1;
    third = third / 3;
    zmv_set_cw_fpu(x87Control);
    zmv_set_cw_ssx(mxcsr);
    call();
    // Braces evaluate from left to right, so the words are read before `ps_clear_fpu`, whose
    // masked result holds the six exception flags.
    const FloatState state{zmv_clear_ssx(), ps_get_cw_fpu(), (ps_clear_fpu() & 0x3F) != 0};
    zmv_set_cw_fpu(x87Default);
    return state;
}

TEST(VectorMathDriver, ChecksTheLengthThenThePointersAndTouchesNothing) {
    forEveryPath([](Flavour flavour, f32 b) {
        PowerKernel* const kernel = own_zmvs_sPowx_X8_ttab[flavour];
        const f32 base = 3;
        f32 result = 7;
        // Every flag starts raised, so a rejected call that cleared or switched the environment
        // would show.
        const FloatState before{mxcsr::powerOn | mxcsr::flags, x87Default, true};
        EXPECT_EQ(before, stateAfter(before.mxcsr, before.x87Control, [&] {
                      // Both pointers are null as well, so `SizeError` proves that the length is
                      // looked at first.
                      EXPECT_EQ(kernel(nullptr, nullptr, 0, b), SizeError);
                      EXPECT_EQ(kernel(&base, &result, -5, b), SizeError);
                      EXPECT_EQ(kernel(nullptr, &result, 1, b), NullPointerError);
                      EXPECT_EQ(kernel(&base, nullptr, 1, b), NullPointerError);
                  }));
        EXPECT_EQ(result, 7);
    });
}

// Each element comes out as it does alone, and the status is the last code.
TEST(VectorMathDriver, ServesAnyLengthWithinItsArraysAndInPlace) {
    forEveryPath([](Flavour flavour, f32 b) {
        // The lengths sit below, on and above multiples of 16, so both full and partial vectors
        // occur; 50 is three vectors and two elements.
        for (const int len : {1, 15, 16, 17, 32, 33, 50}) {
            const Placement placement{.edge = len == 17 ? Edge::start : Edge::end, .gap = len == 33 ? 1 : 0};
            GuardedPlane source(sampleType<f32>, len, 1, placement);
            GuardedPlane destination(sampleType<f32>, len, 1, placement);
            source.randomise(len, Samples::wild);
            // An even length has 0 in the middle and -1 last, an odd one the reverse. At exponent
            // -0.5 these give different codes, so keeping the first code instead of the last would
            // fail.
            source.put(len / 2, 0, len % 2 == 0 ? 0 : -1);
            source.put(len - 1, 0, len % 2 == 0 ? -1 : 0);

            std::vector<u8> expected(source.rowBytes());
            Status lastCode = NoError;
            for (int i = 0; i < len; ++i) {
                const Powers alone = powers(flavour, {load<f32>(source.row<f32>() + i)}, b);
                store(&expected[i * sizeof(f32)], alone.values[0]);
                if (alone.status != NoError) lastCode = alone.status;
            }
            // The source comes second as a target: the call in place overwrites the samples that
            // the other call needs.
            for (const GuardedPlane* target : {&destination, &source}) {
                EXPECT_EQ(own_zmvs_sPowx_X8_ttab[flavour](source.row<f32>(), target->row<f32>(), len, b),
                          lastCode);
                EXPECT_EQ(target->bytes(), expected) << len;
                EXPECT_TRUE(target->canariesIntact());
            }
        }
    });
}

TEST(VectorMathDriver, ComputesInItsOwnEnvironment) {
    constexpr u32 hostile = 0xE040 | 0x04;  // toward zero, no subnormals, every exception unmasked; one flag
    // Clearing bit 0 unmasks the x87 invalid exception, so such an operation inside a kernel would
    // trap.
    constexpr u32 x87Trapping = x87Default & ~1U;
    const std::vector<f32> bases{0.3F, 0.7F, 1.001F, 5, 1e-40F, 1e-27F, 1e-17F, 1e30F, 0, -1, INFINITY, NAN};
    const auto check = [&](Flavour flavour, f32 b) {
        Powers usual;
        // Here a full run drops the flags raised beforehand, x87 included, and leaves only the
        // precision flag.
        const FloatState cleaned{mxcsr::powerOn | mxcsr::precisionFlag, x87Default, false};
        EXPECT_EQ(cleaned, stateAfter(mxcsr::powerOn | mxcsr::flags, x87Default,
                                      [&] { usual = powers(flavour, bases, b); }));

        Powers unusual;
        const FloatState restored{hostile, x87Trapping, false};
        EXPECT_EQ(restored, stateAfter(hostile, x87Trapping, [&] { unusual = powers(flavour, bases, b); }));
        // Bit patterns are compared because a NaN never equals itself as a float.
        EXPECT_EQ(unusual.bits(), usual.bits());
        EXPECT_EQ(unusual.status, usual.status);
    };
    forEveryPath(check);
    // These exponents are sensitive themselves: one would read as zero under the hostile word, the
    // other is a signalling NaN.
    check(la, FLT_TRUE_MIN);
    check(la, as<f32>(0x7F800001));
}

}  // namespace
}  // namespace zmv::test

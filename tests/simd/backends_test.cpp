// Each primitive gives the same bits as an instruction and as a plain loop.
#include <gtest/gtest.h>

#ifdef ZMV_PORTABLE

// A portable build has no second backend to compare with, so the test is reported as skipped
// rather than passed.
TEST(Backends, Agree) {
    GTEST_SKIP() << "this build has only the plain loops";
}

#else

#include <algorithm>
#include <bit>
#include <cfenv>
#include <sstream>

#include "simd/avx512.hpp"
#include "simd/portable.hpp"
#include "support/guarded_plane.hpp"
#include "support/substitute_core.hpp"

namespace zmv::test {
namespace {

template <class V>
V randomVector(Random& random) {
    if constexpr (std::is_scalar_v<V>) {
        // A scalar, such as a Mask, is drawn directly as random bits.
        return random();
    } else {
        // Integer lanes are drawn as bytes, which puts runs of 0x00 and 0xFF into them.
        const SampleType type = FloatVector<V> ? sampleType<Lane<V>> : sampleType<u8>;
        GuardedPlane plane(type, vectorBytes / type.bytes, 1);
        plane.randomise(random(), Samples::wild);
        V lanes = *plane.row<V>();
        // INT16_MIN has no positive counterpart in 16 bits, so it brings abs and the rounded
        // products to their overflow case.
        if constexpr (OneOf<V, I16x32>) lanes[random() % 32] = INT16_MIN;
        // Small halves give ties, which tell rounding modes apart: 2.5 becomes 2 to nearest and 3
        // upward.
        if constexpr (OneOf<V, F32x16>) lanes[random() % 16] = static_cast<f32>(random.between(-9, 9)) / 2;
        return lanes;
    }
}

// Which NaN an operation passes on depends on the order of its operands, which is the compiler's to choose.
template <class V>
auto comparable(V value) {
    // NOLINTNEXTLINE(misc-redundant-expression): a lane equals itself unless it is NaN
    if constexpr (FloatVector<V>) value = value == value ? value : splat<V>(-1);
    // Comparing bytes rather than values makes 0 and -0 count as different, and lets masks and
    // vectors share one comparison.
    return as<std::array<u8, sizeof(V)>>(value);
}

// The first lane in which two results differ, or the first bit of a mask, and what each holds there.
template <class V>
std::string firstDifference(V instruction, V loop) {
    const auto [a, b] = std::pair{comparable(instruction), comparable(loop)};
    // The results have to differ: for equal ones the index would lie past the last lane.
    // expectSame calls this only for its failure message.
    const auto byte = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
    std::ostringstream out;
    if constexpr (AnyVector<V>) {
        // Turns the byte offset into a lane: byte 13 of 4-byte lanes is in lane 3.
        const auto lane = byte / bytesOf<Lane<V>>;
        // The unary plus promotes 8-bit lanes to int, so they print as numbers and not as
        // characters.
        out << "lane " << lane << " is " << +instruction[lane] << " by the instruction, " << +loop[lane]
            << " by the loop";
    } else if constexpr (std::is_integral_v<V>) {
        // The lowest set bit of the exclusive or is the first disagreement: 1100 against 1000
        // gives 0100, bit 2.
        const int bit = std::countr_zero(static_cast<u64>(instruction ^ loop));
        out << "bit " << bit << " is " << (instruction >> bit & 1) << " by the instruction";
    } else {
        out << "byte " << byte << " differs";
    }
    return out.str();
}

// The argument types are given explicitly and the two callables are deduced. The generator starts
// from the same seed in each call, so a failing round comes back with the same arguments on the
// next run.
template <class... Argument>
void expectSame(const char* name, auto instruction, auto loop) {
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        // Braces fix the evaluation order from left to right, so each argument gets the same draws
        // whichever compiler is used.
        const std::tuple arguments{randomVector<Argument>(random)...};
        const auto fromInstruction = std::apply(instruction, arguments);
        const auto fromLoop = std::apply(loop, arguments);
        // A failed assertion leaves only this function, so the calling test goes on to its next
        // primitive.
        ASSERT_TRUE(comparable(fromInstruction) == comparable(fromLoop))
            << name << ", round " << round << ": " << firstDifference(fromInstruction, fromLoop);
    }
}

// The primitive, then the types of its arguments.
#define EXPECT_SAME(primitive, ...)                                                         \
    expectSame<__VA_ARGS__>(                                                                \
        #primitive "(" #__VA_ARGS__ ")", [](auto... a) { return avx512::primitive(a...); }, \
        [](auto... a) { return portable::primitive(a...); })

template <class... V>
void forTypes(auto check) {
    (check(V{}), ...);
}

TEST(Backends, AgreeOnLanesOfEveryType) {
    forTypes<U8x64, I8x64, U16x32, I16x32, U32x16, I32x16, U64x8, I64x8, F32x16, F64x8>([]<class V>(V) {
        // EXPECT_SAME turns its arguments into text unexpanded, so its message says just V. The
        // function's full signature in the trace tells which type failed.
        SCOPED_TRACE(__PRETTY_FUNCTION__);
        EXPECT_SAME(inRegister, V);
        EXPECT_SAME(less, V, V);
        EXPECT_SAME(lessOrEqual, V, V);
        EXPECT_SAME(equal, V, V);
        EXPECT_SAME(select, Mask, V, V);
        EXPECT_SAME(interleaveLow, V, V);
        EXPECT_SAME(interleaveHigh, V, V);
        EXPECT_SAME(min, V, V);
        EXPECT_SAME(max, V, V);
        // Permuting single bytes needs the VBMI extension. The return ends the check for this type
        // only, and because it skips whatever follows, other primitives belong above it.
        if (laneCount<V> == 64 && !canRunVbmi()) return;
        // The indices are random bits and are not reduced to the lane count, so both backends also
        // have to agree on indices that are too large.
        EXPECT_SAME(permute, V, BitsOf<V>);
        EXPECT_SAME(permute, V, V, BitsOf<V>);
    });
}

TEST(Backends, AgreeOnIntegers) {
    forTypes<U8x64, U16x32, I16x32>([]<class V>(V) {
        EXPECT_SAME(addSaturate, V, V);
        EXPECT_SAME(subtractSaturate, V, V);
        EXPECT_SAME(widen<I32x16>, V);
    });
    forTypes<I8x64, I16x32, I32x16>([]<class V>(V) { EXPECT_SAME(abs, V); });
    forTypes<U8x64, U16x32>([]<class V>(V) { EXPECT_SAME(average, V, V); });
    forTypes<U16x32, I16x32>([]<class V>(V) {
        EXPECT_SAME(mulHigh, V, V);
        // The random 32-bit lanes mostly lie outside 16 bits, so this chiefly compares the limits
        // that saturation gives.
        EXPECT_SAME(packSaturate<V>, I32x16, I32x16);
    });
    EXPECT_SAME(packSaturate<U8x64>, I16x32, I16x32);
    EXPECT_SAME(packSaturate<I8x64>, I16x32, I16x32);
    EXPECT_SAME(widen<I16x32>, U8x64);
    EXPECT_SAME(shuffleBytes, U8x64, U8x64);
    EXPECT_SAME(permuteWhere, Mask, U16x32, U16x32, U16x32);
    EXPECT_SAME(mulHighRounded, I16x32, I16x32);
    EXPECT_SAME(multiplyAddPairs, I16x32, I16x32);
    EXPECT_SAME(multiplyAddPairs, U8x64, I8x64);
}

TEST(Backends, AgreeOnFloatsInEveryRoundingMode) {
    // The mode is set for the whole thread, and both backends run under it. FE_TONEAREST, the
    // default, comes last so that later tests start from it; even a failed comparison does not
    // leave the loop early.
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        std::fesetround(mode);
        forTypes<F32x16, F64x8>([]<class V>(V) {
            EXPECT_SAME(abs, V);
            EXPECT_SAME(fma, V, V, V);
            EXPECT_SAME(sqrt, V);
            EXPECT_SAME(floor, V);
        });
        EXPECT_SAME(addInOrder, F32x16, F32x16);
        EXPECT_SAME(multiplyInOrder, F32x16, F32x16);
        EXPECT_SAME(toDoubles<0>, F32x16);
        EXPECT_SAME(toDoubles<1>, F32x16);
        EXPECT_SAME(toFloats, F64x8, F64x8);
        EXPECT_SAME(roundToInt, F32x16);
        EXPECT_SAME(truncateToInt, F32x16);
    }
}

TEST(Backends, AgreeOnThePartsOfFloats) {
    // The class is a template argument, so each combination is a separate instantiation and needs
    // its own line.
    EXPECT_SAME(isOfClass<float_class::nan | float_class::zero>, F32x16);
    EXPECT_SAME(isOfClass<float_class::infinite>, F32x16);
    EXPECT_SAME(isOfClass<float_class::negativeFinite>, F32x16);
    EXPECT_SAME(exponentOf, F32x16);
    EXPECT_SAME(mantissaOf, F32x16);
    // NOLINTNEXTLINE(misc-redundant-expression): as in `comparable`
    const auto withoutNan = [](F32x16 value) { return value == value ? value : splat<F32x16>(3); };
    // This calls expectSame directly because the operands are changed first. Multiplying by 99
    // turns a lane of 4.5 into 445.5, far beyond the exponents of a float, so overflow and
    // underflow are compared as well.
    expectSame<F32x16, F32x16>(
        "timesPowerOfTwo", [&](F32x16 a, F32x16 b) { return avx512::timesPowerOfTwo(withoutNan(a), b * 99); },
        [&](F32x16 a, F32x16 b) { return portable::timesPowerOfTwo(withoutNan(a), b * 99); });
}

// Estimates need not match bit for bit, so the ratio of the two is held within 2^-14 of 1.
TEST(Backends, AgreeOnEstimatesWithinTheirError) {
    forTypes<F32x16, F64x8>([]<class V>(V) {
        // Runs from 0.01 to about 600,000 over 16 lanes. The values have to be positive for the
        // square root, and finite and nonzero for the ratio to mean anything.
        const V values = tabulate<V>([](int i) { return 0.01 * std::pow(3.3, i); });
        const V reciprocals = avx512::reciprocalEstimate(values) / portable::reciprocalEstimate(values);
        const V roots = avx512::reciprocalSqrtEstimate(values) / portable::reciprocalSqrtEstimate(values);
        for (int i = 0; i < laneCount<V>; ++i) {
            EXPECT_NEAR(reciprocals[i], 1, 0x1p-14);
            EXPECT_NEAR(roots[i], 1, 0x1p-14);
        }
    });
}

TEST(Backends, AgreeOnMemory) {
    unrolled<3>([](auto i) {
        // The index is a compile-time constant, which gives sizes of 16, 32 and 64 bytes.
        constexpr int size = 16 << i;
        expectSame<U8x64, Mask>(
            "loadBytes", [](U8x64 memory, Mask mask) { return avx512::loadBytes<size>(&memory, mask); },
            [](U8x64 memory, Mask mask) { return portable::loadBytes<size>(&memory, mask); });
        expectSame<U8x64, U8x64, Mask>(
            "storeBytes",
            [](U8x64 memory, auto... a) { return avx512::storeBytes<size>(&memory, a...), memory; },
            [](U8x64 memory, auto... a) { return portable::storeBytes<size>(&memory, a...), memory; });
    });
    expectSame<U8x64>(
        "storeStreaming",
        [](U8x64 bytes) {
            // memory starts without a value, so the comparison relies on the store filling the
            // whole vector. Its vector type also provides the alignment that a streaming store
            // requires.
            U8x64 memory;
            return avx512::storeStreaming(&memory, bytes), memory;
        },
        [](U8x64 bytes) {
            U8x64 memory;
            return portable::storeStreaming(&memory, bytes), memory;
        });
    expectSame<F64x8, U64x8>(
        "gather of doubles",
        [](F64x8 table, U64x8 index) {
            // The mask keeps random indices inside the 8 entries. The temporary array lives until
            // the end of the full expression, so the pointer is valid throughout the gather.
            return avx512::gather(as<std::array<f64, 8>>(table).data(), index & 7);
        },
        [](F64x8 table, U64x8 index) {
            return portable::gather(as<std::array<f64, 8>>(table).data(), index & 7);
        });
    expectSame<U32x16, I32x16>(
        "gather",
        [](U32x16 table, I32x16 index) {
            // The mask also brings negative indices into the table: -1 & 15 = 15.
            return avx512::gather<U32x16>(as<std::array<u32, 16>>(table).data(), index & 15);
        },
        [](U32x16 table, I32x16 index) {
            return portable::gather<U32x16>(as<std::array<u32, 16>>(table).data(), index & 15);
        });
}

}  // namespace
}  // namespace zmv::test

#endif

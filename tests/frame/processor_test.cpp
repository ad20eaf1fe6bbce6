// Processor control: the floating-point control words, the feature query and the cache descriptors.
#include "frame/processor.hpp"

#include <cpuid.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "frame/float_control.hpp"

namespace zmv::test {
namespace {

// Checks the helpers that read and change the x87 and SSE control words, then number
// classification, CPU feature queries and the cache descriptor lookup. Expected values are worked
// bit patterns or the answers of the compiler and the C library. The fixture's tests change the
// floating-point state of the running thread, and later expectations build on earlier calls, so
// statement order matters. TearDown restores the default environment, or a changed rounding mode
// would leak into later tests.
class FloatControl : public testing::Test {
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }
};

TEST_F(FloatControl, GuardRestoresAllOfMxcsrOnlyIfItChangedTheRounding) {
    for (const auto [before, after] :
         {std::array<u32, 2>{0xFFC1, 0xFFC1}, {0x1F80, 0x1F80 | mxcsr::precisionFlag}}) {
        zmv_set_cw_ssx(before);
        {
            // 0xFFC1 does not round to nearest, so the guard changes the register and later
            // restores it whole, which drops the flag raised inside. 0x1F80 already rounds to
            // nearest, so nothing is restored and the flag survives.
            const RoundToNearestGuard guard;
            EXPECT_EQ(ps_set_ssx(mxcsr::precisionFlag, mxcsr::precisionFlag), before & ~mxcsr::rounding);
        }
        EXPECT_EQ(zmv_clear_ssx(), after);
        EXPECT_EQ(ps_get_ssx(), mxcsr::powerOn);
    }
}

TEST_F(FloatControl, TranslatesTheX87ControlWord) {
    EXPECT_EQ(zmv_control87(0, 0), 0x8001FU);
    // The second argument masks the bits to replace: 0x8001F without 0x30304 is 0x8001B, and
    // adding 0x10200 gives 0x9021B. Bit 0x4 is in the mask but not in the value, so it is cleared.
    EXPECT_EQ(zmv_control87(0x10200, 0x30304), 0x9021BU);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The result is the word from before the change, still rounding upward.
    EXPECT_EQ(zmv_set_rcpc_fpu(0x0400, 0x0F00) & 0x1F3F, 0x0A37U);
    EXPECT_EQ(zmv_control87(0x40000, 0x40000), 0xE011BU);
    EXPECT_EQ(ps_get_cw_fpu() & 0x1F3F, 0x1437U);
}

TEST_F(FloatControl, ReportsAndClearsTheX87Flags) {
    zmv_clear87();
    // Volatile keeps the division by zero at run time, where it raises the x87 flag.
    volatile long double value = 0;
    value = 1 / value;
    EXPECT_EQ(ps_get_sw_fpu() & 0x3F, 0x04U);
    EXPECT_EQ(zmv_clear87(), 0x08U);
    EXPECT_EQ(zmv_status87(), 0U);
}

TEST(Classification, TellsNanFromInfinityFromFinite) {
    for (const double value :
         {0.0, -0x1.FFFFFFFFFFFFFp1023, double{INFINITY}, -double{INFINITY}, -double{NAN}}) {
        EXPECT_EQ(zmv_isnan(value), std::isnan(value)) << value;
        EXPECT_EQ(zmv_finite(value), std::isfinite(value)) << value;
    }
}

TEST(Processor, AgreesWithTheCompilersOwnDetection) {
    ProcessorIdentity identity{};
    identity.reserved = 77;
    zmv_get_tallrow_ident(&identity);
    EXPECT_EQ(identity.reserved, 77);
    EXPECT_GE(identity.coresPerPackage, 1);
    EXPECT_EQ(identity.sse3 != 0, __builtin_cpu_supports("sse3") != 0);
    EXPECT_EQ(identity.ssse3 != 0, __builtin_cpu_supports("ssse3") != 0);
    EXPECT_EQ(identity.sse41 != 0, __builtin_cpu_supports("sse4.1") != 0);
    EXPECT_EQ(identity.sse42 != 0, __builtin_cpu_supports("sse4.2") != 0);
    EXPECT_EQ(zmv_is_avx_extension() != 0, __builtin_cpu_supports("avx") != 0);
    EXPECT_EQ(zmv_is_avx512_extension() != 0, __builtin_cpu_supports("avx512f") != 0);
    // Clang's __builtin_cpu_supports does not know MOVBE, and none counts logical processors.
    u32 eax = 0, ebx = 0, ecx = 0, edx = 0;
    ASSERT_TRUE(__get_cpuid(1, &eax, &ebx, &ecx, &edx));
    EXPECT_EQ(zmv_is_movbe() != 0, (ecx & bit_MOVBE) != 0);
    constexpr u32 multithreading = 1U << 28;  // in EDX; not every <cpuid.h> names it
    EXPECT_EQ(zmv_is_tpr_extension() != 0, (edx & multithreading) != 0 && (ebx >> 16 & 0xFF) > 1);
    for (const int always : {identity.mmx, identity.sse, identity.sse2, identity.longMode, zmv_has_cpuid(),
                             zmv_has_rdtsc(), zmv_tst_daz_ssx()}) {
        EXPECT_EQ(always, 1);
    }
}

TEST(Processor, CountersRunForward) {
    // A braced list is evaluated from left to right, so the counters are read in the order
    // written.
    const std::array times{zmvStartTsc(), zmvStartTscp(), zmv_get_tallrow_counter(), zmvStopTscp(),
                           zmvStopTsc()};
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_LT(times.front(), times.back());
}

TEST(Processor, LooksCacheDescriptorsUp) {
    constexpr CacheDescriptor table[] = {{0x01, 10}, {0x2C, 20}, {0x7D, 30}, {0, 0}};
    EXPECT_EQ(ownGetCacheSize(table, {0x7D000001, 0, 0, 0x2C}), 20);
    // The top bit of the third register marks its contents as invalid, so 0x2C is ignored and 0x7D
    // decides.
    EXPECT_EQ(ownGetCacheSize(table, {0x7D000001, 0, 0x8000002C, 0}), 30);
    // The low byte of the first register is a count, not descriptor 0x01. It must be 1: the next
    // line has 2 there and finds nothing, although 0x7D is in the table.
    EXPECT_EQ(ownGetCacheSize(table, {0x00000001, 0, 0, 0}), -1);
    EXPECT_EQ(ownGetCacheSize(table, {0x7D000002, 0, 0, 0}), -1);
}

}  // namespace
}  // namespace zmv::test

// What every operation in the catalogue owes its caller, whatever it computes.
#include <future>
#include <set>

#include "frame/float_control.hpp"
#include "support/expectations.hpp"
#include "support/substitute_core.hpp"

namespace zmv::test {

// PrintToStringParamName builds each test's name from this text, so labels have to be unique and
// made of letters, digits and underscores.
void PrintTo(const Operation* operation, std::ostream* out) {
    *out << operation->label();
}

namespace {

// Each test runs once for every row of the catalogue. The row's contract supplies the expected
// status codes and the exemptions, so a test either compares with it or returns early where it
// does not apply.
class Contracts : public testing::TestWithParam<const Operation*> {
protected:
    const Operation& row = *GetParam();
    const Contract& contract = row.contract;

    // A multiple of every unit, with whole blocks and a rest.
    static constexpr RoiSize roomy{168, 16};

    // Runs a call that must write nothing.
    static ZmvStatus runIdle(Call& call) {
        // The copy is taken before the run, since an operation without a destination has its
        // result in its own source.
        const auto before = call.result().bytes();
        const ZmvStatus status = call.run();
        EXPECT_TRUE(call.result().bytes() == before) << "the call wrote something";
        EXPECT_TRUE(call.canariesIntact());
        return status;
    }

    std::vector<RoiSize> acceptedSizes() const {
        const auto [width, height] = contract.smallest;
        std::vector<RoiSize> sizes{
            {width, height}, {width + 1, height + 1}, {15, 9}, {24, 8}, {33, 4}, {64, 8}, {95, 10}, {140, 8}};
        // Only errors, which lie below NoError, are dropped. A size that earns a status above
        // NoError stays, so callers compare with statusFor and not with NoError.
        std::erase_if(sizes, [&](RoiSize size) { return statusFor(contract, size) < NoError; });
        return sizes;
    }
};

TEST_P(Contracts, RejectsEachNullPointer) {
    Call call(row, roomy);
    ASSERT_EQ(call.run(), NoError);
    // A second run would write the same pixels again and go unnoticed, so the destination gets
    // other contents first.
    call.destination.randomise(7);
    // The count comes from the call that succeeded and is held in a local, so the loop's bound
    // does not hang on the calls that fail.
    const int pointers = call.pointerCount;
    for (call.nullPointer = 0; call.nullPointer < pointers; ++call.nullPointer) {
        EXPECT_EQ(runIdle(call), NullPointerError) << "pointer " << call.nullPointer;
    }
}

TEST_P(Contracts, WritesNothingForTooSmallASize) {
    Call call(row, roomy);
    // The height stays valid, so only the width can cause the status. INT32_MIN is there because
    // negating it or subtracting from it overflows.
    for (const int width : {contract.smallest.width - 1, 0, -1, -64, INT32_MIN}) {
        call.size = {width, roomy.height};
        EXPECT_EQ(runIdle(call), contract.tooNarrow) << "width " << width;
    }
    for (const int height : {contract.smallest.height - 1, 0, -1, -64, INT32_MIN}) {
        call.size = {roomy.width, height};
        EXPECT_EQ(runIdle(call), contract.tooLow) << "height " << height;
    }
}

TEST_P(Contracts, RejectsEachStepBelowOneIfItChecksSteps) {
    // NoError as the bad step status marks an operation that does not check its steps, and there
    // is nothing to test then.
    if (contract.badStep == NoError) return;
    Call call(row, roomy);
    ASSERT_EQ(call.run(), NoError);
    call.destination.randomise(7);
    const int steps = call.stepCount;
    for (call.badStep = 0; call.badStep < steps; ++call.badStep) {
        for (const int step : {0, -1, INT32_MIN}) {
            call.badStepValue = step;
            EXPECT_EQ(runIdle(call), contract.badStep) << "step " << call.badStep << " of " << step;
        }
    }
}

// A stray access meets an unreadable page or a canary, and a misplaced row changes the pixels.
TEST_P(Contracts, StaysInsideItsRowsWhereverTheyLie) {
    // With rows this far apart, the third row starts 2 * (2^30 + 8192) bytes from the first. That
    // no longer fits a signed 32-bit integer, so an offset computed in 32 bits would miss the row.
    constexpr i64 gibibyte = i64{1} << 30;
    constexpr Placement placements[] = {
        {.edge = Edge::start},
        {.edge = Edge::end, .gap = 1, .padding = 7},
        {.edge = Edge::start, .gap = 3, .padding = 1, .bottomUp = true},
        {.edge = Edge::end, .rowDistance = gibibyte + 8192},
        {.edge = Edge::start, .bottomUp = true, .rowDistance = gibibyte + 8192},
    };
    for (const RoiSize size : acceptedSizes()) {
        Call plain(row, size);
        // Taken before the run, so that a change to the source by the plain call would show up in
        // the comparison below as well.
        const auto source = plain.source.bytes();
        ASSERT_EQ(plain.run(), statusFor(contract, size)) << size.width << 'x' << size.height;
        for (const Placement& placement : placements) {
            SCOPED_TRACE(testing::Message()
                         << size.width << 'x' << size.height << ", placement " << &placement - placements);
            Call call(row, size, placement);
            ASSERT_EQ(call.run(), statusFor(contract, size));
            ASSERT_TRUE(call.canariesIntact());
            // Where the result is the source itself, the source is meant to change, so the check
            // is passed over.
            ASSERT_TRUE(&call.result() == &call.source || call.source.bytes() == source)
                << "the source changed";
            // An operation whose pixels depend on the address is excused from this comparison
            // only; its status, canaries and source have been checked by now.
            ASSERT_TRUE(contract.dependsOnAddress || call.result().bytes() == plain.result().bytes())
                << sameSamples(call.result(), plain.result()).message();
        }
    }
}

TEST_P(Contracts, WritesEverySampleButASkippedAlpha) {
    Call first(row, roomy);
    Call second(row, roomy);
    Call untouched(row, roomy);
    // The two destinations now start out different, so a sample that the operation leaves alone
    // still differs after both runs.
    second.destination.randomise(7);
    first.run();
    second.run();
    // An operation without destination planes writes to its source, so the flag is read from
    // there.
    if ((row.destination.planes.empty() ? row.source : row.destination).skipsAlpha) {
        for (int y = 0; y < roomy.height; ++y) {
            for (int i = 3; i < first.result()[0].samples(); i += 4) {
                ASSERT_EQ(first.result()[0].get(i, y), untouched.result()[0].get(i, y)) << "alpha changed";
                // The skipped alphas still hold their different fills. They are made equal here,
                // or the final comparison would fail on them.
                second.result()[0].put(i, y, first.result()[0].get(i, y));
            }
        }
    }
    EXPECT_TRUE(contract.leavesSamples ? testing::AssertionSuccess()
                                       : sameSamples(first.result(), second.result()));
}

TEST_P(Contracts, WorksInPlaceIfItSaysSo) {
    if (!contract.worksInPlace) return;
    for (const RoiSize size : acceptedSizes()) {
        Call apart(row, size, {.padding = 5});
        Call together(row, size, {.padding = 5});
        // The same seed as the source's, so that a skipped alpha is the same in both.
        apart.destination.randomise(1);
        // The call made apart gives the expected pixels, and this one has to reach the same status
        // and samples while it overwrites what it reads.
        together.destinationIsSource = true;
        ASSERT_EQ(together.run(), apart.run());
        ASSERT_TRUE(sameSamples(together.source, apart.destination)) << size.width << 'x' << size.height;
    }
}

TEST_P(Contracts, TakesAnySampleAndGivesOneResultWithOrWithoutVbmi) {
    // Equal results collapse into one element, so a size of one means that the runs agreed byte
    // for byte.
    std::set<std::vector<u8>> results;
    for (const bool vbmi : vbmiAnswers()) {
        // Declared before the call, so its answer is set before the operation runs and it outlives
        // the call.
        SubstituteCore core;
        core.vbmi = vbmi;
        Call call(row, roomy, {}, Samples::wild);
        // Wild samples may earn a status above NoError, but not an error.
        EXPECT_GE(call.run(), NoError);
        EXPECT_TRUE(call.canariesIntact());
        results.insert(call.result().bytes());
    }
    EXPECT_EQ(results.size(), 1U);
}

TEST_P(Contracts, GivesOneResultInConcurrentCalls) {
    Call here(row, roomy);
    Call there(row, roomy);
    // The async policy forces a second thread. A deferred call would run only inside get(), after
    // the call here had ended, and the two would not overlap.
    std::future<ZmvStatus> elsewhere = std::async(std::launch::async, &Call::run, &there);
    const ZmvStatus status = here.run();
    EXPECT_EQ(elsewhere.get(), status);
    EXPECT_TRUE(sameSamples(here.result(), there.result()));
}

TEST_P(Contracts, KeepsTheFloatingPointControlBits) {
    // Bits 6 to 15 of MXCSR are set: denormals count as zero, exceptions are masked, rounding goes
    // toward zero and tiny results are flushed. The six sticky flags start clear.
    constexpr u32 towardZeroAndFlushing = 0xFFC0;
    // The precision field, bits 8 and 9, is 0 for single, and the rounding field, bits 10 and 11,
    // is 2 for upward.
    constexpr u32 x87SinglePrecisionUpward = 0x087F;
    Call call(row, roomy, {}, Samples::wild);
    for (const u32 control : {mxcsr::powerOn, towardZeroAndFlushing}) {
        const u32 formerSse = ps_set_ssx(control, ~u32{0});
        const u32 formerX87 = ps_set_cw_fpu(x87SinglePrecisionUpward, 0xFFFF);
        call.run();
        // Setting the former word returns the one the operation left behind. Both are restored
        // before the checks, so that a failure is reported under the usual modes.
        const u32 sse = ps_set_ssx(formerSse, ~u32{0});
        const u32 x87 = ps_set_cw_fpu(formerX87, 0xFFFF);
        // Arithmetic may raise the sticky flags, so they are left out of the comparison.
        EXPECT_EQ(sse & ~mxcsr::flags, control);
        EXPECT_EQ(x87, x87SinglePrecisionUpward);
    }
}

std::vector<const Operation*> everyRow() {
    std::vector<const Operation*> rows;
    // The tests keep these pointers as parameters, so the rows have to live until the last test
    // has run.
    for (const Operation& row : catalogue()) rows.push_back(&row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, Contracts, testing::ValuesIn(everyRow()), testing::PrintToStringParamName());

TEST(Catalogue, HoldsEveryExportThatTakesAnImage) {
    // Under this macro the list of exports expands to strings, so an export without a row in the
    // catalogue stays in the set and is named by the failure.
    std::set<std::string> missing{
#define ZMV_EXPORT(name) #name,
#include "frame/exports.def"
    };
    for (const Operation& row : catalogue()) missing.erase(row.name);
    // These two are struck out by hand; another name left over fails the test.
    missing.erase("zmvccGetLibVersion");
    missing.erase("zmviReduceBitsGetBufferSize");
    EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace
}  // namespace zmv::test

// Calls any operation of the catalogue with any size, placement, parameters and samples. The guard pages and
// the sanitizers watch the call; afterwards the canaries must stand, and a failure must have written nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "support/call.hpp"
#include "support/substitute_core.hpp"

namespace zmv::test {
namespace {

// A remainder keeps its sign, so -2 survives the shrinking and still becomes INT32_MIN below,
// while 600x40 shrinks to 40x1.
RoiSize anySize(FuzzedDataProvider& input) {
    RoiSize size{input.ConsumeIntegralInRange(-2, 600), input.ConsumeIntegralInRange(-2, 40)};
    if (input.ConsumeBool()) size = {size.width % 70, size.height % 13};
    if (size.width == -2) size.width = INT32_MIN;
    if (size.height == -2) size.height = INT32_MIN;
    return size;
}

// Braced initializers are evaluated left to right, so the draws have a fixed order. One value in
// eight gives the huge row distance.
Placement anyPlacement(FuzzedDataProvider& input) {
    return {.edge = input.ConsumeBool() ? Edge::start : Edge::end,
            .gap = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 63) : 0,
            .padding = input.ConsumeIntegralInRange(0, 70),
            .stepMultiple = input.ConsumeBool() ? 64 : 1,
            .bottomUp = input.ConsumeBool(),
            .rowDistance = input.ConsumeIntegralInRange(0, 7) == 7 ? 1 << 30 : 0};
}

// Aborting makes libFuzzer report a crash and keep the input that led to it.
void require(bool holds, const Call& call, const char* complaint) {
    if (holds) return;
    std::fprintf(stderr, "%s at %dx%d: %s\n", call.operation.label().c_str(), call.size.width,
                 call.size.height, complaint);
    std::abort();
}

void fuzz(FuzzedDataProvider input) {
    // The catalogue must not be empty, or the upper bound would wrap around.
    const Operation& operation =
        catalogue()[input.ConsumeIntegralInRange<std::size_t>(0, catalogue().size() - 1)];
    const RoiSize size = anySize(input);
    const Placement placement = anyPlacement(input);
    const Samples samples = input.ConsumeBool() ? Samples::ordinary : Samples::wild;
    Call call(operation, size, placement, samples, input.ConsumeIntegral<u16>());
    // Bytes 240 to 255 give 0 to 15; the other 240 values give a negative number.
    call.nullPointer = input.ConsumeIntegral<u8>() - 240;
    // Captures `input` by reference, so the call must run before this function returns.
    call.wildBits = [&] {
        return input.ConsumeBool() ? input.ConsumeIntegral<u64>() : input.ConsumeIntegral<u8>();
    };
    SubstituteCore core;
    // Can only switch the flag off. If it is already off, no bool is drawn and later draws shift.
    core.vbmi = core.vbmi && input.ConsumeBool();

    const std::vector<u8> before = call.result().bytes();
    const ZmvStatus status = call.run();
    require(call.canariesIntact(), call, "wrote outside its rows");
    // Only a status below NoError requires the bytes to be unchanged.
    require(status >= NoError || call.result().bytes() == before, call, "failed, yet wrote");
}

}  // namespace
}  // namespace zmv::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zmv::test::fuzz({data, size});
    return 0;
}

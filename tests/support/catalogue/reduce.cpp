/*
 * Builds the test catalogue's entries for the bit-reduction functions. reductions() pairs each
 * function with its name and image layouts, Reduction::with() binds one choice of dithering to
 * such a pair and yields an Operation, and rows() crosses the 32 reductions with the method table
 * and adds two one-bit entries. When an operation runs, it takes its arguments from the Call,
 * which may supply wild values in place of the usual ones, and then asks for scratch memory to
 * suit the values it got.
 */
#include "support/catalogue/reduce.hpp"

namespace zmv::test {
namespace {

struct Method {
    const char* variant;
    int ditherType;
    int noise = 0;
};

// Eight methods times 32 reductions make 256 operations. Operations of one function share its
// name, so the variant is what tells them apart.
constexpr Method methods[] = {
    {"none", DitherNone},
    {"ordered", DitherBayer},
    {"orderedNoise", DitherBayer, 30},
    {"floydSteinberg", DitherFloydSteinberg},
    {"floydSteinbergNoise", DitherFloydSteinberg, 80},
    {"jarvisJudiceNinke", DitherJarvisJudiceNinke},
    {"stucki", DitherStucki},
    {"stuckiNoise", DitherStucki, 30},
};

constexpr bool skipsAlpha = true;

// The underscore that starts each suffix matters: "_32f16s_C1R" does not end with "_16s_C1R", so
// that function counts as address-dependent without noise but not with it.
bool dependsOnAddress(const std::string& name, Dithering dithering) {
    if (dithering.ditherType != DitherBayer) return false;
    if (dithering.noise == 0) return name.ends_with("_32f16s_C1R");
    return name.ends_with("_16s_C1R") || name.ends_with("_16u8u_C1R") || name.ends_with("_32f16u_C1R");
}

// Exactly as much as the query reports, or null for none.
u8* scratchFor(Call& call, int noise, int ditherType) {
    // Stays 0 if the query writes nothing, and the caller then gets a null pointer.
    int bytes = 0;
    zmviReduceBitsGetBufferSize(1, call.size, noise, ditherType, &bytes);
    return bytes == 0 ? nullptr : call.pointer(call.scratch(bytes).row());
}

// S and D are deduced from the function pointer, so the layouts follow its signature. The name is
// not checked against it.
template <class S, class D>
void add(std::vector<Reduction>& list, const std::string& name,
         ZmvStatus (*function)(const S*, int, D*, int, RoiSize, int, int, int, u8*), int stride,
         bool alphaSkipped = false) {
    const auto invoke = [function](Call& call, Dithering usual) {
        // The images' steps suit the usual method, so a wild type is that one or none that exists.
        const int wildType = call.parameter(usual.ditherType);
        const int ditherType =
            wildType >= DitherNone && wildType <= DitherBayer ? usual.ditherType : wildType;
        const int noise = call.integer(usual.noise, -2, 102);
        // The upper bound lies just past what D can hold: 258 for 8-bit and 65538 for 16-bit
        // results.
        const int levels = call.integer(usual.levels, -1, (1 << (8 * sizeof(D))) + 2);
        // The buffer query gets the same noise and type as the function, wild or not, so both must
        // be settled before this line.
        return call.invoke(function, noise, ditherType, levels, scratchFor(call, noise, ditherType));
    };
    list.push_back({name, invoke, interleaved(sampleType<S>, stride, alphaSkipped),
                    interleaved(sampleType<D>, stride, alphaSkipped)});
}

std::vector<Operation> rows() {
    std::vector<Operation> all{oneBit(DitherNone, 3, 127), oneBit(DitherStucki, 3, 127)};
    for (const Reduction& reduction : reductions()) {
        for (const Method& method : methods) {
            all.push_back(reduction.with({method.ditherType, method.noise, 256}));
            all.back().variant = method.variant;
        }
    }
    return all;
}

const Family family("reduce", rows());

}  // namespace

Operation Reduction::with(Dithering dithering) const {
    // Only these cases accept steps that are not whole samples. "_C4R" does not match names in
    // "_AC4R", since there an A stands before the C.
    const bool byteSteps =
        dithering.ditherType == DitherNone || (dithering.ditherType == DitherBayer && name.ends_with("_C4R"));
    // The lambda copies invoke instead of keeping this, because rows() makes its operations from a
    // temporary list that is gone once the loop ends.
    return {name,
            [call = invoke, dithering](Call& arguments) { return call(arguments, dithering); },
            source,
            destination,
            {.wholeSampleSteps = !byteSteps,
             .worksInPlace = source.planes[0].type == destination.planes[0].type,
             .dependsOnAddress = dependsOnAddress(name, dithering)}};
}

// Names must be spelled in full, since with() and dependsOnAddress() decide by their endings.
std::vector<Reduction> reductions() {
    std::vector<Reduction> list;
    add(list, "zmviReduceBits_8u_C1R", zmviReduceBits_8u_C1R, 1);
    add(list, "zmviReduceBits_8u_C3R", zmviReduceBits_8u_C3R, 3);
    add(list, "zmviReduceBits_8u_C4R", zmviReduceBits_8u_C4R, 4);
    add(list, "zmviReduceBits_8u_AC4R", zmviReduceBits_8u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_16u_C1R", zmviReduceBits_16u_C1R, 1);
    add(list, "zmviReduceBits_16u_C3R", zmviReduceBits_16u_C3R, 3);
    add(list, "zmviReduceBits_16u_C4R", zmviReduceBits_16u_C4R, 4);
    add(list, "zmviReduceBits_16u_AC4R", zmviReduceBits_16u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_16s_C1R", zmviReduceBits_16s_C1R, 1);
    add(list, "zmviReduceBits_16s_C3R", zmviReduceBits_16s_C3R, 3);
    add(list, "zmviReduceBits_16s_C4R", zmviReduceBits_16s_C4R, 4);
    add(list, "zmviReduceBits_16s_AC4R", zmviReduceBits_16s_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_16u8u_C1R", zmviReduceBits_16u8u_C1R, 1);
    add(list, "zmviReduceBits_16u8u_C3R", zmviReduceBits_16u8u_C3R, 3);
    add(list, "zmviReduceBits_16u8u_C4R", zmviReduceBits_16u8u_C4R, 4);
    add(list, "zmviReduceBits_16u8u_AC4R", zmviReduceBits_16u8u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_16s8u_C1R", zmviReduceBits_16s8u_C1R, 1);
    add(list, "zmviReduceBits_16s8u_C3R", zmviReduceBits_16s8u_C3R, 3);
    add(list, "zmviReduceBits_16s8u_C4R", zmviReduceBits_16s8u_C4R, 4);
    add(list, "zmviReduceBits_16s8u_AC4R", zmviReduceBits_16s8u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_32f8u_C1R", zmviReduceBits_32f8u_C1R, 1);
    add(list, "zmviReduceBits_32f8u_C3R", zmviReduceBits_32f8u_C3R, 3);
    add(list, "zmviReduceBits_32f8u_C4R", zmviReduceBits_32f8u_C4R, 4);
    add(list, "zmviReduceBits_32f8u_AC4R", zmviReduceBits_32f8u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_32f16u_C1R", zmviReduceBits_32f16u_C1R, 1);
    add(list, "zmviReduceBits_32f16u_C3R", zmviReduceBits_32f16u_C3R, 3);
    add(list, "zmviReduceBits_32f16u_C4R", zmviReduceBits_32f16u_C4R, 4);
    add(list, "zmviReduceBits_32f16u_AC4R", zmviReduceBits_32f16u_AC4R, 4, skipsAlpha);
    add(list, "zmviReduceBits_32f16s_C1R", zmviReduceBits_32f16s_C1R, 1);
    add(list, "zmviReduceBits_32f16s_C3R", zmviReduceBits_32f16s_C3R, 3);
    add(list, "zmviReduceBits_32f16s_C4R", zmviReduceBits_32f16s_C4R, 4);
    add(list, "zmviReduceBits_32f16s_AC4R", zmviReduceBits_32f16s_AC4R, 4, skipsAlpha);
    return list;
}

Operation oneBit(int ditherType, int bitOffset, u8 threshold) {
    const auto invoke = [=](Call& call) {
        const int type = call.integer(ditherType, -1, 5);
        // The rows are sized for this offset, so a wild one differs by whole bytes.
        const int offset = bitOffset + 8 * call.integer(0, -2, 1000);
        return call.invoke(zmviReduceBits_8u1u_C1R, offset, call.size, call.parameter(0), call.parameter(0),
                           type, call.parameter(threshold), scratchFor(call, 0, type));
    };
    // The bits ahead of the image count too: at offset 3, a width of 5 fits in (3 + 5 + 7) / 8 = 1
    // byte, while a width of 6 needs 2.
    const Extent bytes = [=](i64 width) { return width < 1 ? 0 : (bitOffset % 8 + width + 7) / 8; };
    return {"zmviReduceBits_8u1u_C1R",
            invoke,
            c1<u8>(),
            {.planes = {{sampleType<u8>, bytes}}},
            {.leavesSamples = true},
            ditherType == DitherNone ? "none" : "stucki"};
}

}  // namespace zmv::test

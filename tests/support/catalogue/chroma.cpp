/*
 * Describes the exports that change how chroma is sampled, ordered or packed, together with luma
 * extraction and 12-bit packing. Most rows need only a function, two layouts and a contract, as
 * Call fills in planes, steps and size by type. Two deinterlacing filters are called by hand:
 * SliceOfFrame draws a slice code, and the row offsets, pointers and size follow from that one
 * draw. The rows join the catalogue when the family object at the end is constructed.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// A size below the unit gets SizeError, by the defaults of Contract; a larger one that is not a
// multiple gets offUnit. With a unit of 2 by 2, a width of 1 is an error, while 3 by 2 returns
// NoError unless the row names another status.
Contract multipleOf(RoiSize unit, ZmvStatus offUnit = NoError) {
    return {.smallest = unit, .unit = unit, .offUnit = offUnit};
}

// Height is free here, even zero: with a unit of 4, a size of 4 by 0 expects NoError and 3 by 1
// expects SizeError. A width of 6 expects NoError too, since offUnit keeps its default.
Contract anyHeight(int widthUnit) {
    return {.smallest = {widthUnit, 1}, .tooLow = NoError, .unit = {widthUnit, 1}};
}

Contract alsoInPlace(Contract contract) {
    contract.worksInPlace = true;
    return contract;
}

// The whole frame, or when fuzzing any code, and most often that of a slice.
DeinterlaceSlice anySlice(Call& call) {
    // When fuzzing, the first entry is itself drawn from the whole int range, so codes that name
    // no slice are tried as well.
    const DeinterlaceSlice codes[] = {call.integer(SliceWhole), SliceFirst, SliceMiddle, SliceLast};
    // For evenly spread bits, integer gives the usual 0 in a quarter of the draws and one of four
    // values otherwise. The first entry thus comes up in 1/4 + 3/4 * 1/4 = 7/16 of them, and each
    // slice code in 3/16.
    return codes[call.integer(0, 0, 3)];
}

// A slice lies far enough inside the images for every row that it may touch to exist.
struct SliceOfFrame {
    Call& call;
    // Members are initialised in the order declared, so the code must stay ahead of the row counts
    // that read it. It is drawn once, which keeps pointers, size and code in agreement.
    DeinterlaceSlice code = anySlice(call);
    // In a frame of 16 rows a middle or last slice starts at row 4 and is 12 high; a first slice
    // starts at row 0 and is 14 high.
    int rowsAbove = code == SliceMiddle || code == SliceLast ? 4 : 0;
    int rowsBelow = code == SliceFirst ? 2 : 0;

    RoiSize size() const {
        // A zero or negative height is passed on as it is. A small positive one can drop below
        // zero: 2 rows less 4 give -2 for a middle slice.
        const int cut = call.size.height > 0 ? rowsAbove + rowsBelow : 0;
        return {call.size.width, call.size.height - cut};
    }

    // The slice's first row in a plane that has a row for every `down` of the frame.
    u8* plane(int index, int down) const {
        // Indices run on from the source's two planes, the numbering that call.step uses too, so a
        // plane and its step share an index.
        const GuardedPlane& rows = index < 2 ? call.source[index] : call.destination[index - 2];
        // Four rows of the frame are 4 / 1 = 4 rows of luma but 4 / 2 = 2 of halved chroma. Going
        // through call.pointer lets a test replace this argument with null.
        return call.pointer(rows.row(rowsAbove / down));
    }
};

ZmvStatus deinterlaceToPacked(Call& call) {
    const SliceOfFrame slice{call};
    // The packed plane has a row for each row of the frame, so it takes a divisor of 1 like the
    // luma; only the chroma plane takes 2.
    return zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R(slice.plane(0, 1), call.step(0), slice.plane(1, 2),
                                                  call.step(1), slice.plane(2, 1), call.step(2), slice.size(),
                                                  slice.code);
}

ZmvStatus deinterlaceToPlanes(Call& call) {
    const SliceOfFrame slice{call};
    u8* const planes[] = {slice.plane(2, 1), slice.plane(3, 2), slice.plane(4, 2)};
    const int steps[] = {call.step(2), call.step(3), call.step(4)};
    // The two arrays count as pointers of their own beside the five plane addresses, so a null can
    // be put in seven places.
    return zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R(slice.plane(0, 1), call.step(0), slice.plane(1, 2),
                                                  call.step(1), call.pointer(planes), call.pointer(steps),
                                                  slice.size(), slice.code);
}

std::vector<Operation> rows() {
    // The row stops at its last luma byte: a width of 3 has 5 bytes, with luma at 0, 2 and 4.
    // Reading the chroma byte after that would leave the row.
    const Layout upToLastLuma{.planes = {{sampleType<u8>, [](i64 width) { return 2 * width - 1; }}}};
    // Two samples share three bytes, and an odd one at the end takes two: width 4 gives 6 bytes,
    // width 3 gives (9 + 1) / 2 = 5.
    const Layout packed12{.planes = {{sampleType<u8>, [](i64 width) { return (3 * width + 1) / 2; }}}};
    // The unit usually combines the blocks of both layouts: {4, 1} to {2, 2} gives {4, 2}. Some
    // exports have a larger one, such as the Interlace rows with {2, 4}, and their smallest size
    // grows with it.
    return {
        {ZMV_CALL(zmviYCbCr420_8u_P2P3R), twoPlanes({2, 2}), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420_8u_P3P2R), threePlanes({2, 2}), twoPlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCrCb420_8u_P2P3R), twoPlanes({2, 2}), threePlanes({2, 2}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCrCb420ToYCbCr420_8u_P3P2R), threePlanes({2, 2}), twoPlanes({2, 2}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr411_8u_P2P3R), twoPlanes({4, 1}), threePlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411_8u_P3P2R), threePlanes({4, 1}), twoPlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr422_8u_P3C2R), threePlanes({2, 1}), packed422(), multipleOf({2, 1})},
        {ZMV_CALL(zmviYCbCr422ToYCrCb422_8u_P3C2R), threePlanes({2, 1}), packed422(), anyHeight(2)},
        {ZMV_CALL(zmviYCbCr422ToCbYCr422_8u_P3C2R), threePlanes({2, 1}), packed422(),
         multipleOf({2, 1}, SizeNotMultipleWarning)},
        {ZMV_CALL(zmviYCbCr422_8u_C2P3R), packed422(), threePlanes({2, 1}), multipleOf({2, 1})},
        {ZMV_CALL(zmviYCrCb422ToYCbCr422_8u_C2P3R), packed422(), threePlanes({2, 1}), multipleOf({2, 1})},
        {ZMV_CALL(zmviCbYCr422ToYCbCr422_8u_C2P3R), packed422(), threePlanes({2, 1}), multipleOf({2, 1})},
        {ZMV_CALL(zmviYCbCr422ToCbYCr422_8u_C2R), packed422(), packed422(), alsoInPlace(multipleOf({2, 1}))},
        {ZMV_CALL(zmviCbYCr422ToYCbCr422_8u_C2R), packed422(), packed422(), alsoInPlace(multipleOf({2, 1}))},
        {ZMV_CALL(zmviYCbCr422ToYCrCb422_8u_C2R), packed422(), packed422(), alsoInPlace(anyHeight(2))},

        {ZMV_CALL(zmviYCbCr422ToYCbCr420_8u_P3R), threePlanes({2, 1}), threePlanes({2, 2}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr422ToYCbCr420_8u_P3P2R), threePlanes({2, 1}), twoPlanes({2, 2}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr422ToYCbCr420_8u_C2P3R), packed422(), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr422ToYCrCb420_8u_C2P3R), packed422(), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCrCb422ToYCbCr420_8u_C2P3R), packed422(), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviCbYCr422ToYCbCr420_8u_C2P3R), packed422(), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviCbYCr422ToYCrCb420_8u_C2P3R), packed422(), threePlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr422ToYCbCr420_8u_C2P2R), packed422(), twoPlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr422ToYCrCb420_8u_C2P2R), packed422(), twoPlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviCbYCr422ToYCbCr420_8u_C2P2R), packed422(), twoPlanes({2, 2}), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr422_8u_P3R), threePlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCrCb420ToYCbCr422_8u_P3R), threePlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr422_8u_P2P3R), twoPlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 2})},
        {ZMV_CALL(zmviYCrCb420ToYCbCr422_8u_P3C2R), threePlanes({2, 2}), packed422(), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCrCb420ToCbYCr422_8u_P3C2R), threePlanes({2, 2}), packed422(), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr422_8u_P2C2R), twoPlanes({2, 2}), packed422(), multipleOf({2, 2})},
        {ZMV_CALL(zmviYCbCr420ToCbYCr422_8u_P2C2R), twoPlanes({2, 2}), packed422(), multipleOf({2, 2})},

        {ZMV_CALL(zmviYCbCr422ToYCbCr411_8u_P3R), threePlanes({2, 1}), threePlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr422ToYCbCr411_8u_P3P2R), threePlanes({2, 1}), twoPlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr422ToYCbCr411_8u_C2P3R), packed422(), threePlanes({4, 1}), multipleOf({4, 1})},
        {ZMV_CALL(zmviYCrCb422ToYCbCr411_8u_C2P3R), packed422(), threePlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviCbYCr422ToYCbCr411_8u_C2P3R), packed422(), threePlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr422ToYCbCr411_8u_C2P2R), packed422(), twoPlanes({4, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCbCr422_8u_P3R), threePlanes({4, 1}), threePlanes({2, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCrCb422_8u_P3R), threePlanes({4, 1}), threePlanes({2, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCbCr422_8u_P2P3R), twoPlanes({4, 1}), threePlanes({2, 1}), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCbCr422_8u_P3C2R), threePlanes({4, 1}), packed422(), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCrCb422_8u_P3C2R), threePlanes({4, 1}), packed422(), anyHeight(4)},
        {ZMV_CALL(zmviYCbCr411ToYCbCr422_8u_P2C2R), twoPlanes({4, 1}), packed422(), anyHeight(4)},

        {ZMV_CALL(zmviYCbCr411ToYCbCr420_8u_P3R), threePlanes({4, 1}), threePlanes({2, 2}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCbCr411ToYCbCr420_8u_P3P2R), threePlanes({4, 1}), twoPlanes({2, 2}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCbCr411ToYCbCr420_8u_P2P3R), twoPlanes({4, 1}), threePlanes({2, 2}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCbCr411ToYCrCb420_8u_P2P3R), twoPlanes({4, 1}), threePlanes({2, 2}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr411_8u_P2P3R), twoPlanes({2, 2}), threePlanes({4, 1}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr411_8u_P3P2R), threePlanes({2, 2}), twoPlanes({4, 1}),
         multipleOf({4, 2})},
        {ZMV_CALL(zmviYCrCb420ToYCbCr411_8u_P3P2R), threePlanes({2, 2}), twoPlanes({4, 1}),
         multipleOf({4, 2})},

        {ZMV_CALL(zmviYCbCr420ToYCbCr422_Filter_8u_P3R), threePlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 8})},
        {ZMV_CALL(zmviYCrCb420ToYCbCr422_Filter_8u_P3R), threePlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 8})},
        {ZMV_CALL(zmviYCbCr420ToYCbCr422_Filter_8u_P2P3R), twoPlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 8})},

        {ZMV_CALL(zmviYCbCr422To420_Interlace_8u_P3R), threePlanes({2, 1}), threePlanes({2, 2}),
         multipleOf({2, 4}, SizeNotMultipleWarning)},
        {ZMV_CALL(zmviCbYCr422ToYCbCr420_Interlace_8u_C2P3R), packed422(), threePlanes({2, 2}),
         multipleOf({2, 4}, SizeNotMultipleWarning)},
        {ZMV_CALL(zmviYCbCr420To422_Interlace_8u_P3R), threePlanes({2, 2}), threePlanes({2, 1}),
         multipleOf({2, 4}, SizeNotMultipleWarning)},
        {ZMV_CALL(zmviYCbCr420ToCbYCr422_Interlace_8u_P3C2R), threePlanes({2, 2}), packed422(),
         multipleOf({2, 4}, SizeNotMultipleWarning)},

        {ZMV_CALL(zmviYCbCr420To411_8u_P3R), threePlanes({2, 2}), threePlanes({4, 1}),
         multipleOf({4, 2}, SizeError)},
        {ZMV_CALL(zmviYCbCr411To420_8u_P3R), threePlanes({4, 1}), threePlanes({2, 2}),
         multipleOf({4, 4}, SizeError)},
        {ZMV_CALL(zmviYCbCr1620To420_8u_P3R), threePlanes({4, 4}), threePlanes({2, 2}),
         multipleOf({4, 4}, SizeError)},
        {ZMV_CALL(zmviYCbCr420To1620_8u_P3R), threePlanes({2, 2}), threePlanes({4, 4}),
         multipleOf({4, 4}, SizeError)},

        {"zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R", deinterlaceToPacked, twoPlanes({2, 2}), packed422(),
         multipleOf({2, 2})},
        {"zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R", deinterlaceToPlanes, twoPlanes({2, 2}),
         threePlanes({2, 2}), multipleOf({2, 2})},

        {ZMV_CALL(zmviYCbCr422ToGray_8u_C2C1R), upToLastLuma, c1<u8>()},
        {ZMV_CALL(zmviPack_16u12u_C1R), c1<u16>(), packed12, {.badStep = StepError}},
        {ZMV_CALL(zmviUnpack_12u16u_C1R), packed12, c1<u16>(), {.badStep = StepError}},
    };
}

// Nothing refers to this object by name; its construction during static initialisation is what
// registers the rows.
const Family family("chroma", rows());

}  // namespace
}  // namespace zmv::test

// The chroma conversions that move samples between layouts and samplings, and the row copy under them.
#include <map>

#include "chroma/row_copy.hpp"
#include "picture.hpp"

namespace zmv::test {
namespace {

using Bytes = std::vector<u8>;

TEST(ChromaLayouts, EachMovesTheSamplesThatItsNameSays) {
    const ChromaRule same = [](auto& c, int i, int y) { return c(i, y); };
    // Keyed by the two samplings. Between 411 and 420 neither rule averages: an even column of a
    // 420 row comes from the upper of two 411 rows and an odd one from the lower, and the way back
    // picks the columns alternately.
    const std::map<std::string, ChromaRule> rules{
        {"420 420", same},
        {"422 422", same},
        {"411 411", same},
        {"422 420", [](auto& c, int i, int y) { return c(i, 2 * y); }},
        {"420 422", [](auto& c, int i, int y) { return c(i, y / 2); }},
        {"422 411", [](auto& c, int i, int y) { return c(2 * i, y); }},
        {"411 422", [](auto& c, int i, int y) { return c(i / 2, y); }},
        {"411 420", [](auto& c, int i, int y) { return c(i / 2, 2 * y + i % 2); }},
        {"420 411", [](auto& c, int i, int y) { return c(2 * i + y % 2, y / 2); }},
    };
    // Leaves out the operations that filter or have tests of their own, and those whose label
    // gives the destination by digits alone, as in 420To411.
    const std::regex others(R"(Filter|Interlace|Gray|12u|To\d)");
    int tested = 0;
    for (const Operation& row : catalogue()) {
        if (row.family != "chroma" || std::regex_search(row.label(), others)) continue;
        const auto [from, to] = formatsOf(row.label());
        // A pair of samplings without a rule makes `at` throw, so it cannot slip by. The odd
        // height leaves a last row that operations on pairs of rows must not touch.
        expectChroma(row.label(), rules.at(from.sampling + ' ' + to.sampling), {5});
        ++tested;
    }
    // Guards the loop itself: a pattern that excluded too much would otherwise pass with fewer
    // operations tested.
    EXPECT_EQ(tested, 51);
}

// In the last case luma is 1 to 8, one chroma plane holds 9 and 10 in its two rows and the other
// 11 and 12. The single row of pairs takes its first pair from the upper row and its second from
// the lower, giving 9, 11, 10, 12.
TEST(ChromaLayouts, GiveTheWorkedBytes) {
    // The source's bytes count up from 1, plane after plane.
    const struct {
        const char* label;
        RoiSize size;
        Bytes result;
    } cases[] = {
        {"YCbCr420ToYCrCb420_8u_P2P3R", {2, 2}, {1, 2, 3, 4, 5, 6}},
        {"YCrCb420ToYCbCr420_8u_P3P2R", {2, 2}, {1, 2, 3, 4, 6, 5}},
        {"YCbCr422ToYCrCb420_8u_C2P2R", {2, 2}, {1, 3, 5, 7, 4, 2}},
        {"YCbCr422ToCbYCr422_8u_P3C2R", {2, 1}, {3, 1, 4, 2}},
        {"YCbCr422ToYCrCb422_8u_C2R", {2, 1}, {1, 4, 3, 2}},
        {"YCbCr411ToYCrCb422_8u_P3C2R", {4, 1}, {1, 6, 2, 5, 3, 6, 4, 5}},
        {"YCbCr411ToYCbCr420_8u_P3P2R", {4, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12}},
    };
    for (const auto& [label, size, result] : cases) {
        Call call(operation(label), size);
        // Declared outside the loop over planes, so that the count runs on from one plane to the
        // next.
        int next = 1;
        for (GuardedPlane& plane : call.source.planes) {
            for (i64 i = 0; i < plane.samples() * plane.rows(); ++i) {
                // The index counts samples without padding, and is split into a column and a row.
                plane.put(i % plane.samples(), i / plane.samples(), next++);
            }
        }
        EXPECT_EQ(call.run(), NoError);
        EXPECT_EQ(call.destination.bytes(), result) << label;
    }
}

TEST(ChromaLayouts, GrayIsEverySecondByteAtAnyWidth) {
    const Operation& gray = operation("YCbCr422ToGray_8u_C2C1R");
    // Luma lies in the even bytes of the packed source, so sample x comes from byte 2 * x.
    const auto reference = [](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            for (int x = 0; x < call.size.width; ++x) {
                call.destination[0].row(y)[x] = call.source[0].row(y)[2 * x];
            }
        }
    };
    expectMatches(gray, reference);
    // Large enough to be streamed.
    expectMatches(gray, reference, {.sizes = {{1024, 1024}}, .placement = aligned});
}

// Rows that follow each other without gaps can be handled as one long row. That would go wrong if
// any plane had padding, so each plane in turn gets some while the others stay contiguous.
TEST(ChromaLayouts, JoinRowsOnlyIfNoPlaneHasGaps) {
    for (const char* label : {"YCbCr420_8u_P2P3R", "YCbCr411_8u_P3P2R", "YCbCr422_8u_P3C2R"}) {
        Call contiguous(operation(label), {72, 4});
        contiguous.run();
        const std::size_t sources = contiguous.source.planes.size();
        for (std::size_t i = 0; i < sources + contiguous.destination.planes.size(); ++i) {
            Call call(operation(label), {72, 4});
            Call padded(operation(label), {72, 4}, {.padding = 2});
            // Numbers the source's planes first and the destination's after them.
            const auto plane = [&](Call & of) -> auto& {
                return i < sources ? of.source[i] : of.destination[i - sources];
            };
            // Swaps in the padded plane, which leaves exactly one plane with gaps.
            std::swap(plane(call), plane(padded));
            call.run();
            EXPECT_TRUE(sameSamples(call.destination, contiguous.destination)) << label << ", gaps in " << i;
        }
    }
}

// With two faults in one call, the status tells which is checked first, and operations differ in
// this. A null `steps`, for instance, gives way to a bad size in some and comes before it in
// others.
TEST(ChromaLayouts, ReportTheFirstFailureInTheirOwnOrder) {
    u8 byte = 0;
    u8* const p = &byte;
    u8* const planes[] = {p, p, p};
    // The array is valid but its second plane is null, which is a different case from a null
    // array.
    u8* const holed[] = {p, nullptr, p};
    const int steps[] = {0, 0, 0};
    EXPECT_EQ(zmviYCbCr420_8u_P2P3R(p, 0, p, 0, holed, steps, {0, 2}), NullPointerError);
    EXPECT_EQ(zmviYCbCr420_8u_P2P3R(p, 0, p, 0, planes, nullptr, {0, 2}), SizeError);
    EXPECT_EQ(zmviYCbCr422_8u_C2P3R(p, 0, planes, nullptr, {0, 2}), NullPointerError);
    EXPECT_EQ(zmviYCbCr411_8u_P2P3R(p, 0, p, 0, planes, nullptr, {4, 0}), NullPointerError);
    EXPECT_EQ(zmviYCbCr420To411_8u_P3R(planes, nullptr, planes, steps, {6, 2}), SizeError);
    EXPECT_EQ(zmviYCbCr420To422_Interlace_8u_P3R(planes, nullptr, planes, steps, {3, 4}), NullPointerError);
    // Here the size is checked before the single planes: a width of 0 hides the null plane, and a
    // width of 1 lets it be reported.
    for (const auto& [width, status] : {std::pair{0, SizeError}, {1, NullPointerError}}) {
        EXPECT_EQ(zmviYCbCr420ToYCrCb420_8u_P2P3R(p, 0, p, 0, holed, steps, {width, 2}), status);
        EXPECT_EQ(zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R(p, 0, p, 0, holed, steps, {width, 2}, SliceWhole),
                  status);
    }
    // A null array, unlike a null plane within it, is reported before the empty width.
    EXPECT_EQ(zmviYCbCr420ToYCrCb420_8u_P2P3R(p, 0, p, 0, nullptr, steps, {0, 2}), NullPointerError);
}

TEST(RowCopy, CopiesExactlyItsBytesWithEitherKindOfStore) {
    for (const int nonTemporal : {0, 1}) {
        // The lengths lie around 64 bytes, with 0 for a copy that must write nothing and 40000 for
        // a long run.
        for (const int length : {0, 1, 63, 64, 65, 200, 40000}) {
            // The gap moves the destination's start, so that copies begin at different offsets.
            for (const int gap : {0, 1, 48}) {
                GuardedPlane from(sampleType<u8>, length, 1);
                const GuardedPlane to(sampleType<u8>, length, 1, {.edge = Edge::start, .gap = gap});
                from.randomise(1);
                chroma::q5_ownccCopy_8u_C1_B1(from.row(), to.row(), length, nonTemporal);
                // Equal bytes show that the copy is complete, and intact canaries that it did not
                // run past either end.
                EXPECT_TRUE(to.bytes() == from.bytes() && to.canariesIntact())
                    << length << " bytes at " << gap;
            }
        }
    }
}

}  // namespace
}  // namespace zmv::test

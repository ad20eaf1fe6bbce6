// Deinterlacing 4:2:0 from two planes, slice by slice, into packed 4:2:2 and into three planes.
#include "picture.hpp"

namespace zmv::test {
namespace {

// The codes whose slices differ in which frame edges they contain. Other codes are left to the
// last test.
constexpr int codes[] = {SliceFirst, SliceMiddle, SliceLast, SliceWhole};

// Exactly the rows from `first` to `last` of a slice, so that an access to any other is caught.
struct Rows {
    // Row numbers count from the top of the slice, so rows that belong to the slice above are
    // negative.
    int first;
    int last;
    GuardedPlane plane;

    // The plane's height is computed from the members `first` and `last`, which must stay declared
    // before it. Rows -3 to 8 make a plane of 12 rows.
    Rows(int firstRow, int lastRow, int width, Placement placement, u64 seed)
        : first(firstRow), last(lastRow), plane(sampleType<u8>, width, last - first + 1, placement) {
        plane.randomise(seed);
    }

    // Shifts a row number to the plane's own count: with `first` at -3, row -3 is the plane's row
    // 0.
    u8* operator[](int y) const { return plane.row(y - first); }
    int step() const { return plane.step(); }

    // Each byte is `expected(column, row)`, and nothing around them has changed.
    testing::AssertionResult hold(const std::function<int(int, int)>& expected) const {
        for (int y = first; y <= last; ++y) {
            for (int x = 0; x < plane.samples(); ++x) {
                if ((*this)[y][x] != expected(x, y)) {
                    return testing::AssertionFailure() << "byte " << x << " of row " << y;
                }
            }
        }
        return testing::AssertionResult(plane.canariesIntact());
    }
};

// They differ in where they round up. Samples 0, 0, 1 from top to bottom give 0 if truncated and 1
// by the other two. Samples 0, 1, 2 give 1 if truncated, 2 if rounded and 1 if centred.
enum Form { truncated, rounded, centred };

// The rows that a slice may read, and what the filter makes of them.
struct Source {
    // Whether the slice holds the frame's first row, so that nothing above it may be read.
    // `bottom` is the same for the last row.
    bool top;
    bool bottom;
    int height;
    // A slice that does not end the frame cannot filter its last two rows yet, so the next slice
    // writes them. A middle slice of height 10 therefore reads luma rows -3 to 8 and writes rows
    // -2 to 7.
    Rows luma;
    // Interleaved chroma, one row for two rows of luma. A middle slice of height 10 reads rows -1
    // to 4.
    Rows pairs;

    // `extra` rows are for a first slice that is too low to hold all that it reads.
    Source(int code, RoiSize size, Placement lumaPlacement, Placement pairPlacement, int extraLuma,
           int extraChroma)
        : top(code == SliceFirst || code == SliceWhole),
          bottom(code == SliceLast || code == SliceWhole),
          height(size.height),
          luma(top ? 0 : -3, height - (bottom ? 1 : 2) + extraLuma, size.width, lumaPlacement, 1),
          pairs(top ? 0 : -1, height / 2 - 1 + extraChroma, size.width, pairPlacement, 2) {}

    // Weights the row above, the row itself and the row below by 1, 2 and 1. At the frame's edge
    // the one neighbour gets a quarter and the row three quarters, and `rounded` and `centred` are
    // the same there.
    int filteredLuma(int x, int y, Form form) const {
        const int c = luma[y][x];
        if ((top && y == 0) || (bottom && y == height - 1)) {
            const int other = luma[y == 0 ? 1 : y - 1][x];
            return form == truncated ? (3 * c + other) / 4 : meanOf(c, meanOf(c, other, true), true);
        }
        const int u = luma[y - 1][x];
        const int d = luma[y + 1][x];
        if (form == truncated) return (u + 2 * c + d) / 4;
        return form == centred ? meanOf(c, meanOf(u, d, true), true)
                               : meanOf(meanOf(c, d, true), meanOf(c, u, true), true);
    }

    // Averages a chroma row with the next one, or with the previous one at the frame's end. A
    // whole frame of two rows has a single chroma row, which is copied.
    int filteredChroma(int byte, int k, bool roundsUp) const {
        if (top && bottom && height == 2) return pairs[0][byte];
        return meanOf(pairs[k][byte], pairs[bottom && k == height / 2 - 1 ? k - 1 : k + 1][byte], roundsUp);
    }
};

void expectPacked(int code, RoiSize size, Placement placement) {
    SCOPED_TRACE(testing::Message() << "slice " << code << " of " << size.width << 'x' << size.height);
    // A first slice of two rows would have nothing to write if it held back its last two. Here it
    // writes both, and so reads two more luma rows and one more chroma row.
    const bool low = code == SliceFirst && size.height == 2;
    const Source source(code, size, placement, placement, low ? 2 : 0, low ? 1 : 0);
    const Rows packed(source.top ? 0 : -2, size.height - (source.bottom || low ? 1 : 3), 2 * size.width,
                      placement, 3);
    // The odd column and row do not exist, and must not be missed.
    ASSERT_EQ(zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R(source.luma[0], source.luma.step(), source.pairs[0],
                                                     source.pairs.step(), packed[0], packed.step(),
                                                     {size.width + 1, size.height + 1}, code),
              NoError);
    EXPECT_TRUE(packed.hold([&](int byte, int y) {
        const int x = byte / 2;
        // The two rows at each edge of the frame round up in whole blocks of 8 columns, or not at
        // all for SliceWhole, and other rows in blocks of 32. At width 62 that is 56 columns
        // against 32. The columns left over are truncated.
        const bool edge = (source.top && y < 2) || (source.bottom && y >= size.height - 2);
        const bool up = edge ? code != SliceWhole && x < size.width / 8 * 8 : x < size.width / 32 * 32;
        // Even bytes are luma. An odd byte takes the chroma byte with the pixel's own index, as
        // both are interleaved alike. The shift rounds down, so row -1 maps to chroma row -1,
        // where a division would give 0.
        return byte % 2 == 0 ? source.filteredLuma(x, y, up ? rounded : truncated)
                             : source.filteredChroma(x, y >> 1, up);
    }));
}

// Of the source's two planes, then the destination's three.
using Placements = std::array<Placement, 5>;

Placements allAt(Placement placement) {
    return {placement, placement, placement, placement, placement};
}

// `countsAsAligned` says which rounding to expect. It does not change the call.
void expectPlanes(int code, RoiSize size, const Placements& at, bool countsAsAligned) {
    SCOPED_TRACE(testing::Message() << "slice " << code << " of " << size.width << 'x' << size.height);
    // Here the low first slice writes just one luma row and no chroma, and so needs one more luma
    // row and no more chroma.
    const bool low = code == SliceFirst && size.height == 2;
    const Source source(code, size, at[0], at[1], low ? 1 : 0, 0);
    const int first = source.top ? 0 : -2;
    const int end = source.bottom ? size.height : size.height - 2;
    // For a middle slice of height 10 these are luma rows -2 to 7 and chroma rows -1 to 3.
    const Rows planes[] = {{first, low ? 0 : end - 1, size.width, at[2], 3},
                           {first / 2, end / 2 - 1, size.width / 2, at[3], 4},
                           {first / 2, end / 2 - 1, size.width / 2, at[4], 5}};
    u8* const origins[] = {planes[0][0], planes[1][0], planes[2][0]};
    const int steps[] = {planes[0].step(), planes[1].step(), planes[2].step()};
    ASSERT_EQ(zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R(source.luma[0], source.luma.step(), source.pairs[0],
                                                     source.pairs.step(), origins, steps,
                                                     {size.width + 1, size.height + 1}, code),
              NoError);
    // Without alignment a last slice truncates everywhere. With it, the slice rounds like the
    // others.
    const bool neverUp = code == SliceLast && !countsAsAligned;
    EXPECT_TRUE(planes[0].hold([&](int x, int y) {
        const bool edge = code == SliceWhole && (y == 0 || y == size.height - 1);
        if (neverUp || edge || x >= size.width / 16 * 16) return source.filteredLuma(x, y, truncated);
        // In its blocks of 16 columns an unaligned first slice rounds the mean of the two
        // neighbours first, where the others average the row with each neighbour.
        return source.filteredLuma(x, y, code == SliceFirst && !countsAsAligned ? centred : rounded);
    }));
    for (const int plane : {1, 2}) {
        EXPECT_TRUE(planes[plane].hold([&](int i, int k) {
            const bool edge = code == SliceWhole && k == size.height / 2 - 1;
            // Plane 1 takes the even bytes of the interleaved row and plane 2 the odd ones. The
            // blocks are 16 samples of each plane, so at width 62 the first 16 of 31 can round up.
            return source.filteredChroma(2 * i + plane - 1, k,
                                         !neverUp && !edge && i < size.width / 2 / 16 * 16);
        })) << "plane "
            << plane;
    }
}

// The widths lie on and around multiples of 8, 16 and 32, where rounding changes. No height is a
// multiple of 16, so the planes never count as aligned.
TEST(Deinterlace, EachSliceTouchesItsOwnRowsAndRoundsInItsOwnColumns) {
    for (const int code : codes) {
        for (const int height : {2, 4, 10}) {
            for (const int width : {2, 8, 14, 16, 30, 32, 46, 62, 64, 66, 122, 128, 154}) {
                for (const Placement placement : {Placement{.edge = Edge::start}, Placement{.padding = 3}}) {
                    expectPacked(code, {width, height}, placement);
                    expectPlanes(code, {width, height}, allAt(placement), false);
                }
            }
        }
    }
}

TEST(Deinterlace, PlanesRoundOtherwiseOnlyWhenEverythingIsAligned) {
    for (const int code : codes) {
        expectPlanes(code, {128, 16}, allAt(aligned), true);
        // Gaps and padding in multiples of 16 keep the alignment, even with the rows stored bottom
        // up.
        expectPlanes(code, {64, 16}, allAt({.edge = Edge::start, .gap = 16, .padding = 32, .bottomUp = true}),
                     true);
        // A width of 96 or a height of 24 loses the aligned rounding, however well the planes are
        // placed.
        expectPlanes(code, {96, 16}, allAt(aligned), false);
        expectPlanes(code, {64, 24}, allAt(aligned), false);
        // One plane at a time is misplaced while the other four stay aligned, which shows that
        // each of them counts.
        for (int plane = 0; plane < 5; ++plane) {
            SCOPED_TRACE(testing::Message() << "bending plane " << plane);
            Placements at = allAt(aligned);
            at[plane] = {.edge = Edge::start, .gap = 8};
            expectPlanes(code, {64, 16}, at, false);
            at[plane] = {.edge = Edge::start, .padding = 8};
            expectPlanes(code, {64, 16}, at, false);
            at[plane] = {.edge = Edge::start, .padding = 16};
            // A padding of 16 is still good enough for the source's luma, but not for the other
            // four planes.
            expectPlanes(code, {64, 16}, at, plane == 0);
        }
    }
}

// Codes above 20 and negative ones act as the whole frame. The rest succeed without writing a
// byte.
TEST(Deinterlace, OtherCodesMeanTheWholeFrameOrNothing) {
    const auto check = [](const char* label, auto function) {
        Call whole(operation(label), {40, 6});
        // Has to be taken before the run, which overwrites the destination.
        const auto untouched = whole.destination.bytes();
        whole.run();
        for (const int code : {0, 2, 3, 5, 17, 20, 23, 31, -1}) {
            Call call(operation(label), {40, 6});
            EXPECT_EQ(call.invoke(function, code), NoError);
            EXPECT_EQ(call.destination.bytes(), code > 20 || code < 0 ? whole.destination.bytes() : untouched)
                << code;
        }
    };
    check("YCbCr420ToYCbCr422_Filter_8u_P2C2R", zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R);
    check("YCbCr420ToYCrCb420_Filter_8u_P2P3R", zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R);
}

}  // namespace
}  // namespace zmv::test

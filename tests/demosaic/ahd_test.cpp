// AHD demosaicing, against the plain reference, within and across tiles.
#include "ahd_reference.hpp"
#include "demosaic/ahd/tile.hpp"

namespace zmv::test {
namespace {

// Each typed test runs for 8-bit and 16-bit samples. run() calls the library on a guarded mosaic,
// and expectReference() compares its result with AhdReference region by region.
template <class T>
class Ahd : public testing::Test {
protected:
    static constexpr int top = std::numeric_limits<T>::max();
    static constexpr int block = ahd::blockColumns<T>;
    static constexpr int tile = ahd::tileOutputColumns<T>;
    // The two functions differ in type, so they sit in a tuple, and the sample's size of one or
    // two bytes picks element 0 or 1.
    static constexpr auto function =
        std::get<sizeof(T) - 1>(std::tuple{&zmviDemosaicAHD_8u_C1C3R, &zmviDemosaicAHD_16u_C1C3R});

    static Image run(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid) {
        const GuardedPlane scratch(sampleType<T>, mosaic.samples() + 6, 30);
        // demosaiced() knows nothing of scratch rows, so this wrapper adds their pointer and step
        // behind the arguments it passes.
        const auto withScratch = [&](auto... first) {
            return function(first..., scratch.row<T>(), scratch.step());
        };
        return demosaiced<T>(withScratch, mosaic, roi, grid);
    }

    static void expectReference(const GuardedPlane& mosaic, CfaGrid grid,
                                const std::vector<RoiRect>& regions) {
        // Built once for all regions, since its candidates and differences do not depend on the
        // region.
        const AhdReference reference(mosaic, grid);
        for (const RoiRect roi : regions) {
            ASSERT_TRUE(sameSamples(run(mosaic, roi, grid), reference.demosaic(roi)))
                << describe(mosaic, roi, grid);
        }
    }

    static GuardedPlane rough(RoiSize size) { return roughMosaic(sampleType<T>, size); }

    // Where the two greens of each cell differ, one candidate has stripes across and the other down, and
    // every vote is tied. Only the random samples where `isSpeck(x, y)` decide any.
    static GuardedPlane tied(RoiSize size, const std::function<bool(int, int)>& isSpeck) {
        Random random(1);
        return mosaicOf<T>(size, [&](int x, int y) {
            // In an RGGB mosaic the cell is red 150, green 100, green 120 and blue 50.
            return isSpeck(x, y) ? random.between(0, 255) : std::array{150, 100, 120, 50}[y % 2 * 2 + x % 2];
        });
    }
};

using Depths = testing::Types<u8, u16>;
TYPED_TEST_SUITE(Ahd, Depths);

// Faint noise turns on the rounding and on equal distances. Streaks of pure green and magenta give chroma
// distances that do not fit a signed lane.
TYPED_TEST(Ahd, MatchesTheReferenceOnRoughFaintAndGarishPictures) {
    constexpr RoiSize size{75, 40};
    Random random(1);
    for (const CfaGrid grid : everyGrid) {
        const auto faint = [&](int, int) { return random.between(0, 5); };
        const auto garish = [&](int x, int y) {
            // The seed depends on the column and on a group of six rows, so a streak is one column
            // wide and six rows high and comes out the same however often it is asked for.
            const bool greenStreak = Random(100 * x + y / 6)() % 2 == 0;
            // In a green streak only the green sites are at the top value, in a magenta one only
            // the red and blue sites.
            return greenStreak == (measuredChannel(grid, x, y) == 1) ? this->top : 0;
        };
        for (const GuardedPlane& mosaic :
             {this->rough(size), mosaicOf<TypeParam>(size, faint), mosaicOf<TypeParam>(size, garish)}) {
            this->expectReference(mosaic, grid, {wholeOf(mosaic)});
        }
    }
}

// The regions move the interior's edges, where the carry restarts, and some have no interior.
TYPED_TEST(Ahd, MatchesTheReferenceInRegionsOnEachBorder) {
    const GuardedPlane mosaic = this->rough({23, 27});
    std::vector<RoiRect> regions = regionsOnEachBorder(sizeOf(mosaic), 7);
    // {0, 0, 7, 27} has an interior two columns wide if red lies in odd columns, from column 5,
    // and none if it lies in even ones, from column 6. {22, 26, 9, 9} is cut down to the last
    // pixel.
    regions.insert(
        regions.end(),
        {{-3, 0, 10, 20}, {2, INT32_MIN, 20, 9}, {0, 0, 7, 27}, {0, 0, 23, 7}, {7, 7, 1, 1}, {22, 26, 9, 9}});
    for (const CfaGrid grid : everyGrid) this->expectReference(mosaic, grid, regions);
}

TYPED_TEST(Ahd, MatchesTheReferenceOnTheSmallestImages) {
    // A side of 11 leaves no whole cell for the interior. A side of 12 leaves one only if red lies
    // at odd positions, and a side of 13 leaves one for every grid.
    for (const RoiSize size : {RoiSize{5, 5}, {5, 14}, {14, 5}, {6, 6}, {11, 12}, {12, 12}, {13, 13}}) {
        const GuardedPlane mosaic = this->rough(size);
        for (const CfaGrid grid : everyGrid) {
            this->expectReference(mosaic, grid, regionsOnEachBorder(size, 1));
        }
    }
}

TYPED_TEST(Ahd, MatchesTheReferenceAroundBlocksAndTiles) {
    std::vector<RoiRect> regions;
    for (const int edge : {this->block - 6, this->block, this->tile, 2 * this->tile}) {
        // Each edge is met one column short, exactly and one column over, and the start alternates
        // between columns 0 and 1.
        for (int width = edge - 1; width <= edge + 1; ++width) regions.push_back({width % 2, 4, width, 5});
    }
    // With this grid, rows 4 to 8 of 13 hold an interior of two rows, 6 and 7, so each width runs
    // through both the interior and the strips.
    this->expectReference(this->rough({2 * this->tile + 3, 13}), CfaGRBG, regions);
}

TYPED_TEST(Ahd, HandsEachRowsCarryToTheNextTileAndToNoOtherRow) {
    Random random(2);
    // The first size is wider than a tile and the second higher, so the carry has to pass on along
    // a row and must not pass down to the rows below.
    for (const RoiSize size : {RoiSize{this->tile + 20, 60}, {16, ahd::tileOutputRows + 40}}) {
        // About one sample in forty is random, which leaves long runs of ties between the votes
        // that decide.
        const GuardedPlane mosaic = this->tied(size, [&](int, int) { return random.between(0, 39) == 0; });
        this->expectReference(mosaic, CfaRGGB, {wholeOf(mosaic)});
    }
}

// The colour of a red site tells which candidate was taken.
TYPED_TEST(Ahd, CarriesATieAcrossTilesAndRestartsAtTheRightStrip) {
    const RoiSize size{2 * this->tile + 40, 26};
    // A vote reads samples up to five columns away, so from column 23 on each vote is tied and
    // shows only what was carried there.
    const GuardedPlane mosaic = this->tied(size, [](int x, int) { return x >= 14 && x < 18; });
    this->expectReference(mosaic, CfaRGGB, {wholeOf(mosaic)});

    const Image result = this->run(mosaic, wholeOf(mosaic), CfaRGGB);
    // At a red site the horizontal green is 100 and the vertical one 120. The blue sites around it
    // have greens of 120 and 100 in turn, so blue is 100 + 50 - 120 = 30 or 120 + 50 - 100 = 70.
    const Pixel horizontal{150, 100, 30};
    const Pixel vertical{150, 120, 70};
    int verticalRows = 0;
    for (int y = 0; y < size.height; y += 2) {
        const Pixel carried = result.pixel(24, y);
        // The interior covers rows 6 to 19, and only these have strips on the left and right. The
        // other rows run across the full width in one piece.
        const bool hasStrips = y >= 6 && y < 20;
        EXPECT_EQ(result.pixel(0, y), horizontal);
        // The interior ends before column width - 6, so this is its last red site, more than one
        // tile away from the specks.
        EXPECT_EQ(result.pixel(size.width - 8, y), carried);
        // In the interior's rows the right strip starts here with a fresh horizontal carry;
        // elsewhere the carry goes on.
        EXPECT_EQ(result.pixel(size.width - 6, y), hasStrips ? horizontal : carried);
        verticalRows += hasStrips && carried == vertical;
    }
    // If no row had carried the vertical candidate, the restart in the strip could not be told
    // from a carry.
    EXPECT_GT(verticalRows, 0);
}

// The error is largest at the edges, where mirroring turns each slope into a crease.
TYPED_TEST(Ahd, GivesASmoothPictureBackCloseToItself) {
    constexpr RoiSize size{70, 30};
    const Image picture = smoothPicture<TypeParam>({0, 0, size.width, size.height});
    for (const CfaGrid grid : everyGrid) {
        const GuardedPlane mosaic = smoothMosaic<TypeParam>(size, grid);
        // The tolerance is 3 percent of the range, about 7 steps of 8-bit samples.
        EXPECT_TRUE(sameSamples(this->run(mosaic, wholeOf(mosaic), grid), picture, 0.03 * this->top));
    }
}

// Every call has null scratch rows, the last thing to be checked.
TYPED_TEST(Ahd, ChecksInOrderAndWritesNothing) {
    const GuardedPlane mosaic = this->rough({5, 5});
    const Image destination = destinationFor(mosaic, wholeOf(mosaic), 3);
    const auto status = [&](bool withSource, RoiSize size, CfaGrid grid, RoiRect roi) {
        return this->function(withSource ? mosaic.row<TypeParam>() : nullptr, roi, size, mosaic.step(),
                              destination[0].row<TypeParam>(), destination[0].step(), grid, nullptr, 0);
    };
    // Each of these calls also has the faults that are checked later, so the status shows which
    // check comes first.
    EXPECT_EQ(status(false, {4, 5}, 4, {}), NullPointerError);
    EXPECT_EQ(status(true, {4, 5}, 4, {}), SizeError);
    EXPECT_EQ(status(true, {5, 5}, 4, {}), GridValueError);
    EXPECT_EQ(status(true, {5, 5}, -1, {}), GridValueError);
    // A region without pixels succeeds before the scratch rows are looked at. In the last one, y
    // plus height would overflow 32 bits.
    for (const RoiRect empty :
         {RoiRect{0, 0, 0, 5}, {1, 1, 5, INT32_MIN}, {5, 0, 5, 5}, {0, INT32_MAX, 5, INT32_MAX}}) {
        EXPECT_EQ(status(true, {5, 5}, CfaRGGB, empty), NoError);
    }
    EXPECT_EQ(status(true, {5, 5}, CfaRGGB, wholeOf(mosaic)), NullPointerError);
    // Compared with a newly made destination, so destinationFor has to fill both alike.
    EXPECT_TRUE(sameSamples(destination, destinationFor(mosaic, wholeOf(mosaic), 3)));
}

}  // namespace
}  // namespace zmv::test

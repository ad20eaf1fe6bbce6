// Bilinear demosaicing, against a plain reference.
#include "mosaic.hpp"

namespace zmv::test {
namespace {

Image bilinear(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid) {
    if (mosaic.type() == sampleType<u8>) return demosaiced<u8>(zmviCFAToRGB_8u_C1C3R, mosaic, roi, grid);
    return demosaiced<u16>(zmviCFAToRGB_16u_C1C3R, mosaic, roi, grid);
}

// Averages the nearest sites of each missing colour, with halves rounded up. Green alone also
// looks at the slopes two samples away.
Pixel referencePixel(const GuardedPlane& mosaic, CfaGrid grid, int x, int y) {
    const RoiSize size = sizeOf(mosaic);
    // Handles one step outside the image, which is as far as the averages reach; the reads two
    // samples away happen only where they stay inside. The image needs at least two samples on
    // each side.
    const auto mirror = [](int i, int count) { return i < 0 ? 1 : (i == count ? count - 2 : i); };
    const auto v = [&](int dy, int dx) {
        return mosaic.at<int>(mirror(x + dx, size.width), mirror(y + dy, size.height));
    };
    const int inRow = v(0, -1) + v(0, 1);
    const int inColumn = v(-1, 0) + v(1, 0);
    const int own = measuredChannel(grid, x, y);
    Pixel rgb(3);
    rgb[own] = v(0, 0);
    // At a green site the neighbours in the row have one missing colour and those in the column
    // the other, and the grid tells which is which.
    if (own == 1) {
        rgb[measuredChannel(grid, x + 1, y)] = (inRow + 1) >> 1;
        rgb[measuredChannel(grid, x, y + 1)] = (inColumn + 1) >> 1;
        return rgb;
    }
    // Red is 0 and blue is 2, so 2 - own is the opposite colour, and its sites are the four
    // diagonal ones.
    rgb[2 - own] = (v(-1, -1) + v(-1, 1) + v(1, -1) + v(1, 1) + 2) >> 2;
    rgb[1] = (inRow + inColumn + 2) >> 2;
    if (x >= 2 && y >= 2 && x < size.width - 2 && y < size.height - 2) {
        const int dH = std::abs(v(0, -2) - v(0, 2));
        const int dV = std::abs(v(-2, 0) - v(2, 0));
        // Green follows the direction with the smaller difference. Equal differences keep the mean
        // of all four neighbours set above, as does the two-pixel border.
        if (dH != dV) rgb[1] = ((dH < dV ? inRow : inColumn) + 1) >> 1;
    }
    return rgb;
}

// Pixel (0, 0) of the result is taken to be (roi.x, roi.y) of the mosaic, so the region has to
// start inside the image.
void expectReference(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid) {
    SCOPED_TRACE(describe(mosaic, roi, grid));
    Image expected = destinationFor(mosaic, roi, 3);
    for (int y = 0; y < expected[0].rows(); ++y) {
        for (int x = 0; x < expected[0].samples() / 3; ++x) {
            expected.setPixel(x, y, referencePixel(mosaic, grid, roi.x + x, roi.y + y));
        }
    }
    ASSERT_TRUE(sameSamples(bilinear(mosaic, roi, grid), expected));
}

TEST(Bilinear, GivesTheWorkedPixels) {
    using Rows = std::vector<std::vector<int>>;
    // At (0, 0) of a BGGR mosaic all four mirrored diagonals are 40, so red is 40, and green is
    // (20 + 20 + 31 + 31 + 2) >> 2 = 26.
    const Rows two{{10, 20}, {31, 40}};
    const Rows three{{10, 20, 30}, {41, 50, 60}, {70, 80, 91}};
    // The arguments tip the choice of direction at the centre. With 50 and 10 both differences are
    // 20 and green is (30 + 42 + 10 + 20 + 2) >> 2 = 26. A top of 49 makes the column flatter,
    // giving 31 >> 1 = 15, and a left of 11 the row, giving 73 >> 1 = 36.
    const auto five = [](int top, int left) {
        return Rows{
            {0, 0, top, 0, 0}, {0, 1, 10, 1, 0}, {left, 30, 99, 42, 30}, {0, 1, 20, 2, 0}, {0, 0, 30, 0, 0}};
    };
    const struct {
        Rows rows;
        CfaGrid grid;
        int x, y;
        Pixel rgb;
    } cases[] = {
        {two, CfaBGGR, 0, 0, {40, 26, 10}},          {two, CfaBGGR, 1, 0, {40, 20, 10}},
        {two, CfaBGGR, 0, 1, {40, 31, 10}},          {three, CfaRGGB, 0, 0, {10, 31, 50}},
        {three, CfaRGGB, 1, 1, {50, 50, 50}},        {three, CfaRGGB, 2, 2, {91, 70, 50}},
        {five(50, 10), CfaRGGB, 2, 2, {99, 26, 1}},  {five(49, 10), CfaRGGB, 2, 2, {99, 15, 1}},
        {five(50, 11), CfaBGGR, 2, 2, {1, 36, 99}},  {five(50, 10), CfaGBRG, 2, 2, {15, 99, 36}},
        {five(50, 10), CfaGRBG, 2, 2, {36, 99, 15}},
    };
    for (const auto& each : cases) {
        const int side = static_cast<int>(each.rows.size());
        const auto sample = [&](int x, int y) { return each.rows[y][x]; };
        // The same small numbers have to give the same pixels at both depths.
        for (const auto& mosaic : {mosaicOf<u8>({side, side}, sample), mosaicOf<u16>({side, side}, sample)}) {
            EXPECT_EQ(bilinear(mosaic, wholeOf(mosaic), each.grid).pixel(each.x, each.y), each.rgb)
                << &each - cases;
        }
    }
}

TEST(Bilinear, MatchesTheReferenceAtEveryWidthAndTheSmallestHeights) {
    for (const SampleType type : {sampleType<u8>, sampleType<u16>}) {
        for (const RoiSize size : sizesAroundBlocks()) {
            for (const CfaGrid grid : everyGrid) {
                // Narrower images are refused with a size error, which another test covers.
                if (size.width < 2) continue;
                // The heights run from 2 to 7 and shift with the grid: a width of 10 gets 6, 7, 2
                // and 3 rows for grids 0 to 3.
                const int height = 2 + (size.width + grid) % 6;
                // The placement alternates with the grid, so each width is met at both edges.
                const GuardedPlane mosaic =
                    roughMosaic(type, {size.width, height}, grid % 2 == 0 ? Edge::start : Edge::end);
                ASSERT_NO_FATAL_FAILURE(expectReference(mosaic, wholeOf(mosaic), grid));
            }
        }
    }
}

TEST(Bilinear, MatchesTheReferenceInRegionsOnEachBorder) {
    for (const SampleType type : {sampleType<u8>, sampleType<u16>}) {
        for (const RoiSize size : {RoiSize{2, 2}, {3, 4}, {5, 5}, {131, 8}}) {
            const GuardedPlane mosaic = roughMosaic(type, size);
            for (const CfaGrid grid : everyGrid) {
                for (const RoiRect roi : regionsOnEachBorder(size)) {
                    ASSERT_NO_FATAL_FAILURE(expectReference(mosaic, roi, grid));
                }
            }
        }
    }
}

template <class T>
void expectSmoothPictureBack() {
    // At least one row and two columns of the 80 x 20 mosaic stay outside the region on each side,
    // so no average uses a mirrored sample.
    constexpr RoiRect roi{3, 1, 75, 18};
    const Image picture = smoothPicture<T>(roi);
    for (const CfaGrid grid : everyGrid) {
        const Image result = bilinear(smoothMosaic<T>({80, 20}, grid), roi, grid);
        // The tolerance is about 1 for 8-bit samples and 262 for 16-bit ones.
        EXPECT_TRUE(sameSamples(result, picture, 0.004 * std::numeric_limits<T>::max())) << "grid " << grid;
    }
}

TEST(Bilinear, BringsASmoothPictureBack) {
    expectSmoothPictureBack<u8>();
    expectSmoothPictureBack<u16>();
}

TEST(Bilinear, FloorsOddStepsToWholeSamples) {
    for (const bool bottomUp : {false, true}) {
        GuardedPlane mosaic(sampleType<u16>, 9, 6, {.bottomUp = bottomUp});
        mosaic.randomise(1);
        const Image result(c3<u16>(), {9, 6}, {.bottomUp = bottomUp});
        // The extra byte makes each step odd. With bottom-up rows the step is negative: -64 + 1 =
        // -63 has to be floored to -32 samples, as division toward zero would give -31 and shift
        // the rows.
        ASSERT_EQ(zmviCFAToRGB_16u_C1C3R(mosaic.row<u16>(), wholeOf(mosaic), {9, 6}, mosaic.step() + 1,
                                         result[0].row<u16>(), result[0].step() + 1, CfaGRBG),
                  NoError);
        EXPECT_TRUE(sameSamples(result, bilinear(mosaic, wholeOf(mosaic), CfaGRBG)));
    }
}

TEST(Bilinear, ChecksInOrderAndTouchesNothingWithoutPixelsToConvert) {
    // Several cases have more than one fault, which fixes the order: image size, grid, a region
    // without pixels, and last a negative start. So {-1, 8, 4, 4} succeeds because it lies below
    // the image, while {-1, 0, 4, 4} is an error.
    const struct {
        RoiRect roi;
        RoiSize image;
        CfaGrid grid;
        ZmvStatus status;
    } cases[] = {
        {{0, 0, 1, 1}, {1, 8}, 7, SizeError},        {{0, 0, 0, 0}, {2, 2}, 4, GridValueError},
        {{-1, 0, 2, 2}, {2, 2}, -1, GridValueError}, {{-1, 0, 0, 4}, {8, 8}, 0, NoError},
        {{0, 0, 4, INT32_MIN}, {8, 8}, 0, NoError},  {{8, 0, 4, 4}, {8, 8}, 0, NoError},
        {{-1, 8, 4, 4}, {8, 8}, 0, NoError},         {{INT32_MAX, 0, INT32_MAX, 4}, {8, 8}, 0, NoError},
        {{-1, 0, 4, 4}, {8, 8}, 0, SizeError},       {{0, INT32_MIN, 4, 4}, {8, 8}, 0, SizeError},
    };
    // A plane of no samples gives a pointer that is not null but has no pixels behind it, so the
    // pointer check passes and the later checks decide.
    const GuardedPlane unreadable(sampleType<u8>, 0, 0);
    u8* const nothing = unreadable.row();
    for (const auto& each : cases) {
        EXPECT_EQ(zmviCFAToRGB_8u_C1C3R(nothing, each.roi, each.image, 0, nothing, 0, each.grid), each.status)
            << &each - cases;
    }
    // The image is too small and the grid is invalid as well, so the null source has to be found
    // first.
    EXPECT_EQ(zmviCFAToRGB_8u_C1C3R(nullptr, {}, {1, 1}, 0, nothing, 0, 7), NullPointerError);
}

}  // namespace
}  // namespace zmv::test

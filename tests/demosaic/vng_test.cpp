// VNG demosaicing, against a plain reference, in both forms of the call.
#include <cfenv>

#include "mosaic.hpp"

namespace zmv::test {
namespace {

// Runs the VNG calls on made-up mosaics and compares what they write with a scalar reference, with
// worked pixels or with the picture that the mosaic samples. vng sends each request through
// vngWith twice, once for each form, so a test that goes through it also checks that the two
// agree. expectReference builds the expected image pixel by pixel: referenceBgr takes eight views
// of the 5x5 neighbourhood, keeps the smoother ones and averages their colour differences. Both
// sides begin with the same random destination, so alphas can be compared too.
template <class T, class Function>
Image vngWith(Function function, const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid, const f32* factors) {
    // demosaiced passes no factors, so this slips them in between the source step and the
    // destination. The braced lists build whichever rectangle and size types the form takes.
    const auto call = [&](const T* pSrc, RoiRect r, RoiSize size, int srcStep, T* pDst, int dstStep,
                          CfaGrid code) {
        return function(pSrc, {r.x, r.y, r.width, r.height}, {size.width, size.height}, srcStep, factors,
                        pDst, dstStep, code);
    };
    return demosaiced<T>(call, mosaic, roi, grid, 4);
}

// The result of both forms, which must agree.
Image vng(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid, const f32* factors = nullptr) {
    // The unnamed argument only carries the sample type; its value is not used.
    const auto both = [&]<class T>(T, auto narrow, auto wide) {
        Image result = vngWith<T>(narrow, mosaic, roi, grid, factors);
        EXPECT_TRUE(sameSamples(vngWith<T>(wide, mosaic, roi, grid, factors), result));
        return result;
    };
    if (mosaic.type() == sampleType<u8>) {
        return both(u8{}, zmviCFAToBGRA_VNG_8u_C1C4R, zmviCFAToBGRA_VNG_8u_C1C4R_L);
    }
    return both(u16{}, zmviCFAToBGRA_VNG_16u_C1C4R, zmviCFAToBGRA_VNG_16u_C1C4R_L);
}

Pixel withoutAlpha(Pixel bgra) {
    bgra.pop_back();
    return bgra;
}

// One direction: its gradient, and twice the colour of the site's row, green, and the third colour.
struct View {
    int gradient;
    // Doubled, so that a mean of two samples stays an integer. The site's own colour is sums[0] at
    // a red or blue site and sums[1] at a green one.
    std::array<int, 3> sums;
};

// Writes out north and north-east. `p` turns or flips the neighbourhood to give the others.
template <class Sample>
View lookNorth(Sample p, bool green) {
    // Offsets are a row, then a column, and negative rows lie ahead in the direction of view. Each
    // difference compares two samples of one colour.
    const auto d = [&](int a, int b, int c, int e) { return std::abs(p(a, b) - p(c, e)); };
    // The weights add up to 8, as they do in both cases of lookNorthEast, so the gradients of
    // different views can be compared directly.
    const int gradient = 2 * d(-2, 0, 0, 0) + 2 * d(-1, 0, 1, 0) + d(-2, -1, 0, -1) + d(-2, 1, 0, 1) +
                         d(-1, -1, 1, -1) + d(-1, 1, 1, 1);
    if (green) return {gradient, {p(-2, -1) + p(-2, 1), p(-2, 0) + p(0, 0), 2 * p(-1, 0)}};
    return {gradient, {p(-2, 0) + p(0, 0), 2 * p(-1, 0), p(-1, -1) + p(-1, 1)}};
}

template <class Sample>
View lookNorthEast(Sample p, bool green) {
    const auto d = [&](int a, int b, int c, int e) { return std::abs(p(a, b) - p(c, e)); };
    const int diagonal = 2 * d(-2, 2, 0, 0) + 2 * d(-1, 1, 1, -1);
    if (green) {
        return {diagonal + 2 * d(-2, 1, 0, -1) + 2 * d(-1, 2, 1, 0),
                {p(-2, 1) + p(0, 1), 2 * p(-1, 1), p(-1, 0) + p(-1, 2)}};
    }
    // Four greens lie along the diagonal, so half their sum is twice their mean. The shift drops
    // an odd remainder.
    return {diagonal + d(-2, 1, -1, 0) + d(-1, 2, 0, 1) + d(-1, 0, 0, -1) + d(0, 1, 1, 0),
            {p(-2, 2) + p(0, 0), (p(-2, 1) + p(-1, 0) + p(-1, 2) + p(0, 1)) >> 1, 2 * p(-1, 1)}};
}

Pixel referenceBgr(const GuardedPlane& mosaic, CfaGrid grid, int x, int y, const f32* factors) {
    int around[5][5];
    // Reads two pixels to each side, so x and y must lie at least that far inside the mosaic;
    // expectReference clamps them first.
    for (int i = 0; i < 25; ++i) around[i / 5][i % 5] = mosaic.at<int>(x - 2 + i % 5, y - 2 + i / 5);
    const bool green = measuredChannel(grid, x, y) == 1;
    std::vector<View> views;
    for (const int sign : {1, -1}) {
        views.push_back(lookNorth([&](int dy, int dx) { return around[2 + sign * dy][2 + dx]; }, green));
        views.push_back(lookNorth([&](int dy, int dx) { return around[2 + dx][2 + sign * dy]; }, green));
        // Swapping rows and columns makes the colour of the site's column come first at a green
        // site. This puts the row's colour back in sums[0]. Red and blue sites need no swap, as
        // their first sum is their own colour either way.
        if (green) std::swap(views.back().sums[0], views.back().sums[2]);
        for (const int flip : {1, -1}) {
            views.push_back(
                lookNorthEast([&](int dy, int dx) { return around[2 + sign * dy][2 + flip * dx]; }, green));
        }
    }
    std::ranges::sort(views, {}, &View::gradient);
    // With gradients from 0 to 1440 the threshold is 720, so views at 0 and 600 stay and one at
    // 800 goes. The floor of 1 matters on a flat patch: all gradients are 0 there, and a threshold
    // of 0 would leave no view to divide by.
    const int threshold = views.front().gradient + std::max(views.back().gradient / 2, 1);
    std::erase_if(views, [&](const View& view) { return view.gradient >= threshold; });

    const f32 largest = mosaic.type() == sampleType<u8> ? 255 : 65535;
    const auto saturated = [&](f32 value) {
        // NaN fails both comparisons and so gives 0, as do infinity and anything from 2^31 up.
        // Only values below that are clipped to the largest sample.
        return value > 0 && value < 0x1p31F ? std::min(value, largest) : 0;
    };
    // A green site looks one pixel to the right to learn which other colour its row holds. In a
    // red row sums[0] is red, which is channel 2 of B, G, R, hence the reversed index below.
    const bool redRow = measuredChannel(grid, x + green, y) == 0;
    Pixel bgr;
    for (int channel = 0; channel < 3; ++channel) {
        int difference = 0;
        for (const View& view : views) {
            difference += view.sums[redRow ? 2 - channel : channel] - view.sums[green];
        }
        // The sums are doubled, so the divisor is too. Four views with a total difference of -280
        // give -280 / 8 = -35, and a centre of 200 becomes 165. nearbyint follows the current
        // rounding mode.
        const f32 value =
            saturated(around[2][2] + std::nearbyint(static_cast<f32>(difference) / (2 * views.size())));
        // The colour is rounded and clipped before it is scaled, then the product is rounded and
        // clipped again.
        bgr.push_back(factors == nullptr ? value : saturated(std::nearbyint(value * factors[channel])));
    }
    return bgr;
}

void expectReference(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid, const f32* factors = nullptr) {
    SCOPED_TRACE(describe(mosaic, roi, grid));
    Image expected = destinationFor(mosaic, roi, 4);
    for (int y = 0; y < expected[0].rows(); ++y) {
        for (int x = 0; x < expected[0].samples() / 4; ++x) {
            // Pixels in the two outermost rows and columns repeat the nearest interior pixel: in a
            // mosaic 13 wide, column 0 takes column 2 and column 12 takes column 10.
            const int innerX = std::clamp(roi.x + x, 2, sizeOf(mosaic).width - 3);
            const int innerY = std::clamp(roi.y + y, 2, sizeOf(mosaic).height - 3);
            Pixel bgra = referenceBgr(mosaic, grid, innerX, innerY, factors);
            // A border pixel takes the interior pixel's alpha as well. An interior pixel gets its
            // own alpha back, so the order of the loop does not matter.
            bgra.push_back(expected.pixel(innerX - roi.x, innerY - roi.y)[3]);
            expected.setPixel(x, y, bgra);
        }
    }
    ASSERT_TRUE(sameSamples(vng(mosaic, roi, grid, factors), expected));
}

TEST(Vng, GivesTheWorkedPixelsBesideAnEdge) {
    // In BGGR the centre is blue. North and south have gradient 0, north-east and south-east 600,
    // and the rest 800 or more, so four views stay. Green is 200 + 30 / 8, rounded to 204.
    const auto edge = [](int x, int y) { return std::array{20, 30, 200, 210, 220}[x] + y % 2 * 5; };
    const Pixel expected[] = {{200, 204, 165}, {165, 204, 200}, {120, 200, 205}, {205, 200, 120}};
    for (const auto& mosaic : {mosaicOf<u8>({5, 5}, edge), mosaicOf<u16>({5, 5}, edge)}) {
        for (const CfaGrid grid : everyGrid) {
            EXPECT_EQ(withoutAlpha(vng(mosaic, wholeOf(mosaic), grid).pixel(2, 2)), expected[grid]);
        }
    }
}

TEST(Vng, MatchesTheReferenceAtEveryWidth) {
    for (const SampleType type : {sampleType<u8>, sampleType<u16>}) {
        for (const RoiSize interior : sizesAroundBlocks()) {
            // The border adds 4 to the width, and heights of 5 to 7 leave one to three interior
            // rows.
            const RoiSize size{interior.width + 4, 5 + interior.width % 3};
            const GuardedPlane mosaic =
                roughMosaic(type, size, interior.width % 5 == 0 ? Edge::start : Edge::end);
            ASSERT_NO_FATAL_FAILURE(expectReference(mosaic, wholeOf(mosaic), interior.width / 2 % 4));
        }
    }
}

TEST(Vng, MatchesTheReferenceInRegionsOnEachBorder) {
    for (const SampleType type : {sampleType<u8>, sampleType<u16>}) {
        const GuardedPlane mosaic = roughMosaic(type, {13, 10});
        for (const CfaGrid grid : everyGrid) {
            for (const RoiRect roi : regionsOnEachBorder({13, 10})) {
                ASSERT_NO_FATAL_FAILURE(expectReference(mosaic, roi, grid));
            }
        }
    }
}

TEST(Vng, RoundsMeansAndProductsInTheCallersMode) {
    constexpr f32 factors[] = {0.5F, 1.25F, 2.1F};
    for (const SampleType type : {sampleType<u8>, sampleType<u16>}) {
        const GuardedPlane mosaic = roughMosaic(type, {140, 24});
        for (const int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO, FE_TONEAREST}) {
            // The last mode in the list is to nearest, so the loop ends with that mode set. A
            // fatal failure in expectReference leaves only that function, so the later modes still
            // run.
            std::fesetround(mode);
            expectReference(mosaic, wholeOf(mosaic), CfaGBRG);
            expectReference(mosaic, {0, 0, 140, 5}, CfaRGGB, factors);
        }
    }
}

TEST(Vng, SaturatesProductsButStoresZeroForThoseThatDoNotConvert) {
    constexpr f32 infinity = std::numeric_limits<f32>::infinity();
    const auto flat = [](int, int) { return 3; };
    for (const auto& mosaic : {mosaicOf<u8>({5, 5}, flat), mosaicOf<u16>({5, 5}, flat)}) {
        const auto scaledBy = [&](std::array<f32, 3> factors) {
            return withoutAlpha(vng(mosaic, wholeOf(mosaic), CfaRGGB, factors.data()).pixel(2, 2));
        };
        const double largest = mosaic.type() == sampleType<u8> ? 255 : 65535;
        EXPECT_EQ(scaledBy({0.5F, 1.5F, -1}), (Pixel{2, 4, 0}));
        // The flat colour is 3, so the products are 90000, 2.13e9 and 2.16e9. The last exceeds
        // 2^31 and gives 0 instead of the largest sample.
        EXPECT_EQ(scaledBy({30000, 7.1e8F, 7.2e8F}), (Pixel{largest, largest, 0}));
        EXPECT_EQ(scaledBy({std::nanf(""), infinity, 1}), (Pixel{0, 0, 3}));
    }
}

template <class T>
void expectSmoothPictureBack() {
    for (const CfaGrid grid : everyGrid) {
        // Columns 3 to 77 and rows 2 to 17 are all interior, so no repeated border pixel blurs the
        // comparison.
        const RoiRect roi{3, 2, 75, 16};
        const GuardedPlane mosaic = smoothMosaic<T>({80, 20}, grid);
        Image picture = destinationFor(mosaic, roi, 4);
        for (int y = 0; y < roi.height; ++y) {
            for (int x = 0; x < roi.width; ++x) {
                const Pixel rgb = smoothColour<T>(roi.x + x, roi.y + y);
                picture.setPixel(x, y, {rgb[2], rgb[1], rgb[0]});
            }
        }
        EXPECT_TRUE(sameSamples(vng(mosaic, roi, grid), picture, 0.03 * std::numeric_limits<T>::max()))
            << "grid " << grid;
    }
}

TEST(Vng, BringsASmoothPictureBack) {
    expectSmoothPictureBack<u8>();
    expectSmoothPictureBack<u16>();
}

TEST(Vng, ChecksInOrderAndTouchesNothingWithoutAnInteriorPixel) {
    constexpr i64 huge = i64{INT32_MAX} + 1;
    // Most cases break two rules at once, and the status shows which check comes first: range,
    // image size, grid, empty region, negative origin, start past the edge, then a region without
    // an interior pixel. A 9x9 image has its interior in 2 to 6, so a region that starts at 7 has
    // none.
    const struct {
        RoiRectL roi;
        RoiSizeL image;
        CfaGrid grid;
        ZmvStatus status;
    } cases[] = {
        {{0, 0, 1, 1}, {huge, 3}, 9, SizeRangeError}, {{0, 0, 1, 1}, {3, huge}, 0, SizeRangeError},
        {{0, 0, huge, 0}, {9, 9}, 0, SizeRangeError}, {{0, 0, 0, huge}, {9, 9}, 0, SizeRangeError},
        {{0, 0, 4, 4}, {4, 9}, 9, SizeError},         {{0, 0, 0, 5}, {5, 5}, 4, GridValueError},
        {{-1, 0, 5, 5}, {5, 5}, -1, GridValueError},  {{-1, 0, 0, 5}, {9, 9}, 0, NoError},
        {{0, 0, 5, INT64_MIN}, {9, 9}, 0, NoError},   {{-1, 9, 5, 5}, {9, 9}, 0, SizeError},
        {{0, INT64_MIN, 5, 5}, {9, 9}, 0, SizeError}, {{9, 0, 5, 5}, {9, 9}, 0, NoError},
        {{0, INT64_MAX, 5, 5}, {9, 9}, 0, NoError},   {{0, 0, 2, 9}, {9, 9}, 0, SizeError},
        {{0, 1, 9, 1}, {9, 9}, 0, SizeError},         {{7, 0, 9, 9}, {9, 9}, 0, SizeError},
        {{0, 7, 9, 9}, {9, 9}, 0, SizeError},
    };
    const GuardedPlane unreadable(sampleType<u8>, 0, 0);
    u8* const nothing = unreadable.row();
    for (const auto& each : cases) {
        EXPECT_EQ(
            zmviCFAToBGRA_VNG_8u_C1C4R_L(nothing, each.roi, each.image, 0, nullptr, nothing, 0, each.grid),
            each.status)
            << &each - cases;
    }
    // Null comes before even the range check. The null factors are not the cause, since the cases
    // above pass them too.
    EXPECT_EQ(zmviCFAToBGRA_VNG_8u_C1C4R_L(nothing, {}, {huge, 3}, 0, nullptr, nullptr, 0, 9),
              NullPointerError);
}

}  // namespace
}  // namespace zmv::test

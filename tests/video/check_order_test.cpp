// Which fault wins when a call has two. The contract tests try each by itself.
#include <set>

#include "format.hpp"

namespace zmv::test {
namespace {

// Besides these, all of analogue YUV.
const std::set<std::string> sizeBeforePlanes{
    "RGBToYCbCr_8u_P3R",
    "RGBToYCbCr420_8u_C3P3R",
    "RGBToYCbCr422_8u_P3C2R",
    "RGBToYCrCb422_8u_P3C2R",
    "YCbCrToRGB_8u_P3R",
    "YCbCrToRGB_8u_P3C4R",
    "YCbCr422ToRGB_8u_C2P3R",
    "YCrCb422ToRGB_8u_C2P3R",
    "YCbCr420ToRGB_8u_P3C3R",
    "YCbCr420ToBGR_8u_P3C3R",
    "YCbCr420ToBGR_8u_P3C4R",
    "YCrCb420ToRGB_8u_P3C4R",
    "YCrCb420ToBGR_Filter_8u_P3C4R",
    "YCbCr420ToBGR_709CSC_8u_P3C3R",
    "YCbCr420ToBGR_709HDTV_8u_P3C4R",
};

const std::set<std::string> sizeBeforeEverything{"YCrCb420ToRGB_8u_P2C4R", "YCrCb420ToBGR_8u_P2C4R"};

// The status for an empty region with each pointer null in turn, in the order that a Call counts them.
std::vector<ZmvStatus> expectedStatuses(const Operation& row) {
    const std::string label = row.label();
    const ZmvStatus forPlane =
        sizeBeforePlanes.contains(label) || contains(label, "YUV") ? SizeError : NullPointerError;
    const ZmvStatus forImage = sizeBeforeEverything.contains(label) ? SizeError : NullPointerError;
    std::vector<ZmvStatus> statuses;
    for (const Layout* layout : {&row.source, &row.destination}) {
        const std::size_t planes = layout->planes.size();
        statuses.insert(statuses.end(), planes, planes < 3 ? forImage : forPlane);
        if (planes < 3) continue;
        statuses.push_back(forImage);
        if (!layout->sharesStep && !row.contract.contiguous) statuses.push_back(SizeError);
    }
    return statuses;
}

TEST(CheckOrder, EachPointerComesBeforeOrAfterTheSize) {
    for (const Operation& row : catalogue()) {
        if (row.family != "video") continue;
        Call call(row, {4, 2});
        call.size.height = 0;
        std::vector<ZmvStatus> statuses;
        call.run();
        for (call.nullPointer = 0; call.nullPointer < call.pointerCount; ++call.nullPointer) {
            statuses.push_back(call.run());
        }
        EXPECT_EQ(statuses, expectedStatuses(row)) << row.label();
    }
}

}  // namespace
}  // namespace zmv::test

// Tone maps scale by these figures and callers compare frames bit for bit, so the order in which samples are
// combined is part of each result.
#include "frame/statistics.hpp"

#include <cmath>
#include <limits>

#include "pixel/walk.hpp"

namespace zmv {
namespace {

using F32x4 = Vector<f32, 4>;
using F32x8 = Vector<f32, 8>;
using F64x4 = Vector<f64, 4>;

template <class V>
auto halvesOf(V whole) {
    return as<std::array<Vector<Lane<V>, laneCount<V> / 2>, 2>>(whole);
}

// Combines each lane of the lower half with its twin in the upper half, until one lane is left.
template <class V, class Combine>
Lane<V> fold(V lanes, Combine combine) {
    if constexpr (laneCount<V> == 2) {
        return combine(lanes[0], lanes[1]);
    } else {
        const auto [low, high] = halvesOf(lanes);
        return fold(combine(low, high), combine);
    }
}

constexpr auto plus = [](auto a, auto b) { return a + b; };

f64 countOf(RoiSize roiSize) {
    return static_cast<f64>(i64{roiSize.width} * roiSize.height);
}

ZMV_KERNEL f32 q5_ownpi_Max_32f_C1R_avx512(Plane<const f32> source, Size size) {
    const F32x16 first = splat<F32x16>(load<f32>(source.origin));
    Quad<F32x16> best{first, first, first, first};
    for (i64 y = 0; y < size.height; ++y) {
        const f32* row = source.row(y).origin;
        i64 x = 0;
        const auto take = [&](int accumulator) {
            best[accumulator] = max(best[accumulator], load<F32x16>(row + x));
            x += 16;
        };
        while (x + 64 <= size.width) unrolled<4>(take);
        if (x + 32 <= size.width) unrolled<2>(take);
        if (x + 16 <= size.width) take(0);
        const i64 rest = size.width - x;
        best[0] = select(firstLanes(rest), max(best[0], loadFirst<F32x16>(row + x, rest)), best[0]);
    }
    return fold(max(max(best[0], best[1]), max(best[2], best[3])),
                [](auto a, auto b) { return a > b ? a : b; });
}

ZMV_KERNEL f64 sumNarrowRows(Plane<const f32> source, Size size) {
    F64x8 sum{};
    for (i64 y = 0; y < size.height; ++y) {
        const auto [low, high] = halvesOf(loadFirst<F32x16>(source.row(y).origin, size.width));
        sum += convertLanes<F64x8>(low);
        sum += convertLanes<F64x8>(high);
    }
    return fold(sum, plus);
}

// The two sums for wide rows. Each has a way to add 1, 4, 8 and 16 samples, and the single one also 32.
struct SingleSum {
    static constexpr bool takes32 = true;
    F32x16 sixteens{};
    F32x8 eights{};
    F32x4 fours{};

    void add32(const f32* from) { sixteens += load<F32x16>(from) + load<F32x16>(from + 16); }
    void add16(const f32* from) { eights += load<F32x8>(from) + load<F32x8>(from + 8); }
    void add8(const f32* from) { eights += load<F32x8>(from); }
    void add4(const f32* from) { fours += load<F32x4>(from); }
    void add1(const f32* from) { fours[0] += load<f32>(from); }

    f64 total() const {
        const auto [low, high] = halvesOf(sixteens);
        const auto [lower, upper] = halvesOf(high + (low + eights));
        return fold(lower + (upper + fours), plus);
    }
};

struct DoubleSum {
    static constexpr bool takes32 = false;
    F64x8 eights{};
    F64x4 fours{};

    static F64x8 eight(const f32* from) { return convertLanes<F64x8>(load<F32x8>(from)); }
    static F64x4 four(const f32* from) { return convertLanes<F64x4>(load<F32x4>(from)); }

    void add16(const f32* from) { eights += eight(from) + eight(from + 8); }
    void add8(const f32* from) { fours += four(from) + four(from + 4); }
    void add4(const f32* from) { fours += four(from); }
    void add1(const f32* from) { fours[0] += load<f32>(from); }

    f64 total() const {
        const auto [low, high] = halvesOf(eights);
        return fold(high + (low + fours), plus);
    }
};

template <class Sum>
ZMV_KERNEL f64 sumWideRows(Plane<const f32> source, Size size) {
    Sum sum;
    for (i64 y = 0; y < size.height; ++y) {
        const f32* row = source.row(y).origin;
        const int offset = misalignment(row);
        i64 x = 0;
        // This head does not align what follows, but it has always been this long.
        for (; x < offset / 8; ++x) sum.add1(row + x);
        if constexpr (Sum::takes32) {
            for (; x + 32 <= size.width; x += 32) sum.add32(row + x);
        }
        for (; x + 16 <= size.width; x += 16) sum.add16(row + x);
        const bool takes8 = x + 8 <= size.width;
        if (takes8) sum.add8(row + std::exchange(x, x + 8));
        if ((takes8 || offset == 0) && x + 4 <= size.width) sum.add4(row + std::exchange(x, x + 4));
        for (; x < size.width; ++x) sum.add1(row + x);
    }
    return sum.total();
}

f64 q5_ownpi_Sum_32f_C1R_gs(Plane<const f32> source, Size size, SumHint hint) {
    if (size.width <= 16) return sumNarrowRows(source, size);
    return hint == sumInDouble ? sumWideRows<DoubleSum>(source, size) : sumWideRows<SingleSum>(source, size);
}

}  // namespace

Status q5_zmviMax_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f32* pMax) {
    if (anyNull(pSrc, pMax)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    *pMax = q5_ownpi_Max_32f_C1R_avx512(viewC1(pSrc, srcStep), roiSize);
    return NoError;
}

Status q5_zmviSum_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f64* pSum, SumHint hint) {
    if (anyNull(pSrc, pSum)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    *pSum = q5_ownpi_Sum_32f_C1R_gs(viewC1(pSrc, srcStep), roiSize, hint);
    return NoError;
}

Status q5_zmviMean_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f64* pMean, SumHint hint) {
    if (anyNull(pMean)) return NullPointerError;
    f64 sum = 0;
    const Status status = q5_zmviSum_32f_C1R(pSrc, srcStep, roiSize, &sum, hint);
    if (status == NoError) *pMean = sum / countOf(roiSize);
    return status;
}

// The bound is divided as the mean is, so a sum of exactly the largest float gives the bound itself. A sum of
// exactly its negative can give a mean 1 ulp closer to 0 in a directed rounding mode, and pass.
bool mayHaveOverflowed(f64 mean, RoiSize roiSize) {
    return !(std::abs(mean) < std::numeric_limits<f32>::max() / countOf(roiSize));
}

}  // namespace zmv

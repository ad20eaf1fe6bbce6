// Error diffusion of 16 rows at once, with the same results as one pixel after another.
//
// A band of 16 rows lies in the 16 lanes, each row three columns behind the one above. All the errors that a
// pixel gathers are then from earlier steps, and come down to it by shifts of one lane. Samples move in and
// out in slanted tiles of 16 steps. Only the errors of a band's last rows pass through memory.
#pragma once

#include "frame/fill.hpp"
#include "reduce/samples.hpp"

namespace zmv::reduce {

inline constexpr int bandRows = 16;
inline constexpr int tileSteps = 16;

// A vector for each row, or after a transposition for each step.
template <class V>
using Tile = std::array<V, 16>;

// The column that a row of the band has reached at a step. The first row starts late, because it looks two
// columns ahead.
constexpr i64 columnAt(i64 step, int row) {
    return step - 2 - 3 * row;
}

// The rows of a band. The channels of an image follow each other as the rows of one tall image.
struct Band {
    i64 width;
    int rows;
    const u8* source[bandRows];
    u8* destination[bandRows];
    i64 y[bandRows];

    // Whether the tile from `step` on is full, and each of its rows goes on after it.
    bool isInterior(i64 step) const {
        return rows == bandRows && columnAt(step, bandRows - 1) >= 0 && columnAt(step, 0) + tileSteps < width;
    }

    // Which of the 16 pixels from column x on exist. The span may be inverted if none do.
    Span inside(i64 x) const { return {std::max<i64>(-x, 0), std::min<i64>(width - x, tileSteps)}; }
};

// The bytes of vector `part` of a run that hold the first samples of these pixels.
template <class T, int Stride, int Part>
Mask firstSamplesOf(Span pixels) {
    constexpr int start = Part * vectorBytes;
    constexpr int pixelBytes = Stride * bytesOf<T>;
    constexpr Mask firstSamples = lanesWhere([](int i) { return (start + i) % pixelBytes < bytesOf<T>; });
    return firstSamples & firstLanes(pixels.end * pixelBytes - start) &
           ~firstLanes(pixels.begin * pixelBytes - start);
}

// How far ahead in each row the caches are asked: there are too many rows for them to notice by themselves.
inline constexpr int prefetchBytes = 192;

// The working values of a tile, by rows. Those of pixels that do not exist are arbitrary but finite.
template <class S, int Stride>
ZMV_KERNEL void readTile(const Band& band, i64 step, Tile<F32x16>& tile) {
    constexpr int pixelBytes = Stride * bytesOf<S>;
    constexpr int runBytes = tileSteps * pixelBytes;
    if (band.isInterior(step)) {
        for (int row = 0; row < bandRows; ++row) {
            const u8* from = band.source[row] + columnAt(step, row) * pixelBytes;
            prefetch<runBytes>(from, runBytes + prefetchBytes);
            tile[row] = workingValues<S, Stride>(loadRun<runBytes>(from, runBytes));
        }
        return;
    }
    for (int row = 0; row < bandRows; ++row) {
        const i64 x = columnAt(step, row);
        const Span pixels = band.inside(x);
        if (row >= band.rows || pixels.begin >= pixels.end) {
            tile[row] = F32x16{};
            continue;
        }
        tile[row] = workingValues<S, Stride>(arrayOf<vectorsFor(runBytes)>([&](auto part) {
            return loadBytes<accessSize(runBytes)>(band.source[row] + x * pixelBytes + part * vectorBytes,
                                                   firstSamplesOf<S, Stride, part>(pixels));
        }));
    }
}

// Four perfect shuffles of the 256 lanes swap the two halves of each lane's number.
template <class V, int Rounds = 4>
Tile<V> transposed(const Tile<V>& tile) {
    if constexpr (Rounds == 0) {
        return tile;
    } else {
        return transposed<V, Rounds - 1>(arrayOf<16>([&](auto i) {
            constexpr int first = i % 2 * 8;
            constexpr ByteMap zip = laneMap<u32>([](int lane) { return lane % 2 * 16 + first + lane / 2; });
            return rearrange<zip>(tile[i / 2], tile[i / 2 + 8]);
        }));
    }
}

// The errors around a pixel. Index i is column x - 2 + i.
template <class V>
struct Neighbours {
    V errPrev2[5];
    V errPrev1[5];
    V errCur[2];
};

// The errors of a band as it moves along. `RowsAbove` is how many rows the method looks up.
template <class V, int RowsAbove>
class Wavefront {
public:
    // `errorRows` holds the row above the band, then the one above that. It gets those for the next band.
    Wavefront(Lane<V>* errorRows, i64 width) : errorRows_(errorRows), width_(width) { expect(width > 0); }

    // Takes the steps of a tile, which starts at a multiple of tileSteps and before a full band's last row
    // has left the image. `errorOf(i, neighbours, inside)` reduces the pixels of its step i and returns their
    // errors, which must be 0 in the lanes that are not `inside` the row.
    template <class ErrorOf>
    void advance(i64 step, ErrorOf errorOf) {
        expect(step >= 0 && step % tileSteps == 0 && columnAt(step, bandRows - 1) < width_);
        alignas(vectorBytes) Lane<V> above[RowsAbove][tileSteps];
        for (int up = 0; up < RowsAbove; ++up) {
            store(above[up], loadFirst<V>(errorRow(up) + step, std::min<i64>(width_ - step, tileSteps)));
        }
        constexpr U32x16 slant = tabulate<U32x16>([](int row) { return columnAt(0, row); });
        U32x16 columns = slant + static_cast<u32>(step);
        const U32x16 width = splat<U32x16>(static_cast<u32>(width_));
        Neighbours<V> around = around_;
        alignas(vectorBytes) Lane<V> errors[tileSteps][bandRows];
#pragma GCC unroll 4
        for (int i = 0; i < tileSteps; ++i, columns += 1) {
            if constexpr (RowsAbove == 2) push(around.errPrev2, shiftedDown(around.errPrev1[2], above[1][i]));
            push(around.errPrev1, shiftedDown(around.errCur[1], above[0][i]));
            const Mask inside = less(columns, width);
            const V error = errorOf(i, around, inside);
            expect((equal(error, V{}) | inside) == firstLanes(laneCount<V>));
            push(around.errCur, error);
            store(errors[i], around.errCur[1]);
        }
        around_ = around;
        for (int up = 0; up < RowsAbove; ++up) {
            const int row = bandRows - 1 - up;
            const i64 x = columnAt(step, row);
            const i64 end = std::min<i64>(tileSteps, width_ - x);
            for (i64 i = std::max<i64>(-x, 0); i < end; ++i) store(errorRow(up) + x + i, errors[i][row]);
        }
    }

private:
    Lane<V>* errorRow(int up) const {
        return errorRows_ + up * width_;
    }

    template <int N>
    static void push(V (&window)[N], V newest) {
        unrolled<N - 1>([&](int i) { window[i] = window[i + 1]; });
        window[N - 1] = newest;
    }

    // Each row gets the lane of the row above, and the first gets `top`.
    static V shiftedDown(V lanes, Lane<V> top) {
        constexpr ByteMap map = laneMap<u32>([](int row) { return row == 0 ? 16 : row - 1; });
        return rearrange<map>(lanes, splat<V>(top));
    }

    Lane<V>* errorRows_;
    i64 width_;
    Neighbours<V> around_{};
};

// The bytes of a source and a destination, whatever their types.
struct ChannelRows {
    Images<u8, u8> images;
    int sourceSampleBytes;
    int destinationSampleBytes;
};

// Calls `visit(band, step, wavefront)` for each tile. Errors flow on from one channel into the next.
template <class V, int RowsAbove, class Visit>
void forEachTile(const ChannelRows& rows, u8* errorRows, Visit visit) {
    const Images<u8, u8>& images = rows.images;
    Band band{};
    band.width = images.size.width;
    q5_ownsSet(u32{0}, errorRows, RowsAbove * band.width);
    i64 y = 0;
    for (int channel = 0; channel < images.channels();) {
        for (band.rows = 0; band.rows < bandRows && channel < images.channels(); ++band.rows) {
            band.source[band.rows] = images.source.row(y).origin + channel * rows.sourceSampleBytes;
            band.destination[band.rows] =
                images.destination.row(y).origin + channel * rows.destinationSampleBytes;
            band.y[band.rows] = y;
            if (++y == images.size.height) {
                y = 0;
                ++channel;
            }
        }
        Wavefront<V, RowsAbove> wavefront(reinterpret_cast<Lane<V>*>(errorRows), band.width);
        for (i64 step = 0; columnAt(step, band.rows - 1) < band.width; step += tileSteps) {
            visit(band, step, wavefront);
        }
    }
}

}  // namespace zmv::reduce

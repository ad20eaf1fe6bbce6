// The rows that the stages of AHD hand to one another, for a tile narrow enough to stay in the first cache.
#pragma once

#include "demosaic/column_pairs.hpp"

namespace zmv::ahd {

template <class T>
using Samples = Vector<T>;

// A block is the columns of one vector of samples.
template <class T>
inline constexpr int blockColumns = laneCount<Samples<T>>;

inline constexpr int tileBlocks = 8;

// Every stage runs over all columns of a tile, but three of them look one pixel aside. So only the columns
// this far inside come out right, and tiles overlap. The same holds for rows.
inline constexpr int tileMargin = 3;

// How far a green candidate looks along its row or column.
inline constexpr int greenReach = 2;

template <class T>
inline constexpr int tileOutputColumns = (blockColumns<T> * tileBlocks) - 2 * tileMargin;

// Bounded only because each row hands a bit to the next tile.
inline constexpr int tileOutputRows = 512;

// One value for each column or pair of a tile, with room to look past both ends.
template <class V>
class Row {
public:
    V& operator[](int block) { return blocks_[block + 1]; }
    V operator[](int block) const { return blocks_[block + 1]; }

    Lane<V>* lanes() { return reinterpret_cast<Lane<V>*>(blocks_) + laneCount<V>; }

    // The vector that starts `offset` lanes after a block.
    V shifted(int block, i64 offset) const {
        return load<V>(addBytes(blocks_, i64{block + 1} * vectorBytes + offset * bytesOf<Lane<V>>));
    }

private:
    V blocks_[tileBlocks + 2];
};

// The last `Depth` rows of something, by their row in the tile.
template <class Rows, unsigned Depth>
class Ring {
public:
    Rows& operator[](unsigned y) { return rows_[y % Depth]; }

private:
    Rows rows_[Depth];
};

// Which way a candidate's green is interpolated.
inline constexpr int horizontal = 0;
inline constexpr int vertical = 1;

template <class Value>
using PerCandidate = std::array<Value, 2>;

// For the even columns, then the odd.
template <class Value>
using PerParity = std::array<Value, 2>;

// How unlike two neighbours are: |dY|, and dCb^2 + dCr^2. The second reaches 57248 for 8 bits and 3751804928
// for 16, so it fits its lane only unsigned.
template <class Value>
struct Distance {
    Value luma;
    Value chroma;
};

template <class T>
struct Tile {
    int blocks;  // those in use

    Ring<Row<Samples<T>>, 5> mosaic;
    Ring<PerCandidate<Row<PairLanes<T>>>, 3> excess;  // of each red or blue sample over its green candidate
    Ring<PerCandidate<Triple<Row<Samples<T>>>>, 3> rgb;
    Ring<PerCandidate<PerParity<Triple<Row<PairLanes<T>>>>>, 2> yCbCr;
    PerCandidate<PerParity<Distance<UnsignedPairLanes<T>>>>
        upward[tileBlocks];  // of the next row to be counted
    Ring<Row<Samples<T>>, 3> homogeneity;
};

}  // namespace zmv::ahd

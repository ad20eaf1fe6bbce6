// The reductions with parameters of a test's own choice. The catalogue holds a few settings of each.
#pragma once

#include "support/call.hpp"

namespace zmv::test {

struct Dithering {
    int ditherType;
    int noise;
    int levels;
};

struct Reduction {
    std::string name;
    std::function<ZmvStatus(Call&, Dithering)> invoke;
    Layout source;
    Layout destination;

    Operation with(Dithering dithering) const;
};

// The 32 reductions to a number of levels.
std::vector<Reduction> reductions();

Operation oneBit(int ditherType, int bitOffset, u8 threshold);

}  // namespace zmv::test

// Other libraries' versions of our operations, timed on the same images.
#pragma once

#include <chrono>

#include "support/call.hpp"

namespace zmv::bench {

using test::Call;

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Converts the image once, and returns the seconds that count.
using Trial = std::function<double()>;

template <class Work>
Trial timing(Work work) {
    return [=] { return secondsOf(work); };
}

struct Peer {
    std::string label;  // of our operation, in the catalogue
    std::string name;
    std::function<Trial(Call&)> prepare;  // does the set-up, which is not timed
};

inline std::vector<Peer>& peers() {
    static std::vector<Peer> all;
    return all;
}

// Defining one of these adds a library's pairs to the benchmark.
struct PeerLibrary {
    PeerLibrary(const std::string& library, const std::vector<Peer>& pairs) {
        for (const Peer& pair : pairs) peers().emplace_back(pair).name = library + ' ' + pair.name;
    }
};

}  // namespace zmv::bench

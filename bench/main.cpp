// Times each operation of the catalogue, a plain copy that moves as many bytes, and any peers.
//
// Every figure is the fastest of its trials: other work on the machine only ever adds time.
#include <cstdio>
#include <limits>

#include "peer.hpp"
#include "report.hpp"

namespace zmv::bench {
namespace {

struct Options {
    RoiSize size{1920, 1080};
    bool misaligned = false;
    bool withPeers = true;
    std::string filter = ".";
};

constexpr int rounds = 4;

// The fastest of as many trials as fit into a short while, and of two at least: the first warms the caches.
double fastestOf(const Trial& trial) {
    double fastest = std::numeric_limits<double>::infinity();
    double spent = 0;
    for (int trials = 0; trials < 2 || spent < 0.008; ++trials) {
        spent += secondsOf([&] { fastest = std::min(fastest, trial()); });
    }
    return fastest;
}

// A memcpy of half the bytes that the operation reads and writes.
Trial plainCopy(Call& call) {
    i64 bytes = 0;
    for (const test::Image* image : {&call.source, &call.result()}) {
        for (const test::GuardedPlane& plane : image->planes) bytes += plane.rowBytes() * plane.rows();
    }
    const auto buffer = [&] {
        return std::make_shared<test::GuardedPlane>(test::sampleType<u8>, bytes / 2, 1, test::aligned);
    };
    return timing([from = buffer(), to = buffer()] {
        std::memcpy(to->row(), from->row(), from->rowBytes());
        benchmark::ClobberMemory();
    });
}

// An operation in place gets its source back before each trial, or the samples would drift to black or
// infinity.
Trial ourTrial(Call& call) {
    return [&call, original = call.source.bytes()] {
        if (&call.result() == &call.source) {
            const u8* from = original.data();
            for (const test::GuardedPlane& plane : call.source.planes) {
                for (i64 y = 0; y < plane.rows(); ++y, from += plane.rowBytes()) {
                    std::memcpy(plane.row(y), from, plane.rowBytes());
                }
            }
        }
        return secondsOf([&] {
            if (call.run() < NoError) throw std::runtime_error(call.operation.label() + " failed");
        });
    };
}

void measure(benchmark::State& state, const test::Operation& operation, const Options& options) {
    // Sizes that the operation would refuse shrink to its unit.
    RoiSize size = options.size;
    if (statusFor(operation.contract, size) < NoError) {
        size.width -= size.width % operation.contract.unit.width;
        size.height -= size.height % operation.contract.unit.height;
    }
    const int sampleBytes = operation.source.planes.front().type.bytes;
    const test::Placement misaligned{.edge = test::Edge::start, .gap = 3 * std::max(sampleBytes, 4)};
    Call call(operation, size, options.misaligned ? misaligned : test::aligned);

    struct Contender {
        std::string name;
        Trial trial;
        double seconds = std::numeric_limits<double>::infinity();
    };
    std::vector<Contender> contenders{{"", ourTrial(call)}, {"", plainCopy(call)}};
    for (const Peer& peer : peers()) {
        if (options.withPeers && peer.label == operation.label()) {
            contenders.push_back({peer.name, peer.prepare(call)});
        }
    }
    while (state.KeepRunning()) {
        for (Contender& each : contenders) each.seconds = std::min(each.seconds, fastestOf(each.trial));
        state.SetIterationTime(contenders[0].seconds);
    }

    const double ours = contenders[0].seconds;
    state.counters[pixelRateCounter] = static_cast<double>(size.width) * size.height / ours;
    state.counters[copiesCounter] = ours / contenders[1].seconds;
    for (std::size_t i = 2; i < contenders.size(); ++i) {
        state.counters[contenders[i].name] = contenders[i].seconds / ours;
    }
}

bool parse(const std::string& argument, Options& options) {
    if (argument == "--misaligned") {
        // Peers are left out because some of them demand aligned rows.
        options.misaligned = true;
        options.withPeers = false;
    } else if (argument == "--no-peers") {
        options.withPeers = false;
    } else if (argument.starts_with("--")) {
        return std::sscanf(argument.c_str(), "--size=%dx%d", &options.size.width, &options.size.height) == 2;
    } else {
        options.filter = argument;
    }
    return true;
}

}  // namespace
}  // namespace zmv::bench

int main(int argc, char** argv) {
    using namespace zmv::bench;
    benchmark::Initialize(&argc, argv);
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (parse(argv[i], options)) continue;
        std::fputs("Usage: bench [--size=WIDTHxHEIGHT] [--misaligned] [--no-peers] [regular expression]\n",
                   stderr);
        return 2;
    }
    for (const zmv::test::Operation& operation : zmv::test::catalogue()) {
        const std::string name = operation.family + '/' + operation.label();
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&](benchmark::State& state) { measure(state, operation, options); })
            ->Iterations(rounds)
            ->UseManualTime();
    }
    std::printf("%dx%d%s on ", options.size.width, options.size.height,
                options.misaligned ? ", misaligned," : "");
    Report report;
    return benchmark::RunSpecifiedBenchmarks(&report, options.filter) > 0 ? 0 : 1;
}

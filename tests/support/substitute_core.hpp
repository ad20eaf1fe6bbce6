// The tests and the fuzzer link this in place of libzmvcore, to choose what it answers.
#pragma once

#include <optional>
#include <vector>

namespace zmv::test {

// Whether this build can run its VBMI paths on this processor.
bool canRunVbmi();

// The answers to the feature query that can be tried here.
std::vector<bool> vbmiAnswers();

// What the core answers on this thread while the object lives.
class SubstituteCore {
public:
    SubstituteCore();
    SubstituteCore(const SubstituteCore&) = delete;
    SubstituteCore& operator=(const SubstituteCore&) = delete;
    ~SubstituteCore();

    bool vbmi = canRunVbmi();
    std::optional<int> cacheBytes = 32 << 20;  // without one, the query fails

    int featureQueries = 0;
    int cacheQueries = 0;

private:
    SubstituteCore* outer_;
};

}  // namespace zmv::test

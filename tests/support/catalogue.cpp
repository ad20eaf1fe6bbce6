/*
 * Collects the rows that Family objects add as they are constructed, and serves them whole or by
 * label.
 */
#include "support/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

namespace zmv::test {
namespace {

std::vector<Operation>& rows() {
    // Being local, the vector is built on first use, so families in other source files can
    // register in any order of initialisation.
    static std::vector<Operation> all;
    return all;
}

}  // namespace

Family::Family(const std::string& name, const std::vector<Operation>& operations) {
    for (const Operation& row : operations) rows().emplace_back(row).family = name;
}

const std::vector<Operation>& catalogue() {
    return rows();
}

const Operation& operation(const std::string& label) {
    const auto found = std::find_if(rows().begin(), rows().end(),
                                    [&](const Operation& row) { return row.label() == label; });
    if (found == rows().end()) throw std::invalid_argument(label + " is not in the catalogue");
    return *found;
}

}  // namespace zmv::test

#include "combat/RandomConstrained.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <utility>

RandomConstrained::RandomConstrained(int length, int times, std::vector<int> kWeights)
    : n(length), multiplier(times), weights(std::move(kWeights)) {}

RandomConstrained::Entry RandomConstrained::draw() {
    if (bag.empty())
        refill();
    if (bag.empty())
        return {};
    std::size_t at = static_cast<std::size_t>(RandomSource::shared().next()) % bag.size();
    Entry entry = std::move(bag[at]);
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(at));
    return entry;
}

// Entry k of the weights gives multiplier × weights[k] patterns with k hits (never more hits
// than the pattern is long; a negative weight adds nothing).
void RandomConstrained::refill() {
    if (n < 1 || multiplier < 1 || weights.empty())
        return;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        int hits = std::min(static_cast<int>(k), n);
        Entry entry(static_cast<std::size_t>(n), false);
        std::fill(entry.begin(), entry.begin() + hits, true);
        for (int copies = multiplier * std::max(0, weights[k]); copies > 0; --copies)
            bag.push_back(entry);
    }
}

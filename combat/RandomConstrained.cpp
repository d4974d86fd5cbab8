/*
 * Fills a bag with hit patterns and deals them out at random. draw calls refill only on an empty
 * bag, since topping it up earlier would upset the proportions.
 */
#include "combat/RandomConstrained.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <utility>

RandomConstrained::Entry::Entry(std::initializer_list<bool> list) : length(std::min(list.size(), capacity)) {
    std::copy_n(list.begin(), length, values.begin());
}

RandomConstrained::Entry::Entry(std::size_t entryLength, int hits) : length(std::min(entryLength, capacity)) {
    // A negative number of hits becomes 0 and one beyond the length is cut to it, so the fill
    // stays inside the array.
    std::fill_n(values.begin(), std::min<std::size_t>(length, static_cast<std::size_t>(std::max(0, hits))), true);
}

RandomConstrained::RandomConstrained(int length, int times, std::vector<int> kWeights)
    : n(length), multiplier(times), weights(std::move(kWeights)) {
    // For multiplier 2 and weights {1, 2, 1} this is 2 + 4 + 2 = 8, the number refill adds, so
    // filling an empty bag does not reallocate.
    std::size_t fullBag = 0;
    for (int weight : weights)
        fullBag += static_cast<std::size_t>(std::max(0, multiplier) * std::max(0, weight));
    bag.reserve(fullBag);
}

RandomConstrained::Entry RandomConstrained::draw() {
    if (bag.empty())
        refill();
    if (bag.empty())
        return {};
    std::size_t at = static_cast<std::size_t>(RandomSource::shared().next()) % bag.size();
    Entry entry = bag[at];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(at));
    return entry;
}

// Entry k of the weights gives multiplier × weights[k] patterns with k hits (never more hits
// than the pattern is long; a negative weight adds nothing).
void RandomConstrained::refill() {
    if (n < 1 || multiplier < 1 || weights.empty())
        return;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        Entry entry(static_cast<std::size_t>(n), std::min(static_cast<int>(k), n));
        for (int copies = multiplier * std::max(0, weights[k]); copies > 0; --copies)
            bag.push_back(entry);
    }
}

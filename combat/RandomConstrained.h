#pragma once
#include <vector>

// A bag of hit patterns: every entry is n booleans whose first k are true (k shots aimed to
// hit, the rest aimed beside). A full bag holds multiplier × weights[k] entries with k hits
// for every k, and entries are drawn without replacement, so over every full bag the numbers
// of hits come out in exactly the weighted proportions.
class RandomConstrained {
public:
    using Entry = std::vector<bool>;

    RandomConstrained(int n, int multiplier, std::vector<int> weights);

    // Refills the bag when it is empty, then takes out a uniformly chosen entry. An empty
    // entry when the bag cannot be filled (n or multiplier below 1, no weights).
    Entry draw();

    int n = 0;
    int multiplier = 0;
    std::vector<int> weights;
    std::vector<Entry> bag;

private:
    void refill();
};

#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

// A bag of hit patterns: every entry is n booleans whose first k are true (k shots aimed to
// hit, the rest aimed beside). A full bag holds multiplier × weights[k] entries with k hits
// for every k, and entries are drawn without replacement, so over every full bag the numbers
// of hits come out in exactly the weighted proportions.
class RandomConstrained {
public:
    // One pattern: up to `capacity` booleans held in place, so that filling and drawing from
    // the bag never allocates once the bag has been made.
    class Entry {
    public:
        static constexpr std::size_t capacity = 8;

        Entry() = default;
        Entry(std::initializer_list<bool> values);
        // length booleans (at most capacity), the first `hits` of them true.
        Entry(std::size_t length, int hits);

        std::size_t size() const { return length; }
        bool empty() const { return length == 0; }
        const bool* begin() const { return values.data(); }
        const bool* end() const { return values.data() + length; }
        bool operator[](std::size_t i) const { return values[i]; }

    private:
        std::array<bool, capacity> values{};
        std::size_t length = 0;
    };

    RandomConstrained(int n, int multiplier, std::vector<int> weights);

    // Refills the bag when it is empty, then takes out a uniformly chosen entry. An empty
    // entry when the bag cannot be filled (n or multiplier below 1, no weights).
    Entry draw();

    int n = 0;
    int multiplier = 0;
    std::vector<int> weights;
    std::vector<Entry> bag;  // room for a full bag is made with the bag

private:
    void refill();
};

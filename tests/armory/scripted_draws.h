#pragma once
// A scripted source of draws for the item generators. Each draw returns the next scripted value
// and records the bound it was asked for, so a test names the drawn values and checks their
// order, which replays rely on.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "armory/item_roll.h"

namespace armory_test {

class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<double> values) : values_(std::move(values)) {}

    armory::RealDraw source() {
        return [this](double n) {
            bounds_.push_back(n);
            // Throws rather than inventing a value, so a roll that redraws until it gets
            // something new cannot spin forever.
            if (next_ >= values_.size())
                throw std::runtime_error("draw " + std::to_string(next_ + 1) + " (below " + std::to_string(n) +
                                         ") was not scripted");
            const double v = values_[next_++];
            EXPECT_TRUE(v >= 0 && v < n) << "draw " << next_ << " scripted " << v << ", bound " << n;
            return v;
        };
    }

    const std::vector<double>& bounds() const { return bounds_; }
    bool all_used() const { return next_ == values_.size(); }

private:
    std::vector<double> values_;
    std::vector<double> bounds_;
    std::size_t next_ = 0;
};

}  // namespace armory_test

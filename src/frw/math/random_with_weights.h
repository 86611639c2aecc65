#pragma once

#include <vector>

#include "frw/math/random.h"

namespace frw::math {

/// A choice among items, each as likely as its weight. The first item gets one chance extra.
template <class T>
class randomWithWeights {
public:
    struct Item {
        T data{};
        int weight = 0;
    };

    explicit randomWithWeights(std::vector<Item> items) : items_(std::move(items)) {
        for (const Item& item : items_) sum_ += item.weight;
    }

    /// Without items, one of weight -1.
    Item getRandomData() const {
        random::Seek();
        int draw = random::Range(0, sum_);
        for (const Item& item : items_) {
            if (draw < item.weight) return item;
            draw -= item.weight;
        }
        return items_.empty() ? Item{T{}, -1} : items_.front();
    }

private:
    std::vector<Item> items_;
    int sum_ = 0;
};

}  // namespace frw::math

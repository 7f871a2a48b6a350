#pragma once

#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace kelp {

/// Picks one of its elements at random, evenly or by weight.
template <class T>
class Randomizer {
public:
    Randomizer() = default;
    Randomizer(std::vector<T> newElements, const std::vector<float>& probabilities) {
        ResetElements(std::move(newElements), probabilities);
    }

    const std::vector<T>& Elements() const { return elements; }
    /// The upper bound of each element's share of 0 to 1.
    const std::vector<float>& Probabilities() const { return probabilityBounds; }

    /// All equally likely.
    void ResetElements(std::vector<T> newElements) {
        elements = std::move(newElements);
        probabilityBounds.clear();
        isEven = true;
    }

    /// One weight, float or int, for each element; if the counts differ nothing changes.
    template <class Weight = float>
    void ResetElements(std::vector<T> newElements, const std::vector<Weight>& probabilities) {
        if (newElements.size() != probabilities.size())
            return Log::Error("Count of probabilities should be equal to count of elements");
        ResetElements(std::move(newElements));
        isEven = false;
        const float sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
        float bound = 0;
        for (const Weight weight : probabilities)
            probabilityBounds.push_back(bound += static_cast<float>(weight) / sum);
        if (elements.size() > 1) probabilityBounds.back() = 1; // whatever rounding has lost
    }

    /// T's default value when there is nothing to pick.
    T Get() const {
        if (elements.empty()) return T{};
        if (elements.size() == 1) return elements.front();
        if (isEven) return elements[Random::Range(0, static_cast<int>(elements.size()))];
        const float draw = Random::Value();
        if (draw <= probabilityBounds.front()) return elements.front();
        for (std::size_t i = 1; i < elements.size(); ++i)
            if (probabilityBounds[i - 1] < draw && draw <= probabilityBounds[i]) return elements[i];
        Log::Error("Code should never run here"); // the weights add up to 0
        return T{};
    }

private:
    std::vector<T> elements;
    std::vector<float> probabilityBounds;
    bool isEven = false;
};

} // namespace kelp

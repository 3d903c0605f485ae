#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace game {

// Anything indexable with a size: std::vector, std::array, a plain array, a span...
template <class TList>
concept IndexableList = std::ranges::random_access_range<TList> && std::ranges::sized_range<TList>;

// Helpers over indexable lists. The pointer overloads stand for "a list that may be
// missing": nullptr raises engine::MissingObjectError, as an absent list does.
class CollectionExtension {
  public:
    // One element chosen uniformly by the engine's generator. Empty list -> "List not found".
    template <IndexableList TList> static decltype(auto) GetRandom(TList& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0)
            throw engine::MissingObjectError("List not found");
        return At(list, engine::Random::Global().Range(0, count));
    }
    template <IndexableList TList> static decltype(auto) GetRandom(TList* list) {
        if (list == nullptr)
            throw engine::MissingObjectError("List not found");
        return GetRandom(*list);
    }

    // Fisher-Yates from the end; rnd nullptr -> the game's own random source (seeded by --seed).
    template <IndexableList TList> static void Shuffle(TList& list, engine::Random* rnd = nullptr) {
        engine::Random& random = rnd != nullptr ? *rnd : engine::Random::Global();
        auto n = static_cast<std::int32_t>(std::ranges::size(list));
        while (n > 1) {
            const std::int32_t k = random.Range(0, n);
            --n;
            Swap(list, n, k);
        }
    }
    template <IndexableList TList> static void Shuffle(TList* list, engine::Random* rnd = nullptr) {
        if (list == nullptr)
            throw engine::MissingObjectError();
        Shuffle(*list, rnd);
    }

    // Exchanges two elements; a position outside the list throws std::out_of_range.
    template <IndexableList TList> static void Swap(TList& list, std::int32_t i, std::int32_t j) {
        CheckIndex(list, i);
        CheckIndex(list, j);
        std::ranges::range_value_t<TList> atJ = std::move(At(list, j));
        At(list, j) = std::move(At(list, i));
        At(list, i) = std::move(atJ);
    }
    template <IndexableList TList> static void Swap(TList* list, std::int32_t i, std::int32_t j) {
        if (list == nullptr)
            throw engine::MissingObjectError();
        Swap(*list, i, j);
    }

  private:
    template <class TList> static decltype(auto) At(TList& list, std::int32_t index) {
        return std::ranges::begin(list)[index];
    }

    template <class TList> static void CheckIndex(TList& list, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(list))
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range of a list of " +
                                    std::to_string(std::ranges::size(list)));
    }
};

} // namespace game

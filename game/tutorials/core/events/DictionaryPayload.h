#pragma once
// A keyed message's payload of named values of any type.
#include <any>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/foundation/events/BusData.h"

namespace game {

class DictionaryPayload final : public BusData {
public:
    // The pairs in order; a key given twice is an error (std::invalid_argument).
    DictionaryPayload(std::initializer_list<std::pair<std::string, std::any>> pairs) {
        for (const auto& [key, value] : pairs)
            if (!data.emplace(key, value).second)
                throw std::invalid_argument("DictionaryPayload: the key '" + key + "' is given twice");
    }

    // The value under key when there is one of type T, else T's default.
    template <typename T> [[nodiscard]] T Get(const std::string& key) const {
        const auto found = data.find(key);
        if (found == data.end()) return T{};
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        return T{};
    }

    std::map<std::string, std::any> data;
};

} // namespace game

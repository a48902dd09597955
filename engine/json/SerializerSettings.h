#pragma once
// What a read or write runs with: the converters to consult before the types' own codecs.
// SerializerSettings::Default() is the process-wide instance used by every call that passes no
// settings of its own; installers add converters to it while the game is composed. A call that
// passes settings uses those alone (they replace the shared ones, they are not merged).
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/json/Converter.h"

namespace eng::json {

class SerializerSettings {
public:
    SerializerSettings() = default;
    explicit SerializerSettings(std::vector<std::shared_ptr<IConverter>> converters)
        : Converters(std::move(converters)) {}

    // Main thread only; changes are seen by every later read and write.
    [[nodiscard]] static SerializerSettings& Default();

    // The first converter, in list order, that accepts the type for that direction.
    [[nodiscard]] const IConverter* FindReader(std::type_index type) const;
    [[nodiscard]] const IConverter* FindWriter(std::type_index type) const;

    std::vector<std::shared_ptr<IConverter>> Converters;
};

} // namespace eng::json

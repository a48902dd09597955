/*
 * Holds the shared settings and scans Converters for a type; a null result sends Serializer to the
 * type's codec.
 */
#include "engine/json/SerializerSettings.h"

namespace eng::json {

SerializerSettings& SerializerSettings::Default() {
    static SerializerSettings settings;
    return settings;
}

const IConverter* SerializerSettings::FindReader(std::type_index type) const {
    // Null entries are skipped, and a write-only converter is passed over so a later one can
    // match.
    for (const auto& converter : Converters)
        if (converter && converter->CanRead() && converter->CanConvert(type)) return converter.get();
    return nullptr;
}

const IConverter* SerializerSettings::FindWriter(std::type_index type) const {
    for (const auto& converter : Converters)
        if (converter && converter->CanWrite() && converter->CanConvert(type)) return converter.get();
    return nullptr;
}

} // namespace eng::json

#include "engine/json/Serializer.h"

#include "engine/core/TypeName.h"

#include <charconv>
#include <cstdlib>

namespace eng::json {

void Serializer::Fail(std::string message) { throw JsonError(std::move(message)); }

Json ParseText(std::string_view text) { return Json::parse(text.begin(), text.end()); }

std::string CompactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

std::string TypeName(const std::type_info& type) { return eng::TypeName(type); }

double ShortestFloat(float value) {
    // A float widened to double prints as 0.10000000149011612; going through its own shortest
    // text gives the double that prints as 0.1 and still narrows back to the same float.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc()) return static_cast<double>(value);
    double result = 0;
    const auto read = std::from_chars(text, written.ptr, result);
    if (read.ec != std::errc() || static_cast<float>(result) != value) return static_cast<double>(value);
    return result;
}

void ThrowMismatch(std::string_view expected, const Json& found) {
    std::string message = "expected ";
    message += expected;
    message += ", found ";
    message += found.type_name();
    throw JsonError(std::move(message));
}

std::string DescribeFailure(const std::exception& e) {
    // A failure can quote the input (a name, a token of a parse error): it is shown cut short.
    if (const auto* error = dynamic_cast<const JsonError*>(&e)) return Excerpt(error->Describe());
    return Excerpt(e.what());
}

std::string Dump(const Json& json) { return json.dump(); }

} // namespace detail
} // namespace eng::json

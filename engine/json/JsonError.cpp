#include "engine/json/JsonError.h"

namespace eng::json {

// Built with appends rather than operator+ chains: GCC 12 warns falsely (-Wrestrict) on those at -O3.

void JsonError::PrependMember(std::string_view name) {
    std::string step(name);
    if (!_path.empty() && _path.front() != '[') step += '.';
    _path.insert(0, step);
}

void JsonError::PrependIndex(size_t index) {
    std::string step;
    step += '[';
    step += std::to_string(index);
    step += ']';
    if (!_path.empty() && _path.front() != '[') step += '.';
    _path.insert(0, step);
}

std::string JsonError::Describe() const {
    if (_path.empty()) return _message;
    std::string out;
    out += "at '";
    out += _path;
    out += "': ";
    out += _message;
    return out;
}

} // namespace eng::json

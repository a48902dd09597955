#include "engine/json/JsonError.h"

namespace eng::json {

void JsonError::PrependMember(std::string_view name) {
    if (_path.empty() || _path.front() == '[')
        _path.insert(0, name);
    else
        _path.insert(0, std::string(name) + ".");
}

void JsonError::PrependIndex(size_t index) {
    std::string step = "[" + std::to_string(index) + "]";
    if (!_path.empty() && _path.front() != '[') step += ".";
    _path.insert(0, step);
}

std::string JsonError::Describe() const {
    if (_path.empty()) return _message;
    return "at '" + _path + "': " + _message;
}

} // namespace eng::json

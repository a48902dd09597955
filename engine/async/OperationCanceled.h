#pragma once
// Thrown by a cancellable wait whose token was cancelled, and by awaiting a task that ended cancelled.
#include <exception>

namespace eng::async {

class OperationCanceled : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "The operation was canceled."; }
};

} // namespace eng::async

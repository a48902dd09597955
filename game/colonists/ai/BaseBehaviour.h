#pragma once
// The logging base of behaviour states: Log(m) writes the state's class name and the message, the
// messages that begin with "start", "end", "finish" or "stop" (any case) with the state's marks:
//
//   Log("start")            -> "AIWorkControllerState : [Start state] "
//   Log("End of the walk")  -> "AIMoveState : [Finish state]  of the walk"
//   Log("finish")           -> "AIMoveState : [Finish state]  "   (two spaces)
//   Log("Stop")             -> "AIWorkControllerState : [Stop state] "
//   Log("going to kitchen") -> "AIWorkControllerState : going to kitchen"
#include <string>

namespace game {

class BaseBehaviour {
public:
    virtual ~BaseBehaviour() = default;

    virtual void Log(std::string message);
    // The line Log writes for the message, for a state of the class name.
    [[nodiscard]] static std::string Line(const std::string& className, const std::string& message);
};

} // namespace game

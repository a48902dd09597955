#pragma once
// Works out the arithmetic of reward count expressions ("30*2", "(1+2)*3"): numbers with points,
// the four operators with the usual priorities and left-to-right order, parentheses. The text is
// turned into reverse Polish notation and evaluated in single precision. Blanks are removed first
// and any other character is skipped.
//
// Failures: an operator short of operands, a closing parenthesis without its opening one, a number
// that does not read (two points, a point alone), a text without numbers. An opening parenthesis
// left unmatched takes part as an operator worth 0.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ReversePN {
public:
    static constexpr const char* ParseErrorPrefix = "pharse error rpn for ";

    // One token of the converted expression.
    struct BaseOperand {
        virtual ~BaseOperand() = default;
        std::string value;
    };
    struct Digit final : BaseOperand {};
    struct Operand final : BaseOperand {};

    struct Error final : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    ReversePN() = delete;

    // The value; a failure throws Error.
    [[nodiscard]] static float Calculate(std::string_view expression);
    // result = 0, then the value; on a failure a warning line, result 0 and false.
    static bool TryCalculate(std::string_view expression, float& result);

    [[nodiscard]] static std::vector<std::unique_ptr<BaseOperand>> ToRPN(std::string_view expression);
    [[nodiscard]] static float CalculateRPN(const std::vector<std::unique_ptr<BaseOperand>>& tokens);

    [[nodiscard]] static int GetOperationPriority(char c);
    [[nodiscard]] static bool IsOperation(char c);
};

} // namespace game

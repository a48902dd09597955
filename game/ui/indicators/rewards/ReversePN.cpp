/*
 * Evaluates an arithmetic text in two stages: ToRPN reorders it so that each operator follows its
 * operands, and CalculateRPN runs the result over a stack of floats. For example "1+2*3" becomes 1
 * 2 3 * + and gives 7. Both stages report bad input by throwing Error, which Calculate passes on
 * and TryCalculate turns into false.
 */
#include "game/ui/indicators/rewards/ReversePN.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace game {
namespace {

// The cast matters: isdigit is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; }

template <typename T> std::unique_ptr<ReversePN::BaseOperand> Token(std::string value) {
    auto token = std::make_unique<T>();
    token->value = std::move(value);
    return token;
}

// The whole text must be used up. For "1.2.3" from_chars stops after 1.2, so ptr is not at the end
// and Error is thrown.
float ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        throw ReversePN::Error("not a number: '" + text + "'");
    return value;
}

float Pop(std::vector<float>& stack) {
    // There is no unary sign: "-3" becomes 3 -, and the minus finds no second operand here.
    if (stack.empty()) throw ReversePN::Error("an operator is short of operands");
    const float value = stack.back();
    stack.pop_back();
    return value;
}

} // namespace

int ReversePN::GetOperationPriority(char c) {
    switch (c) {
    case '*':
    case '/':
        return 2;
    case '+':
    case '-':
        return 1;
    default:
        return 0;
    }
}

bool ReversePN::IsOperation(char c) { return c == '*' || c == '/' || c == '+' || c == '-'; }

// Parentheses steer the order and a matched pair leaves no token: "(1+2)*3" becomes 1 2 + 3 *.
std::vector<std::unique_ptr<ReversePN::BaseOperand>> ReversePN::ToRPN(std::string_view expression) {
    std::string text;
    text.reserve(expression.size());
    // Numbers split by blanks therefore join: "1 2" reads as 12.
    for (const char c : expression)
        if (c != ' ') text += c;

    std::vector<std::unique_ptr<BaseOperand>> output;
    std::string stack;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsNumberChar(c)) {
            size_t end = i;
            while (end < text.size() && IsNumberChar(text[end]))
                ++end;
            output.push_back(Token<Digit>(text.substr(i, end - i)));
            // Steps back one because the loop's ++i follows: in "12+3" the number ends at 2, i
            // becomes 1, and the next pass sees the plus.
            i = end - 1;
        } else if (IsOperation(c)) {
            // Every stacked operator of greater or equal priority goes first, so equal priorities
            // run left to right and "1-2*3-4" is (1-(2*3))-4. An opening parenthesis (priority 0)
            // stops the run.
            while (!stack.empty() && GetOperationPriority(stack.back()) >= GetOperationPriority(c)) {
                output.push_back(Token<Operand>(std::string(1, stack.back())));
                stack.pop_back();
            }
            stack += c;
        } else if (c == '(') {
            // Pushed without taking anything off, so operators before the group wait until it is
            // closed.
            stack += c;
        } else if (c == ')') {
            // Emits the operators of the group down to its opening parenthesis, which is dropped.
            while (true) {
                if (stack.empty()) throw Error("a closing parenthesis without its opening one");
                const char top = stack.back();
                stack.pop_back();
                if (top == '(') break;
                output.push_back(Token<Operand>(std::string(1, top)));
            }
        }
    }
    while (!stack.empty()) {
        output.push_back(Token<Operand>(std::string(1, stack.back())));
        stack.pop_back();
    }
    return output;
}

float ReversePN::CalculateRPN(const std::vector<std::unique_ptr<BaseOperand>>& tokens) {
    std::vector<float> stack;
    for (const auto& token : tokens) {
        if (dynamic_cast<const Digit*>(token.get())) {
            stack.push_back(ParseNumber(token->value));
            continue;
        }
        // The right operand was pushed last and so comes off first: for "7-2" a is 2 and b is 7,
        // giving 5. Swapping the two would break subtraction and division.
        const float a = Pop(stack);
        const float b = Pop(stack);
        const char op = token->value.empty() ? '\0' : token->value[0];
        switch (op) {
        case '*':
            stack.push_back(b * a);
            break;
        case '/':
            stack.push_back(b / a);
            break;
        case '+':
            stack.push_back(b + a);
            break;
        case '-':
            stack.push_back(b - a);
            break;
        default:
            // The parenthesis still uses up two operands, so "4(2" gives 0, while "(1+2" has just
            // the 3 left for it and ends in Error.
            stack.push_back(0);
            break; // an unmatched "("
        }
    }
    // For a text without numbers or operators the stack is empty, and Pop throws instead of
    // returning 0.
    return Pop(stack);
}

float ReversePN::Calculate(std::string_view expression) { return CalculateRPN(ToRPN(expression)); }

bool ReversePN::TryCalculate(std::string_view expression, float& result) {
    result = 0;
    try {
        result = Calculate(expression);
        return true;
    } catch (const Error&) {
        eng::Log::Warning(std::string(ParseErrorPrefix) + std::string(expression));
        result = 0;
        return false;
    }
}

} // namespace game

/*
 * Fills in the {expressions} of a text and tests conditions, evaluating while it reads instead of
 * building a tree first. Scope::interpolate and Scope::holds pass expressions to evaluate, which
 * runs one Evaluator over each. The evaluator descends from operation, one level of OPERATORS a
 * call, down to operand, and every read takes its characters off the front of rest_, so the order
 * of the calls is the grammar. Values travel as texts; valueOf turns reckoned numbers back into
 * them, and faults are thrown as std::runtime_error.
 */
#include "bake/drawing/Expression.h"

#include "bake/drawing/Lettering.h"
#include "bake/drawing/Palette.h"
#include "base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace quillomo {
namespace {

/// Every value is a text; those that read as numbers can be reckoned with.
using Value = std::string;

constexpr double DEGREE = std::numbers::pi / 180;

/// From the loosest binding to the tightest.
const std::vector<std::vector<std::string_view>> OPERATORS{
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

Value valueOf(double number) {
    // Division by zero and the root of a negative number end here, as infinity or NaN.
    if (!std::isfinite(number))
        throw std::runtime_error("the result is not a number");
    // Rounding to eight decimals hides binary errors, so 0.1 + 0.2 gives "0.3". Adding 0.0 turns
    // -0 into 0, which would otherwise print as "-0".
    return fmt::format("{}", std::round(number * 1e8) / 1e8 + 0.0);
}

// A text that is not a number counts as true, so "" and "0" are false but "no" is true.
bool isTrue(const Value& value) {
    return !value.empty() && parseNumber(value) != 0.0;
}

// Keeps the fraction of a steep sine, from 0 up to 1. The same seed gives the same value, so
// drawings that use random can be repeated.
double noise(double seed) {
    const double wave = std::sin(seed * 12.9898 + 4.1414) * 43758.5453;
    return wave - std::floor(wave);
}

double reckon(std::string_view sign, double a, double b) {
    // The first character picks the case; only the comparisons need the rest, to tell "<" from
    // "<=". Their bool becomes 1 or 0. The sign of a remainder follows a: -7 % 3 is -1.
    switch (sign[0]) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    case '%':
        return std::fmod(a, b);
    case '<':
        return sign == "<" ? a < b : a <= b;
    default:
        return sign == ">" ? a > b : a >= b;
    }
}

Value combine(std::string_view sign, const Value& a, const Value& b) {
    if (sign == "||" || sign == "&&")
        return valueOf(sign == "||" ? isTrue(a) || isTrue(b) : isTrue(a) && isTrue(b));
    // Two numbers are compared by value, so "1.0" == "1" holds; if either is a plain text, the
    // characters must match.
    const bool numeric = parseNumber(a) && parseNumber(b);
    if (sign == "==" || sign == "!=")
        return valueOf((numeric ? parseNumber(a) == parseNumber(b) : a == b) == (sign == "=="));
    // One text among the two is enough to join them: 'a' + 1 gives "a1", while 2 + 1 gives "3".
    if (sign == "+" && !numeric)
        return a + b;
    return valueOf(reckon(sign, requireNumber(a), requireNumber(b)));
}

double applyToNumber(const std::string& function, double x) {
    // sin and cos take degrees: sin(30) gives 0.5.
    static const std::map<std::string, double (*)(double)> FUNCTIONS{
        {"abs", [](double v) { return std::abs(v); }},
        {"floor", [](double v) { return std::floor(v); }},
        {"ceil", [](double v) { return std::ceil(v); }},
        {"round", [](double v) { return std::round(v); }},
        {"sqrt", [](double v) { return std::sqrt(v); }},
        {"sin", [](double v) { return std::sin(v * DEGREE); }},
        {"cos", [](double v) { return std::cos(v * DEGREE); }},
        {"random", noise}};
    const auto found = FUNCTIONS.find(function);
    if (found == FUNCTIONS.end())
        throw std::runtime_error("there is no function " + function + " of one value");
    return found->second(x);
}

/// Evaluates while it reads. What is read with `live` unset, a branch not taken, has no value and no faults.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    Value whole() {
        // Text left after a complete operation, as in "1 2", is a fault and not ignored.
        Value value = operation(true);
        skipBlanks();
        if (!rest_.empty())
            throw std::runtime_error(fmt::format("cannot read '{}'", rest_));
        return value;
    }

private:
    // Reads a chain of equally binding signs from left to right, so 7 - 2 - 1 is 4. The operands
    // come from the next tighter level, which is why 1 + 2 * 3 gives 7.
    Value operation(bool live, size_t level = 0) {
        if (level == OPERATORS.size())
            return operand(live);
        Value left = operation(live, level + 1);
        while (true) {
            // Signs are tried in the order listed, so "<=" must stand before "<"; otherwise "<"
            // would match first and leave a stray "=".
            const auto sign = std::ranges::find_if(OPERATORS[level], [&](auto text) { return accept(text); });
            if (sign == OPERATORS[level].end())
                return left;
            // A true left side settles "||" and a false one "&&". The right side is still read, to
            // move past it, but not evaluated; its empty value counts as false, which leaves the
            // result of combine unchanged.
            const bool settled = *sign == (isTrue(left) ? "||" : "&&");
            const Value right = operation(live && !settled, level + 1);
            left = live ? combine(*sign, left, right) : Value();
        }
    }

    Value operand(bool live) {
        // The sign applies to the next operand alone, so -2 + 3 is 1.
        if (accept("-")) {
            const Value value = operand(live);
            return live ? valueOf(-requireNumber(value)) : value;
        }
        if (accept("!"))
            return valueOf(!isTrue(operand(live)));
        if (accept("("))
            return closedBy(")", operation(live));
        if (accept("'"))
            return closedBy("'", take(rest_.find('\'')));

        // The failed accept calls above have already skipped the blanks, so the word starts at the
        // front. Numbers, names, shades such as sea.dark and colours such as #fff all pass as one
        // word.
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        const std::string word = take(end - rest_.begin());
        if (word.empty())
            throw std::runtime_error("a value is missing");
        if (accept("("))
            return word == "if" ? choice(live) : call(word, live);
        return live ? lookUp(word) : Value();
    }

    // Both branches must be read to reach the closing bracket, but at most one is live. A missing
    // comma or bracket is a fault even in a branch not taken.
    Value choice(bool live) {
        const bool first = isTrue(closedBy(",", operation(live)));
        const Value a = closedBy(",", operation(live && first));
        const Value b = closedBy(")", operation(live && !first));
        return first ? a : b;
    }

    Value call(const std::string& function, bool live) {
        // At least one argument is read, so apply never gets an empty list, which min and max
        // could not handle.
        std::vector<Value> values{operation(live)};
        while (accept(","))
            values.push_back(operation(live));
        return closedBy(")", live ? apply(function, values) : Value());
    }

    [[nodiscard]] Value apply(const std::string& function, const std::vector<Value>& values) const {
        // Numbers are compared, but the chosen text is returned as it was written: min(2.50, 3)
        // gives "2.50".
        if (function == "min")
            return std::ranges::min(values, {}, requireNumber);
        if (function == "max")
            return std::ranges::max(values, {}, requireNumber);
        if (function == "mix" && values.size() == 3)
            return mixColors(values[0], values[1], requireNumber(values[2]));
        if (function == "textWidth" && values.size() == 2)
            return valueOf(letteringWidth(scope_.typeface, values[0], requireNumber(values[1])));
        if (values.size() != 1)
            throw std::runtime_error(
                fmt::format("there is no function {} of {} values", function, values.size()));
        return valueOf(applyToNumber(function, requireNumber(values[0])));
    }

    [[nodiscard]] Value lookUp(const std::string& word) const {
        // Numbers go first because of their dot: 1.5 would otherwise be taken for a shade of "1".
        if (parseNumber(word) || word.starts_with('#'))
            return word;
        const size_t dot = word.find('.');
        const std::string name = word.substr(0, dot);
        const auto found = scope_.values.find(name);
        const bool known = found != scope_.values.end();
        // The part before the dot may be a parameter that holds a colour or the colour's own name.
        // If sea is "blue", sea.dark is the dark shade of blue.
        if (dot != std::string::npos)
            return scope_.palette.shade(known ? found->second : name, word.substr(dot + 1));
        if (!known)
            throw std::runtime_error("there is no parameter '" + name + "'");
        return found->second;
    }

    Value closedBy(std::string_view token, Value value) {
        if (!accept(token))
            throw std::runtime_error(fmt::format("'{}' is missing", token));
        return value;
    }

    // Takes the token only if it comes next. Blanks are skipped even when it does not.
    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void skipBlanks() { take(rest_.find_first_not_of(' ')); }

    // A count past the end, such as npos from a failed find, takes all that is left.
    std::string take(size_t count) {
        std::string taken(rest_.substr(0, count));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    const Scope& scope_;
};

Value evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Evaluator(expression, scope).whole();
    } catch (const std::runtime_error& fault) {
        // Adds the expression to the message, so the fault can be found in a longer text.
        throw std::runtime_error(fmt::format("{} in {{{}}}", fault.what(), expression));
    }
}

} // namespace

std::string Scope::interpolate(std::string_view text) const {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, even within quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error(fmt::format("'}}' is missing in {}", text));
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), *this);
        // The search goes on after the brace, so braces within a value are not expanded again.
        // "a{1+1}b" becomes "a2b".
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool Scope::holds(std::string_view expression) const {
    return isTrue(expression.starts_with('{') ? interpolate(expression) : evaluate(expression, *this));
}

} // namespace quillomo

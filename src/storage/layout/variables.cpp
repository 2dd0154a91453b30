/*
 * Fills the braces of a text from left to right. Substitute cuts out what stands between two
 * braces and Evaluate decides what it is: a digit kept for the engine, the exact name of a
 * variable, or else arithmetic. Arithmetic is a recursive descent parser whose methods all consume
 * the same `rest_`, so an object of it evaluates once.
 */
#include "storage/layout/variables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace curio::storage {
namespace {

// Few enough that 0.1 * 3 reads "0.3".
constexpr int kSignificantDigits = 12;

// The cast matters, as std::isalpha is undefined for a negative char, which a byte beyond ASCII
// can be.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

const std::string& Lookup(std::string_view name, const Variables& variables) {
  const auto found = variables.find(name);
  if (found == variables.end()) throw std::invalid_argument("unknown variable '" + std::string(name) + "'");
  return found->second;
}

std::string Print(double number) {
  std::array<char, 32> digits{};
  // Adding 0.0 turns -0.0 into 0.0, so that "0 * -1" prints "0" and not "-0".
  const double without_negative_zero = number + 0.0;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), without_negative_zero,
                                    std::chars_format::general, kSignificantDigits);
  return {digits.data(), result.ptr};
}

class Arithmetic {
 public:
  Arithmetic(std::string_view expression, const Variables& variables)
      : expression_(expression), rest_(expression), variables_(variables) {}

  double Evaluate() {
    const double result = Sum();
    // Something is left where an operator is missing: "2 3" stops after the 2 with "3" unread.
    if (!rest_.empty()) Fail("unexpected '" + std::string(rest_) + "'");
    // Dividing doubles by zero does not throw: 1 / 0 comes out infinite and 1 % 0 as NaN, and both
    // are caught here.
    if (!std::isfinite(result)) Fail("division by zero");
    return result;
  }

 private:
  // Looping, not recursing, on the right side makes operators group from the left: 5 - 2 - 1 is 2.
  double Sum() {
    double sum = Product();
    while (true) {
      if (Take('+')) {
        sum += Product();
      } else if (Take('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    double product = Factor();
    while (true) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else if (Take('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    // Also skips the spaces before the operand, which the look at the front of `rest_` below
    // relies on.
    if (Take('-')) return -Factor();
    if (Take('(')) return Bracketed();
    if (rest_.empty() || !IsNameStart(rest_.front())) return TakeNumber(rest_, "a number is missing");

    const std::string name(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), IsNamePart));
    rest_.remove_prefix(name.size());
    // Without a bracket after it, "floor" is looked up as a variable like any other name.
    if (name == "floor" && Take('(')) return std::floor(Bracketed());
    std::string_view text = Lookup(name, variables_);
    const std::string not_a_number = "'" + name + "' is not a number";
    const double number = TakeNumber(text, not_a_number);
    // The whole text of the variable must be a number: "12px" leaves "px" over and is refused.
    if (!text.empty()) Fail(not_a_number);
    return number;
  }

  double Bracketed() {
    const double result = Sum();
    if (!Take(')')) Fail("')' is missing");
    return result;
  }

  // Moves `text` past the number it reads. Factor uses it both on the expression itself and on a
  // variable's text.
  double TakeNumber(std::string_view& text, const std::string& problem) const {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) Fail(problem);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
  }

  // Drops leading spaces even when the symbol is not there, so after a failed call `rest_` is
  // empty or begins with something other than a space.
  bool Take(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::invalid_argument(problem + " in {" + std::string(expression_) + "}");
  }

  std::string_view expression_;
  std::string_view rest_;
  const Variables& variables_;
};

std::string Evaluate(std::string_view expression, const Variables& variables) {
  // "{0}" is a text's own parameter, which the engine fills in.
  if (expression.size() == 1 && std::isdigit(static_cast<unsigned char>(expression[0])) != 0) {
    return "{" + std::string(expression) + "}";
  }
  // Tried first, so that a parameter such as "font-size" is not read as a subtraction.
  if (const auto found = variables.find(expression); found != variables.end()) return found->second;
  return Print(Arithmetic(expression, variables).Evaluate());
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    // A doubled brace stands for one: "{{a}" becomes "{a}", as a closing brace outside an
    // expression is copied unchanged.
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos) throw std::invalid_argument("'}' is missing");
    // The value goes straight into the result and is not searched again, so braces inside a
    // variable's text stay as they are.
    result += Evaluate(text.substr(0, close), variables);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace curio::storage

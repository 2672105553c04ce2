// Run-time errors: what the program's own code does not handle (a
// floating-point overflow, an invalid operation, a value that no pixel can
// hold). Code raises RuntimeError; the event dispatch catches it, shows the
// error box and the program goes on with the next event.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The texts of the usual run-time errors.
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kInvalidFloatOperation = "Invalid floating point operation";
inline constexpr const char* kFloatDivisionByZero = "Floating point division by zero";
inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kIntegerOverflow = "Integer overflow";
inline constexpr const char* kRangeCheckError = "Range check error";

[[noreturn]] inline void raiseRuntimeError(const std::string& message) {
  throw RuntimeError(message);
}

// A string list asked for an item at or beyond its count (or below 0):
// "List index out of bounds (5)".
[[noreturn]] inline void raiseListIndexError(long long index) {
  raiseRuntimeError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace platform

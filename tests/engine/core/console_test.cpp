/*
 * Checks, by a table of function signatures, that cutting off the return type leaves the qualified
 * name with its arguments and whatever follows them.
 */
#include "engine/core/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace patience {
namespace {

TEST(Console, AFunctionsNameIsReadPastItsReturnType) {
  // A blank ends the return type only outside brackets, so those in std::pair<int, int> or
  // (anonymous namespace) do not count. After operator, signs such as <, << and -> are part of the
  // name and open no bracket, and a blank there belongs to it too. Where the return type wraps
  // round the name, its tail stays behind. Text without a return type comes back unchanged.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a::f()", "a::f()"},
      {"void a::f<int>(int)", "a::f<int>(int)"},
      {"unsigned long a::f<int>(char, short)", "a::f<int>(char, short)"},
      {"std::pair<int, int> a::(anonymous namespace)::f<int>() const &",
       "a::(anonymous namespace)::f<int>() const &"},
      {"decltype (g({parm#1})) a::b::operator()<int>(int&&) const",
       "a::b::operator()<int>(int&&) const"},
      {"a::f()::{lambda(int, int)#1}::operator()(int, int) const",
       "a::f()::{lambda(int, int)#1}::operator()(int, int) const"},
      {"bool a::operator< <int>(a::b<int> const&)", "a::operator< <int>(a::b<int> const&)"},
      {"std::ostream& a::operator<< <char>(std::ostream&)", "a::operator<< <char>(std::ostream&)"},
      {"bool a::operator-><int>()", "a::operator-><int>()"},
      {"a::b::operator std::string<char>() const", "a::b::operator std::string<char>() const"},
      {"void* a::operator new[](unsigned long)", "a::operator new[](unsigned long)"},
      {"void (*a::f<int>())(int)", "a::f<int>())(int)"},
      {"void (&a::f<int>(char))(int)", "a::f<int>(char))(int)"},
      {"int (*a::f<int>()) [3]", "a::f<int>()) [3]"},
      {"void (anonymous namespace)::f<int>()", "(anonymous namespace)::f<int>()"},
      {"char const* a::f<int>() [clone .cold]", "a::f<int>() [clone .cold]"},
      {"?", "?"},
      {"", ""},
  };
  for (const auto& [function, name] : cases)
    EXPECT_EQ(WithoutReturnType(function), name) << function;
}

}  // namespace
}  // namespace patience

/*
 * Compares numbers with the text players should see, and text with the numbers it may be read as.
 */
#include <gmock/gmock.h>

#include "engine/data/Numbers.h"

namespace simmer {

TEST(NumbersTest, WritesNumbersAsPeopleDo) {
  // Halves round away from zero as the decimal reads: the double 1.005 lies just below 1.005, yet
  // gives 1.01. A value that rounds to zero loses its minus sign.
  const std::pair<std::string, std::string> cases[] = {
      {Shortest(0.1 + 0.2), "0.3"},
      {Shortest(0.3f * 3), "0.9"},
      {Shortest(-0.0), "0"},
      {Shortest(1200.0), "1200"},
      {Shortest(-0.00025), "-0.00025"},
      {Shortest(16777216.f), "16777216"},
      {Shortest(1e23), "100000000000000000000000"},
      {Fixed(1.005f, 2), "1.01"},
      {Fixed(1.005, 2), "1.01"},
      {Fixed(-2.5, 0), "-3"},
      {Fixed(0.5, 0), "1"},
      {Fixed(0.005, 2), "0.01"},
      {Fixed(-0.0004, 2), "0.00"},
      {Fixed(99.996, 2), "100.00"},
      {Fixed(123456.78f, 2), "123456.78"},
      {Fixed(0, 1), "0.0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumbersTest, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseDouble("-1.5e3"), -1500);
  EXPECT_EQ(ParseBool("TRUE"), true);
  // 3000000000 is a whole number but does not fit an int; 1e999 likewise overflows a double.
  for (const char* text : {"", "1.5", "12x", "+-1", "3000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

}  // namespace simmer

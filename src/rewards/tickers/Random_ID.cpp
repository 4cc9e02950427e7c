/*
 * Draws random digits, leading zeros included, and draws them all again while the result equals
 * haveID.
 */
#include "rewards/tickers/Random_ID.h"

#include "engine/App.h"

namespace simmer {

std::string Random_ID::GetRandomID(int digits, std::string_view haveID) {
  if (digits <= 0) return {};
  std::string id(digits, '0');
  do {
    for (char& digit : id) digit = LooksChance().Pick(std::string_view("0123456789"));
  } while (id == haveID);
  return id;
}

}  // namespace simmer

/*
 * Looks for a code among the digit runs of a failure text.
 */
#include "bridge/wechat/WithdrawCodes.h"

namespace simmer {

bool HasWithdrawCode(std::string_view answer, WithdrawCode code) {
  constexpr std::string_view kDigits = "0123456789";
  const std::string wanted = std::to_string(static_cast<int>(code));
  for (std::size_t start; (start = answer.find_first_of(kDigits)) != answer.npos;) {
    answer.remove_prefix(start);
    // When the digits reach the end, substr gets npos and takes the rest, so a final code counts.
    const std::string_view run = answer.substr(0, answer.find_first_not_of(kDigits));
    if (run == wanted) return true;
    answer.remove_prefix(run.size());
  }
  return false;
}

}  // namespace simmer

/*
 * Checks and adds decimal numbers directly as text, without converting them to integers.
 */
#include "platform/DecimalText.h"

namespace platform {

// "0" passes; "", "007" and "-5" do not.
bool IsPlainDecimal(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void AddDecimal(std::string& sum, std::string_view addend) {
  // Zeros in front align the digits: "7" plus "95" starts as "07".
  if (addend.size() > sum.size()) sum.insert(0, addend.size() - sum.size(), '0');
  bool carry = false;
  std::size_t i = sum.size();
  for (std::size_t j = addend.size(); j > 0;) {
    --i;
    --j;
    int d = (sum[i] - '0') + (addend[j] - '0') + (carry ? 1 : 0);
    carry = d >= 10;
    // The digit sum is at most 9 + 9 + 1 = 19, so one subtraction is enough.
    if (carry) d -= 10;
    sum[i] = static_cast<char>('0' + d);
  }
  while (carry && i > 0) {
    --i;
    carry = sum[i] == '9';
    sum[i] = carry ? '0' : static_cast<char>(sum[i] + 1);
  }
  // For "95" plus "7" the loops leave "02" with a carry, giving "102".
  if (carry) sum.insert(sum.begin(), '1');
}

}  // namespace platform

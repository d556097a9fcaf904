#pragma once
#include <string>
#include <string_view>

namespace platform {

// Whether text is a non-negative integer as BigInteger writes it: digits only, and no leading
// zero except in "0" itself.
bool IsPlainDecimal(std::string_view text);

// sum += addend, both plain decimals. Adding the digits of an amount already written out is a
// few hundred byte steps, where writing out a 300-digit sum again is thousands.
void AddDecimal(std::string& sum, std::string_view addend);

}  // namespace platform

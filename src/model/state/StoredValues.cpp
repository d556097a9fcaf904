/*
 * Turns stored text and integers into amounts, multipliers and dates that the game can use,
 * substituting a fallback for damaged values. Each amount reader fetches the text and parses it; a
 * failure goes to one shared logger and yields the default. Dates are instead reported as absent,
 * damaged or valid, so the caller picks the default and does the logging. Readers leave the store
 * untouched, so a damaged value stays there until something overwrites it.
 */
#include "model/state/StoredValues.h"

#include <chrono>
#include <climits>

#include "platform/Log.h"

namespace model::stored {

namespace {

// Text built only on the rare damaged path.
void LogDamaged(std::string_view key, std::string_view stored, std::string_view def) {
  std::string message = "save data: ";
  message.append(key).append(" holds \"").append(stored).append("\", not a whole number; reading ").append(def);
  platform::LogOnce(Key("SaveData amount ", key), message);
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// An absent key yields def, which is parsed too, so def must itself be a decimal integer or it is
// logged as damage.
std::string ReadAmountText(const platform::PreferenceStore& s, std::string_view key, std::string_view def) {
  std::string text = s.GetString(key, def);
  if (platform::BigInteger::Parse(text)) return text;
  LogDamaged(key, text, def);
  return std::string(def);
}

std::string ReadHoldingText(const platform::PreferenceStore& s, std::string_view key) {
  std::string text = s.GetString(key, "0");
  if (auto v = platform::BigInteger::Parse(text)) {
    if (v->Sign() >= 0) return text;
    platform::LogOnce(Key("SaveData amount ", key), Key("save data: ", key, " is negative; reading 0"));
    return "0";
  }
  LogDamaged(key, text, "0");
  return "0";
}

platform::BigInteger ReadAmount(const platform::PreferenceStore& s, std::string_view key,
                                const platform::BigInteger& def) {
  // Absence is normal and returns def without a log entry; past this point a parse failure means
  // damage.
  if (!s.HasKey(key)) return def;
  const std::string text = s.GetString(key, "");
  if (auto v = platform::BigInteger::Parse(text)) return *std::move(v);
  LogDamaged(key, text, def.ToString());
  return def;
}

// The result is at least 1: -3 becomes 3, and 0 becomes 1.
platform::BigInteger AsMultiple(platform::BigInteger v) {
  if (v.Sign() < 0) v = v.Abs();
  if (v.IsZero()) v = 1;
  return v;
}

platform::BigInteger ReadMultiple(const platform::PreferenceStore& s, std::string_view key) {
  return AsMultiple(ReadAmount(s, key, 1));
}

bool IsValid(const platform::LocalDateTime& t) {
  using namespace std::chrono;
  // Ranges first: chrono's year and month keep only what fits their small storage.
  if (!InRange(t.year, -32767, 32767) || !InRange(t.month, 1, 12) || !InRange(t.day, 1, 31)) return false;
  const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
  // ok() rejects days the month lacks, such as 31 April, or 29 February in 2023.
  return ymd.ok() && InRange(t.hour, 0, 23) && InRange(t.minute, 0, 59) && InRange(t.second, 0, 59);
}

StoredDate ReadDate(const platform::PreferenceStore& s, std::string_view prefix, platform::LocalDateTime& out) {
  std::string key;
  key.reserve(prefix.size() + 9);
  key.append(prefix).append(kDateParts[0]);
  // The year key alone decides absence: with it missing, the other five are ignored; with it
  // present, any gap among them makes the date damaged.
  if (!s.HasKey(key)) return StoredDate::kAbsent;
  // A missing or mistyped component reads as INT_MIN, which no component can hold.
  int32_t c[6];
  for (std::size_t i = 0; i < 6; ++i) {
    // Cuts the key back to the prefix, reusing its buffer; the 9 reserved above fits the longest
    // suffix, "nowminute".
    key.resize(prefix.size());
    key.append(kDateParts[i]);
    c[i] = s.GetInt(key, INT32_MIN);
  }
  const platform::LocalDateTime t{c[0], c[1], c[2], c[3], c[4], c[5]};
  if (!IsValid(t)) return StoredDate::kDamaged;
  out = t;
  return StoredDate::kValid;
}

// Components are stored unchecked, in the order of kDateParts: year first, second last.
void WriteDate(platform::PreferenceStore& s, std::string_view prefix, const platform::DateArray& a) {
  std::string key;
  key.reserve(prefix.size() + 9);
  for (std::size_t i = 0; i < a.size(); ++i) {
    key.assign(prefix).append(kDateParts[i]);
    s.SetInt(key, a[i]);
  }
}

void LogDamagedDate(std::string_view prefix) {
  std::string message = "save data: date ";
  message.append(prefix).append(" is incomplete or out of range; reading its default");
  platform::LogOnce(Key("SaveData date ", prefix), message);
}

}  // namespace model::stored

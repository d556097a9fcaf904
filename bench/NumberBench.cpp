/*
 * Times the arithmetic and text conversions of BigInteger, and NumberManager's short form of an
 * amount, on 300-digit numbers. Operands are built before each loop, so only the operation itself
 * is measured, and DoNotOptimize keeps the compiler from dropping unused results.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "economy/NumberManager.h"
#include "platform/BigInteger.h"

namespace {

// The lead must not be '0', or the number would have fewer than 300 digits.
std::string Digits300(char lead) {
  std::string s(300, '7');
  s[0] = lead;
  return s;
}

void BM_SwitchNum300Digits(benchmark::State& state) {
  const std::string text = Digits300('1');
  for (auto _ : state) benchmark::DoNotOptimize(NumberManager::SwitchNum(text));
}
BENCHMARK(BM_SwitchNum300Digits);

void BM_BigIntegerAdd300Digits(benchmark::State& state) {
  const auto a = *platform::BigInteger::Parse(Digits300('3'));
  const auto b = *platform::BigInteger::Parse(Digits300('5'));
  // The sum is about 9.6e299, so it still has 300 digits.
  for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
BENCHMARK(BM_BigIntegerAdd300Digits);

void BM_BigIntegerAddInPlace300Digits(benchmark::State& state) {
  auto a = *platform::BigInteger::Parse(Digits300('3'));
  const auto b = *platform::BigInteger::Parse(Digits300('5'));
  for (auto _ : state) {
    a += b;
    benchmark::DoNotOptimize(a);
    // Taking b off again restores a, which would otherwise grow with every pass. One iteration
    // therefore costs an addition and a subtraction.
    a -= b;
  }
}
BENCHMARK(BM_BigIntegerAddInPlace300Digits);

void BM_BigIntegerMultiply300Digits(benchmark::State& state) {
  const auto a = *platform::BigInteger::Parse(Digits300('3'));
  const auto b = *platform::BigInteger::Parse(Digits300('5'));
  // The full product, about 2.2e599, has 600 digits.
  for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_BigIntegerMultiply300Digits);

void BM_BigIntegerToString300Digits(benchmark::State& state) {
  const auto a = *platform::BigInteger::Parse(Digits300('3'));
  for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_BigIntegerToString300Digits);

void BM_BigIntegerParse300Digits(benchmark::State& state) {
  const std::string text = Digits300('3');
  for (auto _ : state) benchmark::DoNotOptimize(platform::BigInteger::Parse(text));
}
BENCHMARK(BM_BigIntegerParse300Digits);

}  // namespace

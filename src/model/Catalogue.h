#pragma once
#include <array>
#include <cstdint>

// The fixed economics of the twenty businesses. Business b belongs to map b / 10.
namespace model {

inline constexpr int kBusinessCount = 20;
// Milestone tracks: the twenty businesses, then the two maps.
inline constexpr int kTrackCount = 22;

struct BusinessFigures {
  int64_t basicProfit;  // per cycle and level, before multipliers
  int64_t unlockPrice;  // buying level 1 of a locked business
  float productTime;    // base cycle, seconds
  int64_t priceBase;    // p1 of the level price
  float priceGrowth;    // p2 of the level price
};

inline constexpr std::array<BusinessFigures, kBusinessCount> kBusinesses{{
    {1, 0, 1, 4, 0.0677f},
    {60, 60, 3, 52, 0.1398f},
    {540, 720, 6, 631, 0.131f},
    {4320, 8640, 12, 7643, 0.122f},
    {51840, 103680, 24, 92572, 0.1133f},
    {622080, 1244000, 96, 1000000, 0.1044f},
    {7464000, 14929000, 384, 10000000, 0.0953f},
    {89579000, 179159000, 1536, 200000000, 0.0869f},
    {1074000000, 2149000000, 4080, 2000000000, 0.077f},
    {29668000000, 25798000000, 36864, 20000000000, 0.0677f},
    {1, 0, 2, 5, 0.0488f},
    {21, 105, 7, 84, 0.1906f},
    {2001, 2929, 28, 2737, 0.0677f},
    {376, 42525, 2, 35754, 0.1739f},
    {98820, 493025, 45, 452174, 0.0861f},
    {1976000, 18753000, 180, 10000000, 0.1424f},
    {32940000, 393824000, 600, 300000000, 0.1222f},
    {1152000000, 8270000000, 3000, 7000000000, 0.157f},
    {11067000000, 173676000000, 14400, 200000000000, 0.1044f},
    {332033091860, 1000000000000, 43200, 300000000000, 0.4315f},
}};

constexpr bool IsBusiness(int b) { return b >= 0 && b < kBusinessCount; }
constexpr int MapOf(int b) { return b / 10; }
// The row of a business; only for b in range.
constexpr const BusinessFigures& Figures(int b) { return kBusinesses[static_cast<std::size_t>(b)]; }

}  // namespace model

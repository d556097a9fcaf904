#pragma once
#include <array>
#include <cstdint>

#include "model/Catalogue.h"

// The businesses' figures (kept in the model) and the names of the 22 milestone tracks.
namespace business {

using CatalogueRow = model::BusinessFigures;
inline constexpr const auto& kCatalogue = model::kBusinesses;

// Language keys of the tracks: the twenty businesses, then the two maps.
inline constexpr std::array<const char*, 22> kTrackNames{
    "快餐厅", "饮品店", "油炸",   "针织厂",   "机械厂", "服装厂", "电子厂", "房产", "汽车厂", "制片厂",   "食品厂",
    "酒馆",   "茶水铺", "点心铺", "制造车间", "棉絮库", "武器库", "谷仓",   "马厩", "棋牌室", "现代都市", "古代生活"};

// Icon glyphs of the tracks, drawn from the symbol font.
inline constexpr std::array<const char*, 22> kTrackGlyphs{"🍔", "🥤", "🍗", "🧣", "⚙",    "👔",    "💻", "🏠",
                                                          "🚗", "🎬",    "🍞", "🍶",    "🍵",    "🥟", "🔨", "☁",
                                                          "⚔", "🌾",    "🐎", "🀄",    "🏙", "🏯"};

}  // namespace business

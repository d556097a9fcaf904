#pragma once
#include <string>

// Shared paths of the reward screens.

// Records the request tag with the video dispatch and asks for a video; while no dispatch is
// in the scene the player hears why no video comes.
void WatchRewardVideo(const std::string& tag);
// Too little dia for a purchase: the toast and the get-dia panel; nothing is spent.
void ShowDiaShortage();
// A one-line toast of the language key's text.
void ShowToastKey(const char* key);

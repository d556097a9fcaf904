#pragma once
#include <string>

#include "platform/Node.h"
#include "shell/MusicManager.h"

// What every booster purchase shares: the answer to too little dia, the reward effects, the
// video request.
namespace boosters {

// The not-enough-dia toast and the get-dia panel; nothing is spent.
void ShowDiaShortage();
// Spends `price` dia when the player holds that many; otherwise ShowDiaShortage().
bool PayDia(int price);
// Restarts the effect on the node, or on its first child when the node carries none.
void RestartEffect(platform::Node* node);
void PlaySound(MusicManager::MusicType effect);
// Announces the request tag to the video dispatch and asks for a video; without a dispatch
// the player hears why no video comes.
void RequestVideo(const std::string& tag);

}  // namespace boosters

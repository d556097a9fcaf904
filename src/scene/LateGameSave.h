#pragma once
#include "platform/PreferenceStore.h"

// A late-game save for measuring and checking the hot path: all twenty businesses at level
// 5000 with their automation hired, speed ×64 for the session, profit ×27 for good and
// ×3^200 for the session, cash 10^300 on both maps, career and angel money 10^301 and 10^150
// angels at the default angel percentage.
void WriteLateGameSave(platform::PreferenceStore& store);

#pragma once
class CalculationManager;
class GuideManager;

// Subscribes what follows the cash to the wallet: the tutorial's steps, the screen shown
// (the manager and upgrade screens' covers, the main screen's rows), the main screen's hints.
void FollowTheWallet(CalculationManager& wallet, GuideManager& guide);

/*
 * Looks the label's key up once; a missing key leaves it blank.
 */
#include "shell/LocalizationText.h"

#include "shell/LanguageManager.h"

void LocalizationText::Awake() { platform::SetText(label, LanguageManager::Instance().GetValue(key)); }

/*
 * Returns 1 while a business manager is installed, otherwise 0.
 */
#pragma once
#include "economy/BusinessManager.h"

inline int Level() { return BusinessManager::instance ? 1 : 0; }

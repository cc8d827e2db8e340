/*
 * Three kinds of ad, with their names open to reflection.
 */
#pragma once

#include "engine/core/Enum.h"

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };
BOOST_DESCRIBE_ENUM(AdType, Banner, Interstitial, Rewarded)

// Precompiled header of the test programs: the game's heavy headers plus GoogleTest.
// Only a build-time saving: every test file still includes what it uses.
#pragma once

#include "pch/CommonPch.h"

#include <gtest/gtest.h>

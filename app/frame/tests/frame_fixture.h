// The frame tests use the settings tests' fixture: a settings folder of their
// own and a scripted prompt that records message boxes.
#pragma once

#include "foundation/settings/tests/settings_fixture.h"

class FrameTest : public SettingsTest {};

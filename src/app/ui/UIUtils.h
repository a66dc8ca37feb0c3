#pragma once

// All that a typical screen is built from, in one include.

#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/Messages.h"
#include "app/ui/Popup.h"
#include "app/ui/Rewards.h"
#include "app/ui/SliceButton.h"
#include "app/ui/WindowMotion.h"
#include "app/ui/myTool.h"

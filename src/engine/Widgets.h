#pragma once

// What nearly every panel and scene component uses.

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Stage.h"
#include "engine/time/Observable.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

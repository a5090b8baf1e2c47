#pragma once

// What nearly every component's source file needs.

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

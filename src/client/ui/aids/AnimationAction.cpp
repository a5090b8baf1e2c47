/*
 * Makes the component known to the engine, with its signal and the method that fires it.
 */
#include "client/ui/aids/AnimationAction.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(AnimationAction, actionEvent, InvokeAnimationAction);

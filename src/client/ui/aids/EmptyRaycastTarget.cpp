/*
 * Makes the component known to the engine, with no fields to list.
 */
#include "client/ui/aids/EmptyRaycastTarget.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(EmptyRaycastTarget);

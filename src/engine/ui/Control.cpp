/*
 * Registers Control as a component, with Interactable as its field.
 */
#include "engine/ui/Control.h"

namespace engine {

ENGINE_COMPONENT(Control, Interactable);

} // namespace engine

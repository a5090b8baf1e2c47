#include "engine/scene/Handle.h"

#include "engine/scene/ComponentType.h"

namespace engine {

void Lifeline::Release() {
    if (--m_record->references == 0) {
        delete m_record;
    }
}

Object::Object() {
    m_lifeline.m_record = new Lifeline::Record;
}

Object::~Object() {
    CutLifeline();
}

void Object::CutLifeline() {
    m_lifeline.m_record->isAlive = false;
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw EmptyHandleError("followed an empty " + ReadableName(handleType));
}

} // namespace engine

/*
 * Fills a line's name and value texts; the alternate flag changes nothing.
 */
#include "client/home/combat/StatItem.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(StatItem, Name, Value);

void StatItem::SetItemInfo(const std::string& name, const std::string& value, bool /*isAltItem*/) {
    Name->SetText(name);
    Value->SetText(value);
}

#include "framework/holdra/InventoryEntry.h"

#include "framework/text/TextValue.h"

namespace framework {

std::string InventoryEntry::ToString() const {
    return TextValue::Format("item: {0}; quantity: {1}", {itemId, quantity});
}

} // namespace framework

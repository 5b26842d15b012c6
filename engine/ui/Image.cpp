#include "engine/ui/Image.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Image);

// Out of line, so that any use of the type links this file and its registration.
Image::~Image() = default;

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    auto rect = GetComponent<RectTransform>();
    if (rect && sprite_) rect->SetSize(sprite_.size);
}

} // namespace engine

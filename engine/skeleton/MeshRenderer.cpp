#include "engine/skeleton/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(MeshRenderer);

// Out of line, so that any use of the type links this file and its registration.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::DescribeFields(FieldList<MeshRenderer>& fields) {
    fields.Add("sortingOrder", &MeshRenderer::sortingOrder_);
}

} // namespace engine

#include "engine/physics/Physics3D.h"

#include "engine/object/Transform.h"

namespace engine {

Physics3D::RaycastHit::operator bool() const {
    return static_cast<bool>(transform);
}

Physics3D::RaycastHit Physics3D::Raycast(Vector3 /*origin*/, Vector3 /*direction*/,
                                         float /*distance*/, int /*layerMask*/) {
    return {};
}

} // namespace engine

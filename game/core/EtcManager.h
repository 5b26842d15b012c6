#pragma once

#include "engine/object/Component.h"

namespace game {

/// A scene component without behaviour; the scene keeps it for its layout.
class EtcManager : public engine::Component {};

} // namespace game

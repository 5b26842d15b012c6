#pragma once

#include "engine/assets/FieldCodec.h"

namespace framework {

/// The configuration asset of a module, read from "Config/<type name>" (`TWUtility::LoadConfig`).
/// Each module's configuration derives from it, keeps `Enabled` in a field of its own and answers
/// `InternetRequired` with a constant. Its `DescribeFields` starts with the base's:
/// `ModuleConfig::DescribeFields(list);`.
class ModuleConfig {
public:
    virtual ~ModuleConfig() = default;

    /// Whether the start-up hook starts the module; false unless the asset sets it.
    bool AutoInitialize = false;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool InternetRequired() const = 0;

    template <class T> static void DescribeFields(engine::FieldList<T>& list) {
        list.Add("AutoInitialize", &ModuleConfig::AutoInitialize);
    }
};

} // namespace framework

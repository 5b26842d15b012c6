#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class BindContext;
class CloneContext;

/// The code of one serialized member, on an object of the class that declares it: reads the
/// member from asset JSON, copies it into a clone and resets it. One virtual class per member
/// type and declaring class costs the compiler far less than a callable wrapper per operation.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual bool Read(void* declaring, const nlohmann::json& json, BindContext& context) const = 0;
    virtual void Copy(const void* from, void* to, const CloneContext& context) const = 0;
    virtual void Reset(void* declaring) const = 0;
};

} // namespace engine

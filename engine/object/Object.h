#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Base of everything the engine creates and destroys: scene objects and components.
///
/// Objects are shared-owned. A destroyed object stays allocated while anything still refers
/// to it; it tests as null through `Ref`, and each engine call on it does nothing but write
/// one error line to the engine log.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return destroyed_; }
    /// True once a destroy was requested; the object is destroyed at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    /// The type's readable name, used in log lines.
    virtual std::string TypeName() const;
    /// The name shown in log lines; a component answers with its object's name.
    virtual std::string DisplayName() const = 0;

protected:
    /// Writes the missing-object error line and answers false when this object was destroyed;
    /// every engine operation starts with it.
    bool CheckAlive(std::string_view operation) const;

private:
    friend class ObjectWorld;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

} // namespace engine

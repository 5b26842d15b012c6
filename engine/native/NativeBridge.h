#pragma once

#include "engine/native/NativeValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NativeCallKind { GetStaticField, CallStatic, Construct, GetField, Call, Release };

/// One call that reached the native side, as the bridge recorded it.
struct NativeCall {
    NativeCallKind kind = NativeCallKind::CallStatic;
    /// The class of the static member or of the object called.
    std::string className;
    /// Field or method name; empty for constructors and releases.
    std::string member;
    /// The object of an instance call or a release; the null object otherwise.
    NativeObject object;
    std::vector<NativeValue> args;

    /// Readable form: `Class.FIELD`, `Class.method(1, "a")`, `new Class(1)`,
    /// `Class#3.method()`, `Class#3.field`, `release Class#3`.
    std::string ToString() const;
};

/// What a native call answers. A failure stands for an error thrown on the native side.
struct NativeResult {
    NativeValue value;
    /// Empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// A scripted answer: calls of `member` on `className` (its static members, its objects'
/// members, or its constructor when `member` is NativeBridge::kConstructor) answer this.
struct NativeAnswer {
    std::string className{};
    std::string member{};
    /// Only calls with exactly these arguments match; any arguments when unset.
    std::optional<std::vector<NativeValue>> args{};
    /// What a matching call answers.
    NativeValue value{};
    /// When set, a matching call answers a new object of this class instead of `value`.
    std::string objectClass{};
    /// When set, a matching call fails with this text, as if the native side threw it.
    std::string error{};
};

/// The engine's bridge to native classes, fields and methods, standing in for the platform's
/// own. Nothing native runs: every call is recorded and answered from the scripted answers
/// (the latest matching answer wins); tests and the app script the device they play (API level,
/// capabilities, return values, thrown errors).
///
/// Unscripted calls succeed with null, and unscripted constructors with a new object of their
/// class; a call on the null object or on a released one fails as a null-object error. The
/// record and the answers belong to the running engine, so each engine starts with a blank
/// device. Main thread only.
class NativeBridge {
public:
    /// The member name that scripts a constructor.
    static constexpr const char* kConstructor = "<init>";

    static NativeResult GetStaticField(std::string_view className, std::string_view field);
    template <class... Args>
    static NativeResult CallStatic(std::string_view className, std::string_view method,
                                   Args&&... args) {
        return Invoke({NativeCallKind::CallStatic,
                       std::string(className),
                       std::string(method),
                       {},
                       {NativeValue(std::forward<Args>(args))...}});
    }
    /// Creates an object of the class; its handle is the result's value.
    template <class... Args> static NativeResult New(std::string_view className, Args&&... args) {
        return Invoke({NativeCallKind::Construct,
                       std::string(className),
                       {},
                       {},
                       {NativeValue(std::forward<Args>(args))...}});
    }
    static NativeResult GetField(const NativeObject& object, std::string_view field);
    template <class... Args>
    static NativeResult Call(const NativeObject& object, std::string_view method, Args&&... args) {
        return Invoke({NativeCallKind::Call,
                       object.className,
                       std::string(method),
                       object,
                       {NativeValue(std::forward<Args>(args))...}});
    }
    /// Frees the native object; later calls on it fail.
    static void Release(const NativeObject& object);

    static void Script(NativeAnswer answer);
    static std::vector<NativeCall> Calls();
    /// The record as readable lines (see NativeCall::ToString).
    static std::vector<std::string> CallLines();
    static void ClearCalls();
    /// Objects created and not yet released.
    static int LiveObjectCount();

    /// The general form behind the calls above.
    static NativeResult Invoke(NativeCall call);

    /// Per-engine state; reach the bridge through its static calls.
    NativeBridge() = default;

private:
    static NativeBridge& Current();
    const NativeAnswer* FindAnswer(const NativeCall& call) const;
    NativeObject MakeObject(const std::string& className);

    std::vector<NativeAnswer> answers_;
    std::vector<NativeCall> calls_;
    std::vector<std::uint64_t> liveObjects_;
    std::uint64_t lastObject_ = 0;
};

} // namespace engine

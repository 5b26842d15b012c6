#include "engine/native/NativeBridge.h"

#include "engine/Engine.h"
#include "engine/routine/MainThreadQueue.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

std::string JoinArgs(const std::vector<NativeValue>& args) {
    std::string text = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i].ToString();
    }
    return text + ")";
}

bool IsInstanceCall(NativeCallKind kind) {
    return kind == NativeCallKind::Call || kind == NativeCallKind::GetField;
}

} // namespace

std::string NativeCall::ToString() const {
    switch (kind) {
    case NativeCallKind::GetStaticField:
        return className + "." + member;
    case NativeCallKind::CallStatic:
        return className + "." + member + JoinArgs(args);
    case NativeCallKind::Construct:
        return "new " + className + JoinArgs(args);
    case NativeCallKind::GetField:
        return NativeValue(object).ToString() + "." + member;
    case NativeCallKind::Call:
        return NativeValue(object).ToString() + "." + member + JoinArgs(args);
    case NativeCallKind::Release:
        return "release " + NativeValue(object).ToString();
    }
    return {};
}

NativeBridge& NativeBridge::Current() {
    assert(MainThreadQueue::IsMainThread() && "the native bridge is called on the main thread");
    return Engine::Current().GetSystem<NativeBridge>();
}

NativeResult NativeBridge::GetStaticField(std::string_view className, std::string_view field) {
    return Invoke(
        {NativeCallKind::GetStaticField, std::string(className), std::string(field), {}, {}});
}

NativeResult NativeBridge::GetField(const NativeObject& object, std::string_view field) {
    return Invoke({NativeCallKind::GetField, object.className, std::string(field), object, {}});
}

void NativeBridge::Release(const NativeObject& object) {
    Invoke({NativeCallKind::Release, object.className, {}, object, {}});
}

void NativeBridge::Script(NativeAnswer answer) {
    Current().answers_.push_back(std::move(answer));
}

std::vector<NativeCall> NativeBridge::Calls() {
    return Current().calls_;
}

std::vector<std::string> NativeBridge::CallLines() {
    std::vector<std::string> lines;
    for (const auto& call : Current().calls_) lines.push_back(call.ToString());
    return lines;
}

void NativeBridge::ClearCalls() {
    Current().calls_.clear();
}

int NativeBridge::LiveObjectCount() {
    return static_cast<int>(Current().liveObjects_.size());
}

const NativeAnswer* NativeBridge::FindAnswer(const NativeCall& call) const {
    std::string_view member =
        call.kind == NativeCallKind::Construct ? kConstructor : std::string_view(call.member);
    auto it = std::find_if(answers_.rbegin(), answers_.rend(), [&](const NativeAnswer& answer) {
        return answer.className == call.className && answer.member == member &&
               (!answer.args || *answer.args == call.args);
    });
    return it == answers_.rend() ? nullptr : &*it;
}

NativeObject NativeBridge::MakeObject(const std::string& className) {
    NativeObject object{++lastObject_, className};
    liveObjects_.push_back(object.id);
    return object;
}

NativeResult NativeBridge::Invoke(NativeCall call) {
    auto& bridge = Current();
    bridge.calls_.push_back(call);
    if (IsInstanceCall(call.kind) || call.kind == NativeCallKind::Release) {
        auto live =
            std::find(bridge.liveObjects_.begin(), bridge.liveObjects_.end(), call.object.id);
        if (call.object.IsNull() || live == bridge.liveObjects_.end()) {
            return {{},
                    "java.lang.NullPointerException: '" +
                        (call.member.empty() ? std::string("release") : call.member) +
                        "' on a null object reference"};
        }
        if (call.kind == NativeCallKind::Release) {
            bridge.liveObjects_.erase(live);
            return {};
        }
    }
    const auto* answer = bridge.FindAnswer(call);
    if (answer && !answer->error.empty()) return {{}, answer->error};
    if (answer && !answer->objectClass.empty()) return {bridge.MakeObject(answer->objectClass), {}};
    if (answer) return {answer->value, {}};
    if (call.kind == NativeCallKind::Construct) return {bridge.MakeObject(call.className), {}};
    return {};
}

} // namespace engine

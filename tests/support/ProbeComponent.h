#pragma once

#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace testing_support {

/// Records its callbacks into a shared journal as "<label>.<callback>".
class ProbeComponent : public engine::Component {
public:
    explicit ProbeComponent(std::string label, std::vector<std::string>* journal)
        : label_(std::move(label)), journal_(journal) {}

    std::function<void()> onCreate;
    std::function<void()> onEnable;
    std::function<void()> onFrame;
    std::function<void()> onDestroy;
    int frames = 0;
    int physicsSteps = 0;

protected:
    void OnCreate() override { Record("create", onCreate); }
    void OnEnable() override { Record("enable", onEnable); }
    void OnStart() override { Record("start", nullptr); }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override {
        ++frames;
        if (onFrame) onFrame();
    }
    void OnDisable() override { Record("disable", nullptr); }
    void OnDestroy() override { Record("destroy", onDestroy); }

private:
    void Record(const char* callback, const std::function<void()>& extra) {
        if (journal_) journal_->push_back(label_ + "." + callback);
        if (extra) extra();
    }
    std::string label_;
    std::vector<std::string>* journal_;
};

} // namespace testing_support

/*
 * Builds one effect from a list of primitives and plays it. Steps are added to a platform
 * composition in list order, the composed result is cast to the effect class, and that goes to the
 * vibrator service. The local handles are collected in a scope object, so a throw from `Checked`
 * releases those gathered so far.
 */
#include "services/haptics/android/VibrationEffectComposition.h"

#include "services/haptics/android/CommonClasses.h"

namespace services {

namespace vibration_effect_composition {

/// Releases the handles it was given when it goes.
struct Handles {
    std::vector<engine::NativeObject> objects;

    // Null objects are returned but not recorded, so the destructor releases only real handles.
    engine::NativeObject Keep(const engine::NativeValue& value) {
        auto object = value.AsObject();
        if (!object.IsNull()) objects.push_back(object);
        return object;
    }
    ~Handles() {
        for (const auto& object : objects) engine::NativeBridge::Release(object);
    }
};

} // namespace vibration_effect_composition

void VibrationEffectComposition::VibrateComposite(
    const std::vector<CompositeVibration>& compositeVibrations) {
    using engine::NativeBridge;
    if (!CommonClasses::SupportVibrationCompositionEffect()) return;
    vibration_effect_composition::Handles handles;
    const auto composition = handles.Keep(CommonClasses::Checked(
        NativeBridge::CallStatic(CommonClasses::kVibrationEffectClass, "startComposition")));
    for (const auto& step : compositeVibrations) {
        const int id = static_cast<int>(step.PrimitiveID);
        // A step with scale 0.5 and delay 100 sends both; one with delay 100 alone sends just its
        // id.
        if (step.scale && step.delay)
            CommonClasses::Checked(
                NativeBridge::Call(composition, "addPrimitive", id, *step.scale, *step.delay));
        else if (step.scale)
            CommonClasses::Checked(
                NativeBridge::Call(composition, "addPrimitive", id, *step.scale));
        else
            CommonClasses::Checked(NativeBridge::Call(composition, "addPrimitive", id));
    }
    const auto composed =
        handles.Keep(CommonClasses::Checked(NativeBridge::Call(composition, "compose")));
    const auto effectClass = handles.Keep(CommonClasses::Checked(NativeBridge::CallStatic(
        "java.lang.Class", "forName", CommonClasses::kVibrationEffectClass)));
    // The Java cast fails for an object of another class, so such a result never reaches the
    // vibrator.
    const auto effect =
        handles.Keep(CommonClasses::Checked(NativeBridge::Call(effectClass, "cast", composed)));
    // The service handle belongs to the shared cache and must not go through `Keep`, or later
    // calls would use a released handle.
    CommonClasses::Checked(NativeBridge::Call(CommonClasses::VibratorService(), "vibrate", effect));
}

} // namespace services

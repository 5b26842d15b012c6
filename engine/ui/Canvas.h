#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/input/Camera.h"
#include "engine/object/Component.h"

#include <string>
#include <utility>

namespace engine {

/// The root of a tree of UI elements: what the event system casts pointer rays into.
///
/// The engine does not place canvases: elements are where their transforms put them. A canvas
/// with a world camera is seen through that camera; one without overlays the screen, world
/// origin at the screen centre, one world unit per reference pixel. A root canvas's rect is the
/// screen. A nested canvas draws inside its parent canvas unless it overrides the sorting; a
/// disabled canvas hides (and takes no hits for) everything beneath it.
class Canvas final : public Component {
public:
    /// Higher orders draw above lower ones of the same sorting layer; 0 by default.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// "Default" unless set; see SortingLayers.
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
    /// For a nested canvas: sort by its own layer and order instead of drawing inside its parent.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    /// The camera a root canvas is seen through; null for a screen overlay.
    Ref<Camera> WorldCamera() const { return worldCamera_; }
    void SetWorldCamera(Ref<Camera> camera) { worldCamera_ = std::move(camera); }
    /// Distance of the canvas plane in front of its camera, kept for game code; 100 by default.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    /// The nearest canvas on an object above this one, whatever its state; null for a root.
    Ref<Canvas> ParentCanvas() const;
    bool IsRootCanvas() const { return !ParentCanvas(); }
    /// The topmost canvas of this one's tree (itself for a root).
    Ref<Canvas> RootCanvas() const;
    /// Live, with every canvas above it enabled.
    bool IsShown() const;
    /// A root canvas, or a nested one that overrides the sorting.
    bool IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }
    /// Compares as drawing order (layer, then order), inherited from the parent canvas unless
    /// this one is a sorting root.
    std::pair<int, int> SortingKey() const;

    /// The root canvas's world camera while it is live; null for a screen overlay.
    Ref<Camera> EventCamera() const;
    /// The screen point on the canvas, in world space (z from the camera, 0 on an overlay).
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;

    /// The nearest canvas at or above the component's object; null when there is none.
    static Ref<Canvas> Of(const Component& component);
    /// The event camera of the component's canvas; null without a canvas or on an overlay.
    static Ref<Camera> EventCameraOf(const Component& component);

    /// Canvases are not drawn, so there is nothing to bring up to date; returns at once.
    static void ForceUpdateCanvases() {}

    static void DescribeFields(FieldList<Canvas>& fields) {
        fields.Add("sortingOrder", &Canvas::sortingOrder_)
            .Add("sortingLayer", &Canvas::sortingLayer_)
            .Add("overrideSorting", &Canvas::overrideSorting_)
            .Add("worldCamera", &Canvas::worldCamera_)
            .Add("planeDistance", &Canvas::planeDistance_);
    }

protected:
    /// A live canvas is reported to the engine's event system (which it makes exist), so its
    /// graphics catch pointer rays.
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.f;
};

} // namespace engine

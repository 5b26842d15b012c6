// The touch-target family: one item (`Drag_0`, left where the asset places it) and its
// target, with a hint from the item onto the target.
#include "tools/levelgen/LevelGen.h"

namespace levelgen::touch {

constexpr Point kItem{-250, -450};
constexpr Point kTarget{250, 350};

void Build(const Json&, LevelTree& tree) {
    tree.ScriptFields()["Drag_0"] =
        LevelTree::Ref(tree.AddDragToTarget("Drag_0", "Drag", kItem, kTarget));
}

} // namespace levelgen::touch

LEVELGEN_FAMILY("touch", levelgen::touch::Build);

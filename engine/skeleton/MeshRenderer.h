#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace engine {

/// The renderer a skeleton draws its mesh with: where it draws among the renderers of its
/// layer (higher: in front). Asset field: "sortingOrder".
class MeshRenderer final : public Component {
public:
    ~MeshRenderer() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    static void DescribeFields(FieldList<MeshRenderer>& fields);

private:
    int sortingOrder_ = 0;
};

} // namespace engine

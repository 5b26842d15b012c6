#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/RawImage.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/Resolution.h"

namespace services {

/// Shows one of a promotion's images in a raw-image widget. It owns the downloaded textures it
/// shows until `Unload`; textures of the app's resources are shared and never freed here.
class CrossPromoImageView : public engine::Component {
public:
    engine::Ref<engine::RawImage> image;

    /// Shows a random image of the resolution (or the promotion's local image); true when a
    /// texture is shown. Otherwise the widget keeps its texture.
    bool LoadImage(const CrossPromo& promo, Resolution resolution);
    /// Frees the shown texture unless it belongs to the app's resources.
    void Unload();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("image", &CrossPromoImageView::image);
    }

private:
    bool localImage_ = false;
};

} // namespace services

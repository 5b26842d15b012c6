#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>

namespace services {

/// The size in points an Amazon pre-bid request asks for.
struct AmazonAdSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool operator==(const AmazonAdSize&) const = default;

    template <class List> static void DescribeFields(List& list) {
        list.Add("Width", &AmazonAdSize::Width).Add("Height", &AmazonAdSize::Height);
    }
};

} // namespace services

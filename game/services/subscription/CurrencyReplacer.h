#pragma once

#include "engine/object/Component.h"
#include "services/purchases/IapProduct.h"

#include <string>

namespace game {

/// Puts a product's store price in place of a marker in the text on its object, when enabled.
class CurrencyReplacer : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("iapProduct", &CurrencyReplacer::iapProduct)
            .Add("replaceText", &CurrencyReplacer::replaceText);
    }

    services::IapProduct iapProduct;
    /// The marker replaced.
    std::string replaceText;

protected:
    void OnEnable() override;
};

} // namespace game

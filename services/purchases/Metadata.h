#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace services {

/// A product's store-side texts and price: the asset's editor values, replaced by the store's
/// through `IapProduct::SetMetadata`.
class Metadata {
public:
    Metadata() = default;
    Metadata(std::string titleText, std::string descriptionText, float priceValue,
             std::string currencyCode, std::string priceText);

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    /// In units of the currency.
    float Price() const { return price; }
    const std::string& IsoCurrencyCode() const { return isoCurrencyCode; }
    /// The price as the store formats it; what price labels show.
    const std::string& LocalizedPriceString() const { return localizedPriceString; }
    /// "<price> <currency code>" ("0.99 USD").
    std::string LocalizedPriceStringWithNoCurrencySymbol() const;
    /// A title is valid when it is not blank and longer than 2 characters.
    static bool ValidateTitle(const std::string& inputTitle);

    static void DescribeFields(engine::FieldList<Metadata>& fields) {
        fields.Add("title", &Metadata::title)
            .Add("description", &Metadata::description)
            .Add("price", &Metadata::price)
            .Add("isoCurrencyCode", &Metadata::isoCurrencyCode)
            .Add("localizedPriceString", &Metadata::localizedPriceString);
    }

private:
    std::string title;
    std::string description;
    float price = 0.f;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
};

} // namespace services

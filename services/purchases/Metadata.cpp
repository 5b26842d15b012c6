/*
 * Fills a product's store texts and price as given and formats the price with its currency code;
 * `ValidateTitle` is a separate test that the constructor does not run.
 */
#include "services/purchases/Metadata.h"

#include "framework/text/TextValue.h"

#include <algorithm>
#include <cctype>

namespace services {

Metadata::Metadata(std::string titleText, std::string descriptionText, float priceValue,
                   std::string currencyCode, std::string priceText)
    : title(std::move(titleText)), description(std::move(descriptionText)), price(priceValue),
      isoCurrencyCode(std::move(currencyCode)), localizedPriceString(std::move(priceText)) {}

std::string Metadata::LocalizedPriceStringWithNoCurrencySymbol() const {
    return framework::TextValue::Format("{0} {1}", {price, isoCurrencyCode});
}

// The size counts bytes, outer blanks included: "ab" fails and " a " passes. An empty title counts
// as blank.
bool Metadata::ValidateTitle(const std::string& inputTitle) {
    const bool blank = std::all_of(inputTitle.begin(), inputTitle.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    return !blank && inputTitle.size() > 2;
}

} // namespace services

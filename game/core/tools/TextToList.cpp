#include "game/core/tools/TextToList.h"

#include "engine/assets/ComponentRegistry.h"

#include <string_view>

namespace game {

QUIMBLY_REGISTER_COMPONENT(TextToList);

void TextToList::DescribeFields(engine::FieldList<TextToList>& fields) {
    fields.Add("FromList", &TextToList::FromList).Add("TextAsset", &TextToList::TextAsset);
}

void TextToList::OnStart() {
    std::string_view rest = TextAsset;
    while (true) {
        const auto lineFeed = rest.find('\n');
        FromList.emplace_back(rest.substr(0, lineFeed));
        if (lineFeed == std::string_view::npos) break;
        rest.remove_prefix(lineFeed + 1);
    }
}

} // namespace game

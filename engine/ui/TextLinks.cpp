#include "engine/ui/TextLinks.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace text_links {

/// The visible characters of a rich text, laid out: the line and column of each.
struct Layout {
    struct Box {
        int line = 0;
        int column = 0;
    };
    std::vector<Box> boxes;
};

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The id of an opening link tag (`link="id"` or `link=id`); none for any other tag.
std::optional<std::string> LinkId(std::string_view tag) {
    constexpr std::string_view kOpen = "link=";
    if (tag.substr(0, kOpen.size()) != kOpen) return std::nullopt;
    auto id = tag.substr(kOpen.size());
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return std::string(id);
}

/// Walks the text: `onCharacter(byte)` for each visible code point's first byte,
/// `onTag(tag)` for each complete tag.
template <class OnCharacter, class OnTag>
void Walk(std::string_view richText, OnCharacter onCharacter, OnTag onTag) {
    for (std::size_t i = 0; i < richText.size(); ++i) {
        if (richText[i] == '<') {
            const auto close = richText.find('>', i);
            if (close != std::string_view::npos) {
                onTag(richText.substr(i + 1, close - i - 1));
                i = close;
                continue;
            }
        }
        if (!IsContinuationByte(richText[i])) onCharacter(richText[i]);
    }
}

Layout LayOut(const Text& text, float width) {
    Layout layout;
    const float advance = static_cast<float>(text.FontSize()) * TextLinks::kAdvancePerFontSize;
    int line = 0;
    int column = 0;
    Walk(
        text.GetText(),
        [&](char byte) {
            if (byte == '\n') {
                layout.boxes.push_back({line, column});
                ++line;
                column = 0;
                return;
            }
            if (column > 0 && static_cast<float>(column + 1) * advance > width) {
                ++line;
                column = 0;
            }
            layout.boxes.push_back({line, column});
            ++column;
        },
        [](std::string_view) {});
    return layout;
}

} // namespace text_links

std::vector<TextLinks::Link> TextLinks::Links(std::string_view richText) {
    std::vector<Link> links;
    std::size_t visible = 0;
    bool open = false;
    text_links::Walk(
        richText, [&](char) { ++visible; },
        [&](std::string_view tag) {
            if (auto id = text_links::LinkId(tag)) {
                if (open) links.back().end = visible;
                links.push_back({std::move(*id), visible, visible});
                open = true;
            } else if (tag == "/link" && open) {
                links.back().end = visible;
                open = false;
            }
        });
    if (open) links.back().end = visible;
    return links;
}

std::optional<Vector2> TextLinks::CharacterCenter(const Text& text, std::size_t visibleIndex) {
    const auto rect = text.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Rect area = rect->LocalRect();
    const auto layout = text_links::LayOut(text, area.Size().x);
    if (visibleIndex >= layout.boxes.size()) return std::nullopt;
    const auto box = layout.boxes[visibleIndex];
    const float size = static_cast<float>(text.FontSize());
    return Vector2{area.min.x + (static_cast<float>(box.column) + 0.5f) * size * kAdvancePerFontSize,
                   area.max.y -
                       (static_cast<float>(box.line) + 0.5f) * size * kLineHeightPerFontSize};
}

int TextLinks::FindIntersectingLink(const Text& text, Vector2 screenPoint, const Camera* camera) {
    const auto rect = text.GetComponent<RectTransform>();
    if (!rect) return -1;
    const auto local = rect->ScreenPointToLocalPoint(screenPoint, camera);
    if (!local) return -1;
    const Rect area = rect->LocalRect();
    const float size = static_cast<float>(text.FontSize());
    const float advance = size * kAdvancePerFontSize;
    const float lineHeight = size * kLineHeightPerFontSize;
    if (advance <= 0.f || local->x < area.min.x || local->y > area.max.y) return -1;
    const int column = static_cast<int>((local->x - area.min.x) / advance);
    const int line = static_cast<int>((area.max.y - local->y) / lineHeight);
    const auto layout = text_links::LayOut(text, area.Size().x);
    const auto links = Links(text.GetText());
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        if (layout.boxes[i].line != line || layout.boxes[i].column != column) continue;
        for (std::size_t link = 0; link < links.size(); ++link) {
            if (i >= links[link].first && i < links[link].end) return static_cast<int>(link);
        }
        return -1;
    }
    return -1;
}

} // namespace engine

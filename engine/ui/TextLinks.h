#pragma once

#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Text;

/// The links of a rich text (`<link="id">visible text</link>`) and where they lie on screen.
///
/// Nothing is rendered, so a text is laid out by a fixed model: markup tags (`<...>`) take no
/// room; every other character (a UTF-8 code point) is a box half the font size wide and 1.2 font
/// sizes high; lines start at the top-left corner of the element's rect and break at "\n" and
/// before a character that would cross the rect's right edge.
class TextLinks {
public:
    TextLinks() = delete;

    struct Link {
        std::string id;
        /// The visible characters of the link: [first, end).
        std::size_t first = 0;
        std::size_t end = 0;
    };

    static constexpr float kAdvancePerFontSize = 0.5f;
    static constexpr float kLineHeightPerFontSize = 1.2f;

    /// The text's links in order; a link left open runs to the end of the text.
    static std::vector<Link> Links(std::string_view richText);
    /// The index (in `Links`) of the link under the screen point seen through `camera` (null: a
    /// screen overlay); -1 when no link is there or the text has no rect.
    static int FindIntersectingLink(const Text& text, Vector2 screenPoint, const Camera* camera);
    /// The centre of the visible character, in the rect's local space; none past the text's end
    /// or without a rect.
    static std::optional<Vector2> CharacterCenter(const Text& text, std::size_t visibleIndex);
};

} // namespace engine

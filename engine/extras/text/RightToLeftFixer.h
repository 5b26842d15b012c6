#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The direction a paragraph reads in.
enum class TextDirection {
    Auto, ///< From the first letter with a direction; left to right when there is none.
    LeftToRight,
    RightToLeft,
};

/// Turns text in logical order (as typed and stored) into display order for text widgets that
/// lay glyphs out left to right: runs of Arabic and Hebrew are reversed by the Unicode
/// bidirectional algorithm, numbers and Latin words inside them keep their order, and Arabic
/// letters take their joined presentation forms (lam and alef become one ligature). Each line
/// is fixed on its own and the lines keep their order.
class RightToLeftFixer {
public:
    RightToLeftFixer() = delete;

    /// UTF-8 in, UTF-8 out. Text without right-to-left letters comes back unchanged; invalid
    /// UTF-8 comes back as it was given.
    static std::string Fix(std::string_view logical, TextDirection base = TextDirection::Auto);
};

} // namespace engine

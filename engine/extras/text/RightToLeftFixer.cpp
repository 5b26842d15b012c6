#include "engine/extras/text/RightToLeftFixer.h"

#include <fribidi.h>

#include <vector>

namespace engine {

namespace {

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

FriBidiParType ParagraphType(TextDirection base) {
    switch (base) {
    case TextDirection::LeftToRight:
        return FRIBIDI_PAR_LTR;
    case TextDirection::RightToLeft:
        return FRIBIDI_PAR_RTL;
    case TextDirection::Auto:
        break;
    }
    return FRIBIDI_PAR_ON;
}

std::string FixLine(std::string_view line, TextDirection base) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.size());
    const auto length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                   static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<size_t>(length));
    FriBidiParType direction = ParagraphType(base);
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr,
                        nullptr) == 0)
        return std::string(line);
    // A ligature leaves a fill character where its second letter was; it shows nothing.
    std::vector<FriBidiChar> shown;
    shown.reserve(visual.size());
    for (FriBidiChar c : visual) {
        if (c != FRIBIDI_CHAR_FILL) shown.push_back(c);
    }
    std::string utf8(shown.size() * 4 + 1, '\0');
    const auto written =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, shown.data(),
                                   static_cast<FriBidiStrIndex>(shown.size()), utf8.data());
    utf8.resize(static_cast<size_t>(written));
    return utf8;
}

} // namespace

std::string RightToLeftFixer::Fix(std::string_view logical, TextDirection base) {
    if (!IsValidUtf8(logical)) return std::string(logical);
    std::string display;
    size_t start = 0;
    while (true) {
        const auto end = logical.find('\n', start);
        display += FixLine(logical.substr(start, end - start), base);
        if (end == std::string_view::npos) break;
        display += '\n';
        start = end + 1;
    }
    return display;
}

} // namespace engine
